#pragma once
// Re-expresses the zero datums when the wear-bar position or the gauge
// orientation differs from the one they were taken in.

#include <cstdint>

#include "model/gauge_calibration.h"

namespace qv {

// How the wear-bar compensation splits into the two axes at a wear-bar
// position; (0, 0) for a position outside 0..2.
struct WearBarShares {
    double horizontal = 0.0;
    double vertical = 0.0;
};
WearBarShares SharesOf(std::int16_t wearBarPosition);

// Moves the datums from (calibratedWearBars, calibratedOrientation) to
// (wearBarPosition, orientation), in memory only.
void AdaptDatums(GaugeCalibration& calibration, std::int16_t wearBarPosition,
                 std::int16_t orientation);

}  // namespace qv
