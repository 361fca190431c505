#pragma once
// The "Calibration" command of the main window: the hardware check, then the
// calibration screen shown again after every restart until it is closed.

#include "calibration/calibration_screen.h"

namespace qv {

// The screen's members as the command hands them over: the punch-sleeve gain
// and its name, the gauge ring, the calibration orientation and whether the
// version 2.10 notice is due.
CalibrationVisit StartCalibrationVisit(const Settings& settings, const SetupFile& setup,
                                       const GaugeCalibration& calibration);

// `hardwareAvailable`: the result of the hardware check of the selected
// path; without it "Hardware not detected" is shown and nothing else.
// Returns the visit as it ended (for the command-line tool).
CalibrationVisit RunCalibrationCommand(CalibrationContext context, CalibrationHardware hardware,
                                       bool hardwareAvailable);

}  // namespace qv
