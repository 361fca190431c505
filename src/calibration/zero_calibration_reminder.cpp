/*
 * Compares the age of the last zero calibration with the limit and, when it is exceeded, puts up a
 * warning with a single OK button. The answer is ignored, so the reminder does not itself block
 * the measurement.
 */
#include "calibration/zero_calibration_reminder.h"

#include "calibration/calibration_store.h"

namespace qv {

FixedDialog ZeroCalibrationReminder() {
    return FixedDialog{kZeroCalibrationReminderDialog,
                       "Zero Calibration",
                       {"Warning.", "The gauge should be Zero Calibrated before use.",
                        "It should be Zero Calibrated every day the gauge is used."},
                       {"OK"},
                       0,
                       0,
                       DialogIcon::Warning};
}

bool RemindOfZeroCalibration(const Paths& paths, const SetupFile& setup, Clock& clock, Ui& ui) {
    // An age of exactly 129600 seconds is still accepted. A missing stamp counts as time 0 and so
    // normally triggers the reminder.
    if (ZeroCalibrationAge(paths, setup, clock) <= kZeroCalibrationMaxAge) return false;
    ui.Ask(ZeroCalibrationReminder());
    return true;
}

}  // namespace qv
