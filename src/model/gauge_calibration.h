#pragma once
// The calibration of the gauge ring in use: zero datums, fixture alignment,
// wear-bar compensation and the two gains. One instance in the program.

#include <cstdint>

namespace qv {

struct GaugeCalibration {
    double horizontalDatum = 0.0;  // volts, left − right
    double verticalDatum = 0.0;    // volts, top − bottom
    std::int16_t calibratedWearBars = 0;
    std::int16_t calibratedOrientation = 0;
    double fixtureHorizontal = 0.0;    // thou
    double fixtureVertical = 0.0;      // thou
    double wearBarCompensation = 0.0;  // thou
    float punchGain = 0.159f;          // volts per thou
    float ramGain = 0.113f;            // volts per thou
};

}  // namespace qv
