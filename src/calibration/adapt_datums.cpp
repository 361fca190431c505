#include "calibration/adapt_datums.h"

namespace qv {

WearBarShares SharesOf(std::int16_t wearBarPosition) {
    switch (wearBarPosition) {
        case 0:
            return {0.0, 1.0};
        case 1:
            return {0.5769, 0.7384};
        case 2:
            return {0.5, 0.866};
        default:
            return {};
    }
}

namespace {

// New (h, v) = (hh·h + hv·v, vh·h + vv·v) for a change of orientation from
// a to d. It keeps the zero offset of each physical sensor pair (Sensor 1 −
// Sensor 3, Sensor 2 − Sensor 4) while the sensors move round the ring.
struct Rotation {
    int hh, hv, vh, vv;
};

Rotation RotationFor(int from, int to) {
    constexpr Rotation I{1, 0, 0, 1};
    constexpr Rotation kTable[4][4] = {
        {I, {-1, 0, 0, 1}, {0, 1, -1, 0}, {0, 1, 1, 0}},
        {{-1, 0, 0, 1}, I, {0, 1, 1, 0}, {0, 1, -1, 0}},
        {{0, -1, 1, 0}, {0, 1, 1, 0}, I, {1, 0, 0, -1}},
        {{0, 1, 1, 0}, {0, -1, 1, 0}, {1, 0, 0, -1}, I},
    };
    if (from < 0 || from > 3 || to < 0 || to > 3) return I;
    return kTable[from][to];
}

}  // namespace

void AdaptDatums(GaugeCalibration& c, std::int16_t wearBarPosition, std::int16_t orientation) {
    if (c.calibratedWearBars == wearBarPosition && c.calibratedOrientation == orientation) return;
    const double g = c.punchGain;
    const double w = c.wearBarCompensation;
    double h = c.horizontalDatum;
    double v = c.verticalDatum;

    if (w != 0.0) {
        const WearBarShares old = SharesOf(c.calibratedWearBars);
        h += g * w * old.horizontal;
        v -= g * w * old.vertical;
    }
    if (c.calibratedOrientation != orientation) {
        const Rotation rot = RotationFor(c.calibratedOrientation, orientation);
        const double newH = rot.hh * h + rot.hv * v;
        v = rot.vh * h + rot.vv * v;
        h = newH;
    }
    if (w != 0.0) {
        const WearBarShares now = SharesOf(wearBarPosition);
        h -= g * w * now.horizontal;
        v += g * w * now.vertical;
    }

    c.horizontalDatum = h;
    c.verticalDatum = v;
    c.calibratedWearBars = wearBarPosition;
    c.calibratedOrientation = orientation;
}

}  // namespace qv
