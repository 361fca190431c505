#include "model/commands.h"

#include <algorithm>

namespace qv {

namespace {

// Toolbar buttons without a string of their own carry their menu text as tip.
constexpr CommandInfo kCommands[] = {
    {kCmdDynamicMeasurement, "Dynamic Measurement", "\nDynamic Measurement"},
    {kCmdStaticMeasurement, "Static Measurement", "\nStatic Measurement"},
    {kCmdCalibration, "Calibration", ""},
    {kCmdSetUp, "Set-Up", ""},
    {kCmdRecalculateDome, "Re-calculate Dome Station Misalignment", ""},
    {kCmdExpertSystem, "Expert System", "\nAnalysis of dynamic measurement results"},
    {kCmdSplitScreen, "Split Sceen Display", "\nSplit Screen Display"},
    {kCmdFirst5, "First 5 strokes", "\nFirst 5 strokes"},
    {kCmdLast5, "Last 5 strokes", "\nLast 5 strokes"},
    {kCmdFirstAndLast5, "First AND last 5 strokes", "\nFirst AND last 5 strokes"},
    {kCmdComments, "Add/Edit Comments", "\nAdd/Edit Comments"},
    {kCmdPrimaryDisplay, "Primary Display", "\nPrimary Display"},
    {kCmdLeftOpen, "Left Open...", "\nOpen file and display on left side"},
    {kCmdRightOpen, "Right Open...", "\nOpen file and display on right side"},
    {kCmdForwardStroke, "Forward Stroke", "\nForward Stroke"},
    {kCmdReturnStroke, "Return Stroke", "\nReturn Stroke"},
    {kCmdDoming, "Doming", "\nDoming"},
    {kCmdOpenDummy, "Open Dummy", "\nOpen"},
    {kCmdToggleDisplay, "", "\nToggle between Primary and Split Screen Displays"},
    {kCmdOpen, "Open...", ""},
    {kCmdUpdateMarkers, "Update displayed 'Markers' ", ""},
    {kCmdTransferCrankAngles, "Transfer crank angles from displayed data file into Set-Up File",
     ""},
    {kCmdSave, "Save...", "\nSave"},
    {kCmdOptions, "Options", ""},
    {kCmdDatabaseSetup, "Database Setup", ""},
    {kCmdExportPdf, "Export PDF...", "Write the printed page of the view to a PDF file"},
    {kCmdFileNew, "", ""},
    {kCmdFileOpen, "&Open...\tCtrl+O", ""},
    {kCmdFileSave, "", ""},
    {kCmdFileSaveAs, "Save As...", ""},
    {kCmdPrintSetup, "P&rint Setup...", ""},
    {kCmdPrint, "&Print...\tCtrl+P", "\nPrint"},
    {kCmdPrintPreview, "Print Pre&view", ""},
    {kCmdRecentFile, "Recent File", ""},
    {kCmdEditCopy, "", ""},
    {kCmdEditCut, "", ""},
    {kCmdEditPaste, "", ""},
    {kCmdEditUndo, "", ""},
    {kCmdAbout, "&About Quorvane...", ""},
    {kCmdNextPane, "", ""},
    {kCmdPrevPane, "", ""},
};

}  // namespace

std::span<const CommandInfo> AllCommands() {
    return kCommands;
}

const CommandInfo* FindCommand(int id) {
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const CommandInfo& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

std::string_view StatusPrompt(const CommandInfo& c) {
    return c.strings.substr(0, c.strings.find('\n'));
}

std::string_view ToolTip(const CommandInfo& c) {
    const auto nl = c.strings.find('\n');
    return nl == std::string_view::npos ? std::string_view{} : c.strings.substr(nl + 1);
}

std::string PlainText(const CommandInfo& c) {
    std::string plain;
    for (char ch : c.text.substr(0, c.text.find('\t')))
        if (ch != '&') plain += ch;
    return plain;
}

namespace {

constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", kCmdFileNew},    {"Ctrl+O", kCmdFileOpen},   {"Ctrl+S", kCmdFileSave},
    {"Ctrl+P", kCmdPrint},      {"Ctrl+Z", kCmdEditUndo},   {"Alt+Backspace", kCmdEditUndo},
    {"Ctrl+X", kCmdEditCut},    {"Shift+Del", kCmdEditCut}, {"Ctrl+C", kCmdEditCopy},
    {"Ctrl+Ins", kCmdEditCopy}, {"Ctrl+V", kCmdEditPaste},  {"Shift+Ins", kCmdEditPaste},
    {"F6", kCmdNextPane},       {"Shift+F6", kCmdPrevPane},
};

}  // namespace

std::span<const Accelerator> Accelerators() {
    return kAccelerators;
}

}  // namespace qv
