#include "platform/form_screen.h"

namespace qv {

namespace {

bool IsButton(const FormItem& item) {
    return item.kind == FormKind::Button || item.kind == FormKind::FooterButton;
}

}  // namespace

int FormScreen::Add(FormItem item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

int FormScreen::AddText(std::string text, bool enabled) {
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

int FormScreen::AddChoice(std::string text) {
    return Add({FormKind::Choice, std::move(text)});
}

int FormScreen::AddCheck(std::string text) {
    return Add({FormKind::Check, std::move(text)});
}

int FormScreen::AddButton(std::string text, bool enabled) {
    return Add({FormKind::Button, std::move(text), enabled});
}

int FormScreen::AddFooterButton(std::string text) {
    return Add({FormKind::FooterButton, std::move(text)});
}

int FormScreen::ButtonNumber(std::string_view text) const {
    int n = 0;
    for (const FormItem& item : items) {
        if (!IsButton(item)) continue;
        if (item.text == text) return n;
        ++n;
    }
    return -1;
}

int FormScreen::ButtonCount() const {
    int n = 0;
    for (const FormItem& item : items) n += IsButton(item) ? 1 : 0;
    return n;
}

int FormScreen::CloseAnswer() const {
    int n = 0, last = -1;
    for (const FormItem& item : items) {
        if (!IsButton(item)) continue;
        if (item.kind == FormKind::FooterButton) last = n;
        ++n;
    }
    return last;
}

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

void FormScreen::Choose(int choice) {
    int n = 0;
    for (FormItem& item : items)
        if (item.kind == FormKind::Choice) item.checked = n++ == choice;
}

int FormScreen::Run(Ui& ui) {
    const int answer = ui.RunModal(*this);
    return answer >= 0 && answer < ButtonCount() ? answer : CloseAnswer();
}

}  // namespace qv
