#pragma once
// Whether the acquisition hardware can be used, for the Calibration and
// Static Measurement commands of the main window.

#include <functional>

namespace qv {

// HardwareType 1 (USB interface): the board check decides, run now.
// HardwareType 0 (PCMCIA card): the card-present flag found when the window
// was created.
bool HardwareAvailable(int hardwareType, bool cardPresent,
                       const std::function<bool()>& usbBoardCheck);

// The orientation handed to the calibration screen: on the calibration cradle
// (ZeroingMethod 0) orientations 2 and 3 are calibrated as 0 and 1.
int CalibrationOrientation(int zeroingMethod, int gaugeOrientation);

// The zero-calibration notice (dialog 233) comes before the calibration
// screen on the cradle for an orientation the cradle does not hold as it is,
// until the user asked not to see it again.
bool ZeroCalibrationNoticeDue(int zeroingMethod, int calibrationNoticeSeen, int gaugeOrientation);

}  // namespace qv
