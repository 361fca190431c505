/*
 * Plain decisions on setting values that keep no state between calls; the USB board check passed
 * in is the one outside call.
 */
#include "app/hardware_availability.h"

namespace qv {

bool HardwareAvailable(int hardwareType, bool cardPresent,
                       const std::function<bool()>& usbBoardCheck) {
    // Calling an empty std::function would throw, so a missing check counts as no hardware.
    if (hardwareType == 1) return usbBoardCheck && usbBoardCheck();
    return hardwareType == 0 && cardPresent;
}

int CalibrationOrientation(int zeroingMethod, int gaugeOrientation) {
    if (zeroingMethod != 0) return gaugeOrientation;
    if (gaugeOrientation == 2) return 0;
    if (gaugeOrientation == 3) return 1;
    return gaugeOrientation;
}

bool ZeroCalibrationNoticeDue(int zeroingMethod, int calibrationNoticeSeen, int gaugeOrientation) {
    return zeroingMethod == 0 && calibrationNoticeSeen == 0 && gaugeOrientation != 0 &&
           gaugeOrientation != 1;
}

}  // namespace qv
