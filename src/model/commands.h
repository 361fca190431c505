#pragma once
// The ids of the main window's commands (the menus' and toolbar's models name
// them) and its keys. Their texts, rules and handlers are the rows of
// app/command_table.cpp.

#include <span>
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
    kCmdTrend = 32831,      // the history of a bodymaker
    kCmdExportCsv = 32832,  // the points of the displayed record as CSV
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
    kCmdExit = 57665,
    kCmdNextPane = 57680,
    kCmdPrevPane = 57681,
};

// Accelerator table 128: keys as "Ctrl+N", "Shift+Del", "F6".
struct Accelerator {
    std::string_view keys;
    int id = 0;
};
std::span<const Accelerator> Accelerators();

}  // namespace qv
