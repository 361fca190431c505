#include "platform/entry_form.h"

#include "platform/typed_values.h"

namespace qv {

std::size_t EntryForm::Add(FormField field) {
    fields.push_back(std::move(field));
    return fields.size() - 1;
}

std::optional<std::string> EntryForm::Check() const {
    for (const FormField& f : fields) {
        if (!f.enabled) continue;
        switch (f.kind) {
            case FormField::Kind::Text:
                if (f.maxChars != 0 && f.text.size() > f.maxChars)
                    return TextLengthMessage(f.maxChars);
                break;
            case FormField::Kind::Integer:
                if (f.min > f.max) {
                    if (!ParseTypedInteger(f.text)) return std::string("Please enter an integer.");
                } else if (auto refused = CheckTypedInteger(f.text, static_cast<long>(f.min),
                                                            static_cast<long>(f.max))) {
                    return refused;
                }
                break;
            case FormField::Kind::Number:
                if (f.min > f.max) {
                    if (!ParseTypedNumber(f.text)) return std::string("Please enter a number.");
                } else if (auto refused = CheckTypedNumber(f.text, f.min, f.max)) {
                    return refused;
                }
                break;
            case FormField::Kind::Check:
            case FormField::Kind::Shown:
            case FormField::Kind::Note:
                break;
        }
    }
    return std::nullopt;
}

void TellRefusedValue(Ui& ui, const std::string& message) {
    ui.Tell(kRangeMessageCaption, message, DialogIcon::Warning);
}

int RunEntryForm(Ui& ui, EntryForm& form) {
    if (ui.RunModal(form) != kIdOk) return kIdCancel;
    const auto refused = form.Check();
    if (!refused) return kIdOk;
    TellRefusedValue(ui, *refused);
    return kIdCancel;
}

}  // namespace qv
