/*
 * Builds a record's window angles, either by scaling fractions over the position's zone or by
 * taking the set-up angles, and then pulls both ends of each window inwards.
 */
#include "dynamic/window_angles.h"

namespace qv {

namespace {
// Moves both ends in by one part of the original width: 100 to 132 in 32 parts becomes 101 to 131.
// The step is computed first so that both ends move equally.
void Narrow(float& start, float& end, float parts) {
    const float step = (end - start) / parts;
    start += step;
    end -= step;
}
}  // namespace

WindowAngles RecordWindowAngles(const GaugePosition& p, bool autoCapture, const WindowFractions& f,
                                bool domingCaptured) {
    WindowAngles a;
    if (autoCapture) {
        const float from = p.ZoneFrom;
        const float width = static_cast<float>(p.ZoneTo - p.ZoneFrom);
        // A zone from 120 to 240 with fraction 0.25 gives 150 degrees.
        auto angle = [&](WindowEnd e) { return width * f[e] + from; };
        a = {
            angle(kForwardStart), angle(kForwardEnd), angle(kReturnStart), angle(kReturnEnd), 0, 0};
        if (domingCaptured) {
            a.DomingStart = angle(kDomingStart);
            a.DomingEnd = angle(kDomingEnd);
        }
    } else {
        a = {static_cast<float>(p.ForwardStart), static_cast<float>(p.ForwardEnd),
             static_cast<float>(p.ReturnStart),  static_cast<float>(p.ReturnEnd),
             static_cast<float>(p.DomingStart),  static_cast<float>(p.DomingEnd)};
        if (!domingCaptured) a.DomingStart = a.DomingEnd = 0;
    }
    Narrow(a.ForwardStart, a.ForwardEnd, 32.0f);
    Narrow(a.ReturnStart, a.ReturnEnd, 32.0f);
    if (domingCaptured) Narrow(a.DomingStart, a.DomingEnd, 64.0f);
    return a;
}

}  // namespace qv
