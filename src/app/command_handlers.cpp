/*
 * Carries out the main window's commands by picking the parts of AppState that a screen or
 * document command needs and passing them on. Control arrives with a CommandContext: the handlers
 * work on c.state, and those for editors redraw the view only when the editor returns true.
 * Calibration and static measurement share HardwareIsAvailable, whose result travels along as an
 * argument. Open and save pass a file-dialog handler as a callback, so the database screens can
 * fall back on it.
 */
#include "app/command_handlers.h"

#include "acquisition/usb_acquisition.h"
#include "analysis/expert_system_screen.h"
#include "app/app_state.h"
#include "app/calibration_command.h"
#include "app/database_commands.h"
#include "app/hardware_availability.h"
#include "app/info_boxes.h"
#include "app/marker_tools.h"
#include "app/options_screen.h"
#include "app/setup_screen.h"
#include "dynamic/dynamic_measurement.h"
#include "dynamic/recalc_dome_dlg.h"
#include "dynamic/zone_reset.h"
#include "record/document_commands.h"
#include "static/static_command.h"

namespace qv {

// c.command must be an id with a row in the command table, because the FindCommand result is
// dereferenced directly.
void NotAvailableYet(CommandContext& c) {
    TellNotAvailableYet(c.state.ui, PlainText(*FindCommand(c.command)));
}

bool HardwareIsAvailable(AppState& state) {
    const Settings& s = state.settings;
    // This goes first because CardPresent is read from the same acquisition state just after it; a
    // false result ends the check without trying the USB hardware.
    if (!ReadStandInHardwareAgain(state.acquisition, state.ui)) return false;
    return HardwareAvailable(s.HardwareType, state.acquisition.CardPresent, [&state, &s] {
        return CheckUsbHardware(state.acquisition, state.ui, s.BoardNumber, s.FastBodymaker == 1,
                                false);
    });
}

void RunDynamicMeasurement(CommandContext& c) {
    OnDynamicMeasurement(c.state);
}

StaticContext StaticContextOf(AppState& a) {
    return StaticContext{a.settings,    a.setup,    a.calibration,
                         a.acquisition, a.database, a.paths.FromStored(a.settings.DataFolder),
                         a.print,       a.clock,    a.ui};
}

void RunStaticMeasurementCommand(CommandContext& c) {
    RunStaticMeasurement(StaticContextOf(c.state), c.state.paths, HardwareIsAvailable(c.state));
}

void RunCalibration(CommandContext& c) {
    AppState& a = c.state;
    RunCalibrationCommand(CalibrationContext{a.paths, a.settings, a.setup, a.calibration, a.ui},
                          CalibrationHardware{a.acquisition, a.clock}, HardwareIsAvailable(a));
}

void RunSetUp(CommandContext& c) {
    AppState& a = c.state;
    SetupScreenServices services{a.paths, a.settings.SiteProfile, a.ui,
                                 [&a](int position, SetupFile& edited) {
                                     // The reset works on the SetupFile being edited, not on
                                     // a.setup. The state is captured by reference, so the
                                     // callback must not outlive this handler.
                                     return ResetMeasurementZone(a, position, edited);
                                 }};
    if (EditSetup({a.settings, a.setup, a.calibration}, std::move(services))) c.redrawView();
}

void RunOptions(CommandContext& c) {
    AppState& a = c.state;
    if (EditOptions(a.settings, a.paths, UserFolderTree(), a.ui)) c.redrawView();
}

void RunTransferCrankAngles(CommandContext& c) {
    AppState& a = c.state;
    TransferCrankAngles(a.document, {a.paths, a.setup, a.settings.SetupName}, a.ui);
}

void RunRecalculateDome(CommandContext& c) {
    if (RecalculateDomeStation(c.state.document, c.state.setup, c.state.ui)) c.redrawView();
}

void RunExpertSystem(CommandContext& c) {
    OnExpertSystem(c.state);
}

void RunOpen(CommandContext& c) {
    CQuorvDoc& doc = c.state.document;
    // The side has to be set before the Load screen runs, since the chosen file is opened into the
    // record of ActiveSide.
    doc.state.ActiveSide = SideForOpen(c.command, doc.state.ActiveSide);
    OpenFromDatabase(c.state, [&c] { RunFileOpen(c); });
}

void RunFileOpen(CommandContext& c) {
    OpenDataFile(c.state.document, c.state.ui, kCmdFileOpen, FileDialogFolder(c.state));
}

void RunSave(CommandContext& c) {
    SaveToDatabase(c.state, [&c] { RunSaveAs(c); });
}

void RunSaveAs(CommandContext& c) {
    SaveDataFileAs(c.state.document, c.state.ui, FileDialogFolder(c.state));
}

void RunFileNew(CommandContext& c) {
    c.state.document.OnNewDocument();
    c.redrawView();
}

}  // namespace qv
