#pragma once
// The commands of the main window: their ids, menu texts, tool tips and
// status prompts, held in one table.

#include <span>
#include <string>
#include <string_view>

namespace qv {

enum Command : int {
    kCmdSeparator = 0,
    kCmdDynamicMeasurement = 32771,
    kCmdStaticMeasurement = 32772,
    kCmdCalibration = 32773,
    kCmdSetUp = 32774,
    kCmdRecalculateDome = 32777,
    kCmdExpertSystem = 32778,
    kCmdSplitScreen = 32779,
    kCmdFirst5 = 32791,
    kCmdLast5 = 32792,
    kCmdFirstAndLast5 = 32793,
    kCmdComments = 32794,
    kCmdPrimaryDisplay = 32795,
    kCmdLeftOpen = 32801,
    kCmdRightOpen = 32802,
    kCmdForwardStroke = 32803,
    kCmdReturnStroke = 32804,
    kCmdDoming = 32805,
    kCmdOpenDummy = 32808,
    kCmdToggleDisplay = 32810,
    kCmdOpen = 32811,
    kCmdUpdateMarkers = 32818,
    kCmdTransferCrankAngles = 32819,
    kCmdSave = 32824,
    kCmdOptions = 32825,
    kCmdDatabaseSetup = 32826,
    kCmdExportPdf = 32830,  // the printed page of the view as a PDF file
    // The framework's own commands.
    kCmdFileNew = 57600,
    kCmdFileOpen = 57601,
    kCmdFileSave = 57603,
    kCmdFileSaveAs = 57604,
    kCmdPrintSetup = 57606,
    kCmdPrint = 57607,
    kCmdPrintPreview = 57609,
    kCmdRecentFile = 57616,  // the first of the recent-file entries
    kCmdEditCopy = 57634,
    kCmdEditCut = 57635,
    kCmdEditPaste = 57637,
    kCmdEditUndo = 57643,
    kCmdAbout = 57664,
    kCmdNextPane = 57680,
    kCmdPrevPane = 57681,
};

struct CommandInfo {
    int id = 0;
    std::string_view text;     // menu text, '&' before the mnemonic, '\t' before the shortcut
    std::string_view strings;  // string-table entry: "status prompt\ntool tip"
};

std::span<const CommandInfo> AllCommands();
// The command's entry, or nullptr for an id not in the table.
const CommandInfo* FindCommand(int id);

// The parts of the string-table entry.
std::string_view StatusPrompt(const CommandInfo& c);
std::string_view ToolTip(const CommandInfo& c);
// The menu text without its mnemonic mark and shortcut: "Print...".
std::string PlainText(const CommandInfo& c);

// Accelerator table 128: keys as "Ctrl+N", "Shift+Del", "F6".
struct Accelerator {
    std::string_view keys;
    int id = 0;
};
std::span<const Accelerator> Accelerators();

}  // namespace qv
