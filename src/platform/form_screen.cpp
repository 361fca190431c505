/*
 * Builds a screen as one ordered list of items, shows it and turns the window's answer into the
 * result for the caller. The Add functions append to that list, and the lookups walk it again each
 * time, so the order of adding decides button numbers, field numbers, choice numbers and which
 * button stands for closing. Run relies on this: it compares the answer with the buttons in the
 * list, then checks the typed values unless the screen was closed.
 */
#include "platform/form_screen.h"

#include <algorithm>

#include "platform/text_encoding.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

bool IsButton(const FormItem& item) {
    return item.kind == FormKind::Button || item.kind == FormKind::FooterButton;
}

// The framework's message for a field whose typed value cannot be taken.
std::optional<std::string> FieldRefusal(const FormItem& f) {
    // Read-only fields are still checked; just disabled ones are exempt.
    if (f.kind != FormKind::Field || !f.enabled) return std::nullopt;
    switch (f.check) {
        case FieldCheck::None:
            return std::nullopt;
        case FieldCheck::Length: {
            // The field stores Windows-1252 where it can: one byte a character.
            const auto limit = static_cast<std::size_t>(f.maxLength);
            if (limit != 0 && Utf8ToStoredText(f.value).size() > limit)
                return TextLengthMessage(limit);
            return std::nullopt;
        }
        case FieldCheck::Integer:
            return CheckTypedInteger(f.value, f.min, f.max);
    }
    return std::nullopt;
}

}  // namespace

int FormScreen::Add(FormItem item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

int FormScreen::AddText(std::string text, bool enabled) {
    // The braces fill FormItem by position (kind, text, enabled), so the order of its first
    // members matters here and in the other Add functions.
    return Add({FormKind::Text, std::move(text), enabled});
}

int FormScreen::AddField(std::string label, std::string value, std::string unit, int maxLength,
                         bool readOnly) {
    FormItem item{FormKind::Field, std::move(label)};
    item.value = std::move(value);
    item.unit = std::move(unit);
    item.maxLength = maxLength;
    item.readOnly = readOnly;
    return Add(std::move(item));
}

int FormScreen::AddTextField(std::string label, std::string value, int maxLength) {
    const int field = AddField(std::move(label), std::move(value), {}, maxLength);
    // Add has just appended the field, so back() is that field.
    items.back().check = FieldCheck::Length;
    return field;
}

int FormScreen::AddIntegerField(std::string label, std::string value, long min, long max) {
    const int field = AddField(std::move(label), std::move(value));
    FormItem& item = items.back();
    item.check = FieldCheck::Integer;
    item.min = min;
    item.max = max;
    return field;
}

int FormScreen::AddChoice(std::string text) {
    return Add({FormKind::Choice, std::move(text)});
}

int FormScreen::AddCheck(std::string text, bool checked, bool enabled) {
    FormItem item{FormKind::Check, std::move(text), enabled};
    item.checked = checked;
    return Add(std::move(item));
}

int FormScreen::AddButton(std::string text, bool enabled) {
    FormItem item{FormKind::Button, std::move(text), enabled};
    // The number is the count of buttons already in the list, taken before this one joins it:
    // after two buttons the next answers 2. The return value is the item's index instead, which
    // also counts texts and fields.
    item.answer = static_cast<int>(std::count_if(items.begin(), items.end(), IsButton));
    return Add(std::move(item));
}

int FormScreen::AddFooterButton(std::string text) {
    const int button = AddButton(std::move(text));
    // Changing the kind afterwards keeps the number, since both kinds count as buttons.
    items.back().kind = FormKind::FooterButton;
    return button;
}

void FormScreen::AddOkCancel() {
    AddFooterButton("OK");
    // Replaces the running number AddButton gave, though both buttons still count towards the
    // number of a later one.
    items.back().answer = kIdOk;
    AddFooterButton("Cancel");
    items.back().answer = kIdCancel;
}

// When two buttons share a caption, the first one added is found.
int FormScreen::ButtonNumber(std::string_view text) const {
    for (const FormItem& item : items)
        if (IsButton(item) && item.text == text) return item.answer;
    return -1;
}

// Without a footer button the result is -1.
int FormScreen::CloseAnswer() const {
    int last = -1;
    for (const FormItem& item : items)
        if (item.kind == FormKind::FooterButton) last = item.answer;
    return last;
}

// n counts down on fields alone, because && skips the decrement for other kinds. The pointer
// refers into items, so adding an item may invalidate it.
FormItem* FormScreen::Field(int n) {
    for (FormItem& item : items)
        if (item.kind == FormKind::Field && n-- == 0) return &item;
    return nullptr;
}

int FormScreen::Chosen() const {
    int n = 0;
    for (const FormItem& item : items) {
        if (item.kind != FormKind::Choice) continue;
        if (item.checked) return n;
        ++n;
    }
    return -1;
}

// All choices of the screen form one group: Choose(1) ticks the second and clears the rest, and a
// number no choice has, such as -1, clears them all.
void FormScreen::Choose(int choice) {
    int n = 0;
    for (FormItem& item : items)
        if (item.kind == FormKind::Choice) item.checked = n++ == choice;
}

std::optional<std::size_t> FormScreen::RefusedItem() const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (FieldRefusal(items[i])) return i;
    return std::nullopt;
}

std::optional<std::string> FormScreen::Refusal() const {
    const auto refused = RefusedItem();
    return refused ? FieldRefusal(items[*refused]) : std::nullopt;
}

void TellRefusedValue(Ui& ui, const std::string& message) {
    ui.Tell(kRangeMessageCaption, message, DialogIcon::Warning);
}

int FormScreen::Run(Ui& ui) {
    const int answer = ui.RunModal(*this);
    const bool known = std::any_of(items.begin(), items.end(), [answer](const FormItem& item) {
        return IsButton(item) && item.answer == answer;
    });
    // An answer no button has counts as closing. Closing skips the check, so a bad entry does not
    // stop the user from leaving; with a single footer button, that button is the close button and
    // its values go unchecked.
    if (!known || answer == CloseAnswer()) return CloseAnswer();
    if (const auto refused = Refusal()) {
        TellRefusedValue(ui, *refused);
        return CloseAnswer();
    }
    return answer;
}

}  // namespace qv
