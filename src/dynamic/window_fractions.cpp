/*
 * Converts set-up angles into fractions of the zone and fractions into sample offsets. The doming
 * override reads the forward end and return start, so those fractions must be set before it is
 * applied.
 */
#include "dynamic/window_fractions.h"

#include <algorithm>

#include "platform/float_to_int.h"

namespace qv {

namespace {
float Fraction(int angle, int from, int width) {
    return static_cast<float>(angle - from) / static_cast<float>(width);
}
}  // namespace

void ManualFractions(const GaugePosition& p, WindowFractions& f) {
    const int from = p.ZoneFrom;
    const int width = p.ZoneTo - p.ZoneFrom;
    // A zone without width would divide by zero, so the fractions keep their former values.
    if (width == 0) return;
    f[kForwardStart] = Fraction(p.ForwardStart, from, width);
    f[kForwardEnd] = Fraction(p.ForwardEnd, from, width);
    f[kReturnStart] = Fraction(p.ReturnStart, from, width);
    f[kReturnEnd] = Fraction(p.ReturnEnd, from, width);
    if (p.DomingEnabled) {
        f[kDomingStart] = Fraction(p.DomingStart, from, width);
        f[kDomingEnd] = Fraction(p.DomingEnd, from, width);
    }
}

void ApplyDomingOverride(const SetupFile& setup, bool found, WindowFractions& f) {
    const GaugePosition& p2 = setup.Positions[1];
    const int width = p2.ZoneTo - p2.ZoneFrom;
    if (width == 0) return;
    const float start = Fraction(setup.BeforeDomerAngle - 1, p2.ZoneFrom, width);
    const float end = Fraction(setup.InDomerAngle + 15, p2.ZoneFrom, width);
    // Subtracting a fraction from this sum reflects it about the midpoint between forward end and
    // return start: with 0.3 and 0.7, a start of 0.4 mirrors to 0.6.
    const float mirror = f[kReturnStart] + f[kForwardEnd];
    if (found) {
        f[kDomingStart] = std::min(f[kDomingStart], start);
        // Uses the start just lowered above, so the window's end moves out to match it.
        f[kDomingEnd] = std::max({f[kDomingEnd], mirror - f[kDomingStart], end});
    } else {
        f[kDomingStart] = start;
        f[kDomingEnd] = std::max(mirror - start, end);
    }
}

// Truncates to a multiple of 4 samples: 0.3 of 1010 is 303, which becomes 300.
int WindowOffset(float fraction, int zoneLength) {
    // Fractions come from whole-degree angles over a zone of at least one
    // degree, so the offset stays far inside an int.
    return 4 * TruncSaturated(fraction * static_cast<float>(zoneLength) / 4.0f);
}

}  // namespace qv
