#pragma once
// The "Gauge Reading" of the calibration screen: the alignment a reading
// shows for the zeroing method, and the texts of its two boxes.

#include <cstdint>
#include <string>

#include "calibration/zero_arithmetic.h"
#include "model/gauge_calibration.h"

namespace qv {

struct GaugeReading {
    double horizontal = 0.0;  // thou, positive to the right
    double vertical = 0.0;    // thou, positive high
};

// On the cradle (method 0) relative to the calibration fixture, in the
// bodymaker (1) relative to the gauge ring, with method 2 the alignment itself.
GaugeReading CalibrationReading(const SensorMeans& reading, const GaugeCalibration& calibration,
                                float gain, std::int16_t wearBarPosition, int zeroingMethod);

struct GaugeReadingTexts {
    std::string vertical, horizontal;
};

// "Gain = 0" / "Error" while the gain is 0; the reading status ("Power Off",
// "No Reading") in both boxes when there is no reading; else the values.
GaugeReadingTexts CalibrationReadingTexts(const GaugeReading& reading, float gain,
                                          const char* statusText, bool metric);

}  // namespace qv
