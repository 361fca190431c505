/*
 * Finds the first typed value of a form that cannot be taken and runs the form as a modal screen.
 * RefusedField tests the fields in order, Check turns the first hit into its message, and
 * RunEntryForm asks Check once the window has come back with OK. No verdict is stored, so each
 * call judges the fields as they stand then.
 */
#include "platform/entry_form.h"

#include "platform/text_encoding.h"
#include "platform/typed_values.h"

namespace qv {

std::size_t EntryForm::Add(FormField field) {
    fields.push_back(std::move(field));
    return fields.size() - 1;
}

namespace {

// The framework's message for a field whose typed value cannot be taken.
std::optional<std::string> FieldRefusal(const FormField& f) {
    // A disabled field is never refused, whatever text it holds.
    if (!f.enabled) return std::nullopt;
    switch (f.kind) {
        case FormField::Kind::Text:
            // The field stores Windows-1252 where it can: one byte a character.
            if (f.maxChars != 0 && Utf8ToStoredText(f.text).size() > f.maxChars)
                return TextLengthMessage(f.maxChars);
            return std::nullopt;
        case FormField::Kind::Integer:
            // min above max, such as 1 and 0, drops the range check, but the text must still
            // parse.
            if (f.min > f.max) {
                if (!ParseTypedInteger(f.text)) return std::string("Please enter an integer.");
                return std::nullopt;
            }
            // The casts cut the bounds toward zero: a min of 0.5 is checked as 0.
            return CheckTypedInteger(f.text, static_cast<long>(f.min), static_cast<long>(f.max));
        case FormField::Kind::Number:
            if (f.min > f.max) {
                if (!ParseTypedNumber(f.text)) return std::string("Please enter a number.");
                return std::nullopt;
            }
            return CheckTypedNumber(f.text, f.min, f.max);
        case FormField::Kind::Check:
        case FormField::Kind::Shown:
        case FormField::Kind::Note:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> EntryForm::RefusedField() const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (FieldRefusal(fields[i])) return i;
    return std::nullopt;
}

std::optional<std::string> EntryForm::Check() const {
    const auto refused = RefusedField();
    return refused ? FieldRefusal(fields[*refused]) : std::nullopt;
}

void TellRefusedValue(Ui& ui, const std::string& message) {
    ui.Tell(kRangeMessageCaption, message, DialogIcon::Warning);
}

int RunEntryForm(Ui& ui, EntryForm& form) {
    // Any other answer cancels before the check, so a bad value in a cancelled form brings no
    // message.
    if (ui.RunModal(form) != kIdOk) return kIdCancel;
    const auto refused = form.Check();
    if (!refused) return kIdOk;
    TellRefusedValue(ui, *refused);
    return kIdCancel;
}

}  // namespace qv
