#pragma once
// The handlers of the main window's commands that take more than one call;
// the command table (app/command_table.cpp) names them in its rows.

#include "app/command_table.h"
#include "static/static_measure_screen.h"

namespace qv {

// The line shown where a screen comes with a later part of the program:
// "<menu text>" is not available yet.
void NotAvailableYet(CommandContext& c);

// Whether Calibration and Static Measurement can reach the hardware.
bool HardwareIsAvailable(AppState& state);

void RunDynamicMeasurement(CommandContext& c);
// Live static measurement with the hardware, otherwise the viewing of stored
// static measurements.
void RunStaticMeasurementCommand(CommandContext& c);
// The parts of the state the static screens use.
StaticContext StaticContextOf(AppState& state);
void RunCalibration(CommandContext& c);
// "Set-Up" and "Options": the editor; the view is drawn again after OK.
void RunSetUp(CommandContext& c);
void RunOptions(CommandContext& c);
void RunTransferCrankAngles(CommandContext& c);
void RunRecalculateDome(CommandContext& c);
void RunExpertSystem(CommandContext& c);
// "Open...", "Open Dummy", "Left Open...", "Right Open...": the side, then the
// Load screen (or the file dialog it offers).
void RunOpen(CommandContext& c);
void RunFileOpen(CommandContext& c);
void RunSave(CommandContext& c);
void RunSaveAs(CommandContext& c);
void RunFileNew(CommandContext& c);

}  // namespace qv
