/*
 * Turns everything a set of graphs shows into one range and a centre per element, and then values
 * into pixels and axis labels. ProfileExtent has to see the points and the alarm band before Scale
 * is called; the free functions work on the result.
 */
#include "display/profile_scale.h"

#include "display/pixel.h"

#include <algorithm>
#include <cmath>

namespace qv {

void ProfileExtent::Add(const Alignment* points, int n) {
    for (int i = 0; i < n; ++i)
        for (int e = 0; e < 2; ++e) {
            min_[e] = std::min(min_[e], points[i][e]);
            max_[e] = std::max(max_[e], points[i][e]);
        }
}

void ProfileExtent::AddBand(float limit) {
    const float edge = limit + 0.3f;
    for (int e = 0; e < 2; ++e) {
        min_[e] = std::min(min_[e], -edge);
        max_[e] = std::max(max_[e], edge);
    }
}

// With nothing added, the start limits give centre 0 and span −2000, so minimumRange wins. Values
// from −4 to 16 give centre 6 and range 21.
ProfileScale ProfileExtent::Scale(float minimumRange) const {
    ProfileScale s;
    for (int e = 0; e < 2; ++e) s.centre[e] = (min_[e] + max_[e]) / 2.0f;
    const float span = std::max(max_[0] - min_[0], max_[1] - min_[1]);
    s.range = std::max(1.05f * span, minimumRange);
    return s;
}

float DomingMinimumRange(float forwardWindowStart) {
    return forwardWindowStart >= 100.0f ? 20.4f : kProfileMinimumRange;
}

int ProfileY(const ProfileGraph& g, float value, bool downwards) {
    const float offset = static_cast<float>(g.height) * (value - g.centre) / g.range;
    return g.top + g.height / 2 + ToPixel(downwards ? offset : -offset);
}

int ValueLabelStep(float range, bool metric) {
    if (range < 6.0f) return 1;
    if (range < 12.0f) return 2;
    if (metric) return range < 24.0f ? 4 : 10;
    return range < 30.0f ? 5 : 10;
}

std::vector<int> ValueAxisValues(const ProfileGraph& g, int step) {
    std::vector<int> values;
    // Because the tests below are negated, NaN, for which every such comparison is false, gives an
    // empty list too.
    const double low = g.centre - g.range / 2.0, high = g.centre + g.range / 2.0;
    // No graph of a damaged file's values (a range too wide, or so far out
    // that a step no longer changes the value).
    if (!(high - low < 1.0e5) || !(std::abs(low) < 1.0e6)) return values;
    for (double v = std::ceil(low / step) * step; v <= high; v += step)
        values.push_back(TruncSaturated(v));
    return values;
}

int ReadableLabelStep(int step, float range, int height, int labelHeight) {
    // Candidates must be multiples of step, so the wider labels are a subset of the old ones: from
    // 4 the next is 20, not 5 or 10.
    static constexpr int kSteps[] = {1, 2, 4, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000};
    const auto spacing = [&](int s) {
        return static_cast<float>(height) * static_cast<float>(s) / range;
    };
    if (spacing(step) >= static_cast<float>(labelHeight)) return step;
    for (int s : kSteps)
        if (s > step && s % step == 0 && spacing(s) >= static_cast<float>(labelHeight)) return s;
    return kSteps[std::size(kSteps) - 1];
}

}  // namespace qv
