/*
 * Holds the command table and answers lookups on it. An id is turned into a row by FindCommand;
 * RunCommand then calls the row's handler with the context, while StatusOf calls the row's rule
 * with the view state. Rules and handlers are plain function pointers, so the table can be
 * constexpr and nothing in it changes at run time. The text functions cut prompt, tip and plain
 * menu text out of the row's strings.
 */
#include "app/command_table.h"

#include <algorithm>

#include "app/app_state.h"
#include "app/command_handlers.h"
#include "app/database_commands.h"
#include "app/info_boxes.h"
#include "app/marker_tools.h"
#include "app/print_commands.h"
#include "app/trend_command.h"
#include "record/document_commands.h"

namespace qv {

namespace {

// Enabling and check marks, from the display choices of the view state.
CommandStatus Split(const DocumentState& v) {
    return {true, v.SplitScreen == 1};
}
// Tests for "not 1" rather than for 0, so exactly one of Split and Primary is checked whatever
// value SplitScreen holds.
CommandStatus Primary(const DocumentState& v) {
    return {true, v.SplitScreen != 1};
}
// The option is a template argument because a table row stores a bare function pointer, which
// cannot carry a value; each option gets a function of its own.
template <int option>
CommandStatus ViewOption(const DocumentState& v) {
    return {true, v.ViewOption == option};
}
template <int part>
CommandStatus SplitPart(const DocumentState& v) {
    // Enabling depends on SplitScreen and the mark on SplitPart alone, so a stroke command can be
    // disabled and still show which part is chosen.
    return {v.SplitScreen == 1, v.SplitPart == part};
}
CommandStatus OnlySplit(const DocumentState& v) {
    return {v.SplitScreen == 1, false};
}
CommandStatus OnlyPrimary(const DocumentState& v) {
    return {v.SplitScreen != 1, false};
}
// Editing and pane commands have no handler here.
CommandStatus Never(const DocumentState&) {
    return {false, false};
}

// Takes the same option constant as ViewOption in the row; the two must agree, or the mark would
// appear on a different command from the one chosen.
template <int option>
void RunViewOption(CommandContext& c) {
    ChooseViewOption(c.state.document, option);
}
template <int part>
void RunSplitPart(CommandContext& c) {
    ChooseSplitPart(c.state.document, part);
}

// Toolbar buttons without a string of their own carry their menu text as tip.
constexpr CommandInfo kCommands[] = {
    {kCmdDynamicMeasurement, "Dynamic Measurement", "\nDynamic Measurement", false, nullptr,
     RunDynamicMeasurement},
    {kCmdStaticMeasurement, "Static Measurement", "\nStatic Measurement", false, nullptr,
     RunStaticMeasurementCommand},
    {kCmdCalibration, "Calibration", "", false, nullptr, RunCalibration},
    {kCmdSetUp, "Set-Up", "", false, nullptr, RunSetUp},
    {kCmdRecalculateDome, "Re-calculate Dome Station Misalignment", "", false, nullptr,
     RunRecalculateDome},
    {kCmdExpertSystem, "Expert System", "\nAnalysis of dynamic measurement results", false, nullptr,
     RunExpertSystem},
    {kCmdSplitScreen, "Split Screen Display", "\nSplit Screen Display", true, Split,
     [](CommandContext& c) { ChooseSplitScreen(c.state.document, c.state.menu); }},
    {kCmdFirst5, "First 5 strokes", "\nFirst 5 strokes", true, ViewOption<kFirstFiveStrokes>,
     RunViewOption<kFirstFiveStrokes>},
    {kCmdLast5, "Last 5 strokes", "\nLast 5 strokes", true, ViewOption<kLastFiveStrokes>,
     RunViewOption<kLastFiveStrokes>},
    {kCmdFirstAndLast5, "First AND last 5 strokes", "\nFirst AND last 5 strokes", true,
     ViewOption<kFirstAndLastFiveStrokes>, RunViewOption<kFirstAndLastFiveStrokes>},
    {kCmdComments, "Add/Edit Comments", "\nAdd/Edit Comments", false, OnlyPrimary,
     [](CommandContext& c) { EditComments(c.state.document, c.state.ui); }},
    {kCmdPrimaryDisplay, "Primary Display", "\nPrimary Display", true, Primary,
     [](CommandContext& c) { ChoosePrimaryDisplay(c.state.document, c.state.menu); }},
    {kCmdLeftOpen, "Left Open...", "\nOpen file and display on left side", false, OnlySplit,
     RunOpen},
    {kCmdRightOpen, "Right Open...", "\nOpen file and display on right side", false, OnlySplit,
     RunOpen},
    {kCmdForwardStroke, "Forward Stroke", "\nForward Stroke", true, SplitPart<kForwardStroke>,
     RunSplitPart<kForwardStroke>},
    {kCmdReturnStroke, "Return Stroke", "\nReturn Stroke", true, SplitPart<kReturnStroke>,
     RunSplitPart<kReturnStroke>},
    {kCmdDoming, "Doming", "\nDoming", true, SplitPart<kDoming>, RunSplitPart<kDoming>},
    {kCmdOpenDummy, "Open Dummy", "\nOpen", false, OnlyPrimary, RunOpen},
    {kCmdToggleDisplay, "", "\nToggle between Primary and Split Screen Displays", false, nullptr,
     [](CommandContext& c) { ToggleDisplay(c.state.document, c.state.menu); }},
    {kCmdOpen, "Open...", "", false, nullptr, RunOpen},
    {kCmdUpdateMarkers, "Update displayed 'Markers' ", "", false, nullptr,
     [](CommandContext& c) { UpdateDisplayedMarkers(c.state.document, c.state.setup); }},
    {kCmdTransferCrankAngles, "Transfer crank angles from displayed data file into Set-Up File", "",
     false, nullptr, RunTransferCrankAngles},
    {kCmdSave, "Save...", "\nSave", false, OnlyPrimary, RunSave},
    {kCmdOptions, "Options", "", false, nullptr, RunOptions},
    {kCmdDatabaseSetup, "Database Setup", "", false, nullptr,
     [](CommandContext& c) { ShowDatabaseSetup(c.state); }},
    {kCmdExportPdf, "Export PDF...", "Write the printed page of the view to a PDF file", false,
     nullptr, [](CommandContext& c) { OnFileExportPdf(c.state); }},
    {kCmdTrend, "Trend for this Bodymaker...",
     "The figures of every measurement of a bodymaker against time\nTrend for this Bodymaker",
     false, nullptr, [](CommandContext& c) { RunTrendCommand(c.state); }},
    {kCmdExportCsv, "Export CSV...", "Write the points of the displayed record to a CSV file",
     false, OnlyPrimary,
     [](CommandContext& c) { ExportCsv(c.state.document, c.state.ui, FileDialogFolder(c.state)); }},
    {kCmdFileNew, "", "", false, nullptr, RunFileNew},
    {kCmdFileOpen, "&Open...\tCtrl+O", "", false, nullptr, RunFileOpen},
    {kCmdFileSave, "", "", false, OnlyPrimary, RunSaveAs},
    {kCmdFileSaveAs, "Save As...", "", false, OnlyPrimary, RunSaveAs},
    {kCmdPrintSetup, "P&rint Setup...", "", false, nullptr,
     [](CommandContext& c) { OnFilePrintSetup(c.state); }},
    {kCmdPrint, "&Print...\tCtrl+P", "\nPrint", false, nullptr,
     [](CommandContext& c) { OnFilePrint(c.state); }},
    {kCmdPrintPreview, "Print Pre&view", "", false, nullptr,
     [](CommandContext& c) { OnFilePrintPreview(c.state); }},
    {kCmdRecentFile, "Recent File", "", false, nullptr, nullptr},
    {kCmdEditCopy, "", "", false, Never, nullptr},
    {kCmdEditCut, "", "", false, Never, nullptr},
    {kCmdEditPaste, "", "", false, Never, nullptr},
    {kCmdEditUndo, "", "", false, Never, nullptr},
    {kCmdAbout, "&About Quorvane...", "", false, nullptr,
     [](CommandContext& c) { c.state.ui.Ask(AboutBox()); }},
    {kCmdExit, "E&xit\tCtrl+Q", "Quit the application\nExit", false, nullptr,
     [](CommandContext& c) {
         // Calling an empty std::function throws, so a context without closeWindow makes Exit do
         // nothing.
         if (c.closeWindow) c.closeWindow();
     }},
    {kCmdNextPane, "", "", false, Never, nullptr},
    {kCmdPrevPane, "", "", false, Never, nullptr},
};

}  // namespace

// The span refers to the static table, so it and the rows stay valid for the whole run.
std::span<const CommandInfo> AllCommands() {
    return kCommands;
}

const CommandInfo* FindCommand(int id) {
    // A linear search that returns the first match, so an id must have only one row; a second one
    // would never be reached.
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const CommandInfo& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

std::string_view StatusPrompt(const CommandInfo& c) {
    // Without a newline, find gives npos and the whole string is the prompt. A leading newline
    // gives an empty prompt: "\nPrint" has a tip but no prompt.
    return c.strings.substr(0, c.strings.find('\n'));
}

std::string_view ToolTip(const CommandInfo& c) {
    // The tip starts after the first newline: "Quit the application\nExit" gives "Exit". A string
    // without a newline has a prompt only, and the tip is empty.
    const auto nl = c.strings.find('\n');
    return nl == std::string_view::npos ? std::string_view{} : c.strings.substr(nl + 1);
}

std::string PlainText(const CommandInfo& c) {
    std::string plain;
    // Cuts at the tab first, then drops every '&': "&Print...\tCtrl+P" becomes "Print...". A text
    // without a tab is used in full.
    for (char ch : c.text.substr(0, c.text.find('\t')))
        if (ch != '&') plain += ch;
    return plain;
}

CommandStatus StatusOf(const CommandInfo& c, const DocumentState& view) {
    // A row without a rule gets the default CommandStatus, enabled and unchecked.
    return c.status ? c.status(view) : CommandStatus{};
}

// Puts the three choices into a temporary DocumentState so that the same rules serve callers that
// have no document. The rules read just these three fields; one that reads another field would see
// its default here. For example, kCmdDoming with splitScreen 1 and splitPart 2 gives {true, true}.
// An id without a row counts as enabled and unchecked.
CommandStatus StatusOfCommand(int id, int viewOption, int splitScreen, int splitPart) {
    const CommandInfo* c = FindCommand(id);
    if (!c) return {};
    DocumentState view;
    view.ViewOption = viewOption;
    view.SplitScreen = splitScreen;
    view.SplitPart = splitPart;
    return StatusOf(*c, view);
}

void RunCommand(CommandContext& context) {
    const CommandInfo* c = FindCommand(context.command);
    // Unknown ids and rows without a handler are ignored silently. The row's status rule is not
    // asked here, so holding back disabled commands is up to the caller.
    if (c && c->run) c->run(context);
}

std::filesystem::path FileDialogFolder(const AppState& state) {
    const std::string& last = state.document.state.LastOpenedPath;
    // A last path that is a bare file name has no parent, and the result is then an empty path.
    if (!last.empty()) return std::filesystem::path(last).parent_path();
    return state.paths.FromStored(state.settings.DataFolder);
}

}  // namespace qv
