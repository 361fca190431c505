#pragma once
// The physics of the gauge ring: an eddy-current sensor's voltage from its gap
// to the metal, and where the four sensors sit. Shared by the simulated
// bodymaker and by the tests that check what the devices deliver.

#include "hardware/simulator_math.h"

namespace qv::sensor_model {

// Output with nothing in front, and the gap scale of the saturating curve
// V(g) = Vmax (1 − e^(−g/G)).
inline constexpr double kMaxVolts = 10.0;
inline constexpr double kGapScaleThou = 100.0;

inline double VoltsAtGap(double gapThou) {
    // Worked out whatever the gap and chosen after, so that a loop over it vectorises.
    const double volts =
        kMaxVolts * (1.0 - simulator_math::ExpOfNonPositive(-gapThou / kGapScaleThou));
    return gapThou <= 0 ? 0.0 : volts;
}

// The nominal gap at which the difference of two opposite sensors changes by
// `gain` volts per thou of offset (the part moves towards one, away from the other).
double GapForGain(double voltsPerThou);

// Which sensor (1..4) sits at each place of the ring for a physical
// orientation 0..3 (the table of the set-up's gauge orientation); a ring
// turned 180 degrees swaps top with bottom and left with right.
struct Placement {
    int top, left, bottom, right;
};
Placement PlaceSensors(int orientation, bool rotated);

// The channel (0..3) each sensor is wired to: ch0 S1, ch1 S3, ch2 S2, ch3 S4.
int ChannelOfSensor(int sensor);
inline int SensorOfChannel(int channel) {
    constexpr int kSensor[4] = {1, 3, 2, 4};
    return channel >= 0 && channel < 4 ? kSensor[channel] : 0;
}

// The crank-geometry factor of a zone width (compensation factor 1): the
// dome-station reading recovered from the ram's jump is jump × K.
double DomeFactor(double zoneWidthDeg);

}  // namespace qv::sensor_model
