#include "analysis/realignment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qv {

WearBarMoves ComputeWearBarMoves(Alignment adjust, int wearBarPosition) {
    const float h = adjust[0], v = adjust[1];
    switch (wearBarPosition) {
        case 1:
            return {-0.9986f * v - 0.0523f * h, 0.9816f * h - 0.1908f * v};
        case 2:
            return {-0.9659f * v - 0.2588f * h, 0.9659f * h - 0.2588f * v};
        default:
            return {(-v - h) * 0.7071f, (h - v) * 0.7071f};
    }
}

DomeMoves ComputeDomeMoves(Alignment adjust) {
    const float h = adjust[0], v = adjust[1];
    return {(-h - v) * 0.7071f, (h - v) * 0.7071f};
}

int TruncatedMicrons(double microns) {
    // A value from a damaged file must not overflow the integer.
    return static_cast<int>(std::clamp(microns, -2e9, 2e9));
}

std::string FormatMagnitude(float thou, int units) {
    char text[32];
    if (units == 1)
        std::snprintf(text, sizeof text, "%.1f thou", std::fabs(thou));
    else
        std::snprintf(text, sizeof text, "%d \xC2\xB5m", TruncatedMicrons(std::fabs(thou) * 25));
    return text;
}

}  // namespace qv
