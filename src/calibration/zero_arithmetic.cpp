/*
 * Works out datums, fixture alignment and gain from differences between opposite sensors. The
 * vertical terms carry the opposite sign to the horizontal ones, because a positive vertical
 * alignment lowers top minus bottom. The functions keep no state.
 */
#include "calibration/zero_arithmetic.h"

#include <cmath>

namespace qv {

// With these datums CalibrationReading shows 0 for the same measurement under method 0, as fixture
// and wear bar cancel out.
DatumPair DatumsAtFixture(const SensorMeans& m, const ZeroTerms& t) {
    return {m.Dh() - t.gain * (t.fixtureHorizontal + t.wearHorizontal),
            m.Dv() + t.gain * (t.fixtureVertical + t.wearVertical)};
}

TwoPositionResult FromRotatedPosition(const DatumPair& first, const SensorMeans& rotated,
                                      const ZeroTerms& t) {
    const double g = t.gain;
    TwoPositionResult r;
    r.fixtureVertical =
        (rotated.Dv() - first.vertical) * 0.5 / g + (t.fixtureVertical + t.wearVertical) * 0.5;
    r.datums.vertical = g * (r.fixtureVertical - t.fixtureVertical) + first.vertical;
    const double a = (first.horizontal - rotated.Dh()) * 0.5 / g;
    r.fixtureHorizontal = a + (t.fixtureHorizontal + t.wearHorizontal) * 0.5;
    r.datums.horizontal = (t.fixtureHorizontal - r.fixtureHorizontal) * g + first.horizontal;
    return r;
}

// Compares squares, so no root is needed; 3 and 4 thou give exactly 25 and still pass.
bool FixtureTooFarOff(double h, double v) {
    return h * h + v * v > 25.0;
}

DatumPair DatumsForKnownAlignment(const SensorMeans& m, double g, double knownVertical,
                                  double knownHorizontal, double toThou) {
    return {m.Dh() - g * knownHorizontal * toThou, m.Dv() + g * knownVertical * toThou};
}

std::optional<float> GainFromShift(double dH, double dV, double thickness, bool metric) {
    if (!std::isfinite(thickness) || !(thickness > 0.0)) return std::nullopt;
    const double magnitude = std::sqrt(dH * dH + dV * dV);
    // Metric counts 25 µm to the thou: 1.13 V over 250 µm gives 0.113.
    const auto gain =
        static_cast<float>(metric ? magnitude * 25.0 / thickness : magnitude / thickness);
    // Tested after the narrowing to float, which can itself overflow or round to zero; no shift at
    // all also ends here.
    if (!std::isfinite(gain) || !(gain > 0.0f)) return std::nullopt;
    return gain;
}

bool Finite(const DatumPair& d) {
    return std::isfinite(d.horizontal) && std::isfinite(d.vertical);
}

}  // namespace qv
