/*
 * Turns a command id and the three display choices into an enabled flag and a check mark. One
 * switch decides everything from its arguments, with no state kept between calls. Ids without a
 * case come out enabled and unchecked.
 */
#include "app/command_status.h"

#include "model/commands.h"

namespace qv {

CommandStatus StatusOfCommand(int id, int viewOption, int splitScreen, int splitPart) {
    const bool split = splitScreen == 1;
    switch (id) {
        case kCmdFirst5:
            return {true, viewOption == 0};
        case kCmdLast5:
            return {true, viewOption == 1};
        case kCmdFirstAndLast5:
            return {true, viewOption == 2};
        case kCmdPrimaryDisplay:
            return {true, !split};
        case kCmdSplitScreen:
            return {true, split};
        case kCmdForwardStroke:
            // The mark follows splitPart even without the split screen: splitScreen 0 with
            // splitPart 0 gives {false, true}, disabled yet checked.
            return {split, splitPart == 0};
        case kCmdReturnStroke:
            return {split, splitPart == 1};
        case kCmdDoming:
            return {split, splitPart == 2};
        case kCmdLeftOpen:
        case kCmdRightOpen:
            return {split, false};
        case kCmdOpenDummy:
        case kCmdSave:
        case kCmdFileSave:
        case kCmdFileSaveAs:
        case kCmdComments:
            return {!split, false};
        // Editing and pane commands have no handler here.
        case kCmdEditUndo:
        case kCmdEditCut:
        case kCmdEditCopy:
        case kCmdEditPaste:
        case kCmdNextPane:
        case kCmdPrevPane:
            return {false, false};
        default:
            return {true, false};
    }
}

}  // namespace qv
