#include "platform/scripted_ui.h"

namespace qv {

int ScriptedUi::Ask(const FixedDialog& dialog) {
    shown.push_back({dialog.id, dialog.caption, dialog.texts, dialog.buttons});
    if (replies.empty()) return dialog.defaultButton;
    Reply r = std::move(replies.front());
    replies.pop_front();
    if (const int* index = std::get_if<int>(&r)) return *index;
    if (const std::string* label = std::get_if<std::string>(&r)) {
        for (std::size_t i = 0; i < dialog.buttons.size(); ++i)
            if (dialog.buttons[i] == *label) return static_cast<int>(i);
    }
    return dialog.defaultButton;
}

int ScriptedUi::RunModal(ModalScreen& screen) {
    shown.push_back({screen.DialogId(), {}, {}, {}});
    if (replies.empty()) return kIdOk;
    Reply r = std::move(replies.front());
    replies.pop_front();
    if (const int* result = std::get_if<int>(&r)) return *result;
    if (auto* work = std::get_if<std::function<int(ModalScreen&)>>(&r)) return (*work)(screen);
    return kIdOk;
}

void ScriptedUi::PumpMessages() {
    ++pumpCount;
    if (onPump) onPump();
}

const ScriptedUi::Shown* ScriptedUi::Last(int id) const {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

}  // namespace qv
