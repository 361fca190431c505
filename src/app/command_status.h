#pragma once
// Whether a command of the menus and toolbar is enabled and checked, from the
// display choices of the view state.

namespace qv {

struct CommandStatus {
    bool enabled = true;
    bool checked = false;
    friend bool operator==(CommandStatus, CommandStatus) = default;
};

// viewOption: 0 first, 1 last, 2 first and last 5 strokes; splitScreen: 0 or
// 1; splitPart: 0 forward stroke, 1 return stroke, 2 doming.
CommandStatus StatusOfCommand(int id, int viewOption, int splitScreen, int splitPart);

}  // namespace qv
