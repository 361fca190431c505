/*
 * Keeps the fixed table of keyboard shortcuts and lends it out as a read-only view.
 */
#include "model/commands.h"

namespace qv {

namespace {

// Keys may share a command: Ctrl+X and Shift+Del both give kCmdEditCut.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", kCmdFileNew},         {"Ctrl+O", kCmdFileOpen},   {"Ctrl+S", kCmdFileSave},
    {"Ctrl+P", kCmdPrint},           {"Ctrl+Q", kCmdExit},       {"Ctrl+Z", kCmdEditUndo},
    {"Alt+Backspace", kCmdEditUndo}, {"Ctrl+X", kCmdEditCut},    {"Shift+Del", kCmdEditCut},
    {"Ctrl+C", kCmdEditCopy},        {"Ctrl+Ins", kCmdEditCopy}, {"Ctrl+V", kCmdEditPaste},
    {"Shift+Ins", kCmdEditPaste},    {"F6", kCmdNextPane},       {"Shift+F6", kCmdPrevPane},
};

}  // namespace

std::span<const Accelerator> Accelerators() {
    // The span refers to static storage, so callers may keep it.
    return kAccelerators;
}

}  // namespace qv
