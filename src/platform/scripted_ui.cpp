/*
 * Stands in for real windows: a call records what would be shown, then takes the front of the
 * shared `replies` queue as its answer, so a script lists its replies in the order the boxes
 * appear. Ask and RunModal run onShow between the two steps, which lets the hook queue the very
 * reply about to be taken. The print dialogs answer through Confirm; PrintPreview takes no reply.
 */
#include "platform/scripted_ui.h"

namespace qv {

int ScriptedUi::Ask(const FixedDialog& dialog) {
    shown.push_back({dialog.id, dialog.caption, dialog.texts, dialog.buttons});
    if (onShow) onShow(dialog.id);
    if (replies.empty()) return dialog.defaultButton;
    Reply r = std::move(replies.front());
    replies.pop_front();
    if (const int* index = std::get_if<int>(&r)) return *index;
    // The first button with this label wins; an unknown label, like a function reply, is used up
    // and gives the default button.
    if (const std::string* label = std::get_if<std::string>(&r)) {
        for (std::size_t i = 0; i < dialog.buttons.size(); ++i)
            if (dialog.buttons[i] == *label) return static_cast<int>(i);
    }
    return dialog.defaultButton;
}

int ScriptedUi::RunModal(ModalScreen& screen) {
    shown.push_back({screen.DialogId(), {}, {}, {}});
    if (onShow) onShow(screen.DialogId());
    if (replies.empty()) return kIdOk;
    // Taken off the queue before it runs, so a function that opens further boxes finds the next
    // replies at the front.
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

bool ScriptedUi::Confirm(const char* caption) {
    shown.push_back({0, caption, {}, {"OK", "Cancel"}});
    if (replies.empty()) return true;
    Reply r = std::move(replies.front());
    replies.pop_front();
    // A number is a dialog result here, not a button index as in Ask: 1 accepts, while 0 and 2
    // both cancel.
    if (const int* result = std::get_if<int>(&r)) return *result == kIdOk;
    if (const std::string* label = std::get_if<std::string>(&r)) return *label == "OK";
    return true;
}

PrintDocument* ScriptedUi::ChoosePrinter(PageOrientation asked) {
    orientation = asked;
    return Confirm(kPrintCaption) ? &printer : nullptr;
}

PrintDocument* ScriptedUi::ChoosePdfFile(const std::string& folder,
                                         const std::string& suggestedName, PageOrientation asked) {
    pdfFolder = folder;
    pdfName = suggestedName;
    orientation = asked;
    return Confirm(kPdfCaption) ? &pdfFile : nullptr;
}

void ScriptedUi::PrintPreview(PageOrientation asked,
                              const std::function<void(PrintDocument&)>& print) {
    orientation = asked;
    shown.push_back({0, kPreviewCaption, {}, {}});
    print(preview);
}

void ScriptedUi::PrintSetup() {
    // Uses up one reply, though the answer changes nothing.
    Confirm(kSetupCaption);
}

int ScriptedUi::CountShown(const std::string& caption) const {
    int n = 0;
    for (const Shown& s : shown) n += s.caption == caption ? 1 : 0;
    return n;
}

// Points into `shown`, so recording another box may leave the pointer dangling.
const ScriptedUi::Shown* ScriptedUi::Last(int id) const {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

}  // namespace qv
