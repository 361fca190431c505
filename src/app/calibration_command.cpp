/*
 * Runs the calibration command: without hardware it shows a notice, otherwise it prepares a visit
 * from the settings, set-up file and calibration, shows the calibration screen on it and returns
 * the visit to the caller.
 */
#include "app/calibration_command.h"

#include "acquisition/hardware_not_detected_dlg.h"
#include "app/hardware_availability.h"
#include "platform/binio.h"

namespace qv {

CalibrationVisit StartCalibrationVisit(const Settings& settings, const SetupFile& setup,
                                       const GaugeCalibration& calibration) {
    CalibrationVisit visit;
    visit.members.workingGain = calibration.punchGain;
    visit.members.gainName = TextOf(setup.PunchCalibrationName);
    visit.members.ringName = TextOf(setup.GaugeRingName);
    visit.members.calibrationOrientation = static_cast<std::int16_t>(
        CalibrationOrientation(settings.ZeroingMethod, setup.GaugeOrientation));
    visit.noticePending = ZeroCalibrationNoticeDue(
        settings.ZeroingMethod, settings.CalibrationNoticeSeen, setup.GaugeOrientation);
    return visit;
}

CalibrationVisit RunCalibrationCommand(CalibrationContext context, CalibrationHardware hardware,
                                       bool hardwareAvailable) {
    if (!hardwareAvailable) {
        ShowHardwareNotDetected(context.ui);
        // The caller gets a default visit, as none was prepared.
        return {};
    }
    CalibrationVisit visit =
        StartCalibrationVisit(context.settings, context.setup, context.calibration);
    // One screen object serves every pass of the loop, so what it holds carries over when it is
    // shown again; that happens only after a result other than kIdOk with Ended() true.
    CalibrationScreen screen(context, hardware, visit);
    // A screen that could not be shown at all ends the command too.
    while (context.ui.RunModal(screen) != kIdOk && screen.Ended()) {
    }
    return visit;
}

}  // namespace qv
