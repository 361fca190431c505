#pragma once
// The commands of the main window, one row each: id, menu text, status prompt
// and tool tip, whether it carries a check mark, the rule that enables and
// checks it, and the handler that carries it out. Menus, toolbar, keys and
// the window read this table; adding a command is its id (model/commands.h)
// and its row here (plus its place in a menu or the toolbar, if it has one).

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "model/commands.h"
#include "record/document_state.h"

namespace qv {

struct AppState;

struct CommandStatus {
    bool enabled = true;
    bool checked = false;
    friend bool operator==(CommandStatus, CommandStatus) = default;
};

// What a handler is given: the state, the id chosen (the open commands share
// a handler) and the window's redraw of the main view.
struct CommandContext {
    AppState& state;
    int command = 0;
    std::function<void()> redrawView;
    // Closes the main window, through the same unsaved-data check as its
    // close button.
    std::function<void()> closeWindow;
};

using CommandStatusRule = CommandStatus (*)(const DocumentState& view);
using CommandHandler = void (*)(CommandContext& context);

struct CommandInfo {
    int id = 0;
    std::string_view text;     // menu text, '&' before the mnemonic, '\t' before the shortcut
    std::string_view strings;  // string-table entry: "status prompt\ntool tip"
    bool checkable = false;
    CommandStatusRule status = nullptr;  // none: always enabled, never checked
    CommandHandler run = nullptr;        // none: the editing and pane keys do nothing here
};

std::span<const CommandInfo> AllCommands();
// The command's entry, or nullptr for an id not in the table.
const CommandInfo* FindCommand(int id);

// The parts of the string-table entry.
std::string_view StatusPrompt(const CommandInfo& c);
std::string_view ToolTip(const CommandInfo& c);
// The menu text without its mnemonic mark and shortcut: "Print...".
std::string PlainText(const CommandInfo& c);

// Enabled and checked as the view state stands.
CommandStatus StatusOf(const CommandInfo& c, const DocumentState& view);
// viewOption: 0 first, 1 last, 2 first and last 5 strokes; splitScreen: 0 or
// 1; splitPart: 0 forward stroke, 1 return stroke, 2 doming.
CommandStatus StatusOfCommand(int id, int viewOption, int splitScreen, int splitPart);

// Carries out the command of context.command through its row's handler.
void RunCommand(CommandContext& context);

// The folder the file dialogs open in: that of the file opened last, else the
// data folder of the settings.
std::filesystem::path FileDialogFolder(const AppState& state);

}  // namespace qv
