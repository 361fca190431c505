#pragma once
// "Zero Calibration" (dialog 245): the reminder, before a static or dynamic
// measurement, that the gauge ring was last zero calibrated more than 36
// hours ago (or never).

#include "model/setup_file.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace qv {

inline constexpr int kZeroCalibrationReminderDialog = 245;

FixedDialog ZeroCalibrationReminder();

// Shows the reminder when it is due; true when it was shown.
bool RemindOfZeroCalibration(const Paths& paths, const SetupFile& setup, Clock& clock, Ui& ui);

}  // namespace qv
