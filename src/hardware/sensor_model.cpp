#include "hardware/sensor_model.h"

#include <array>
#include <cmath>

namespace qv::sensor_model {

// dV/dg = (Vmax/G) e^(−g/G); the opposite pair doubles it.
double GapForGain(double voltsPerThou) {
    return -kGapScaleThou * std::log(voltsPerThou * kGapScaleThou / (2.0 * kMaxVolts));
}

Placement PlaceSensors(int orientation, bool rotated) {
    static constexpr std::array<Placement, 4> kTable = {{
        {1, 2, 3, 4},  // top S1, left S2, bottom S3, right S4
        {1, 4, 3, 2},
        {4, 1, 2, 3},
        {2, 1, 4, 3},
    }};
    Placement p = kTable[static_cast<unsigned>(orientation) & 3u];
    if (rotated) p = {p.bottom, p.right, p.top, p.left};
    return p;
}

int ChannelOfSensor(int sensor) {
    static constexpr std::array<int, 5> kChannel = {-1, 0, 2, 1, 3};
    return kChannel[static_cast<unsigned>(sensor) % 5u];
}

double DomeFactor(double zoneWidthDeg) {
    return 1.15 / (1.15 - (1.0 - std::cos(zoneWidthDeg * 0.008726612678022898)) * 0.5) * 0.95;
}

}  // namespace qv::sensor_model
