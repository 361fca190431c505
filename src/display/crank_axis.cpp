/*
 * Plans the crank-angle axis without drawing: the window's span picks a major step, each whole
 * angle is classed as major, minor or nothing, and markers are merged in during the same ascending
 * walk. The result holds just the angles that have something to draw.
 */
#include "display/crank_axis.h"

#include <cmath>

#include "display/pixel.h"

namespace qv {

// The limits are exclusive: a span of 35 already steps by 10. A span of 40 gives 10 normally but 5
// when split.
int CrankMajorStep(float span, bool split) {
    static constexpr float kPrimary[] = {7, 35, 70, 140};
    static constexpr float kSplit[] = {10, 47, 94, 188};
    static constexpr int kSteps[] = {1, 5, 10, 20};
    const float* limits = split ? kSplit : kPrimary;
    for (int i = 0; i < 4; ++i)
        if (span < limits[i]) return kSteps[i];
    return 50;
}

CrankTick CrankTickAt(int a, int t) {
    if (a % t == 0) return CrankTick::Major;
    const bool minor =
        t == 5 || (t == 10 && a % 2 == 0) || (t == 20 && a % 5 == 0) || (t == 50 && a % 10 == 0);
    return minor ? CrankTick::Minor : CrankTick::None;
}

// The division needs end to differ from start; PlanCrankAxis ensures that before it calls here.
int CrankX(float angle, float start, float end, int left, int width) {
    return left + ToPixel(static_cast<double>(width) * (angle - start) / (end - start));
}

std::vector<CrankAxisItem> PlanCrankAxis(float start, float end, int left, int width, bool split,
                                         std::span<const std::int16_t> markerAngles) {
    std::vector<CrankAxisItem> items;
    // A window of a damaged file (backwards, not a number, or beyond a few turns) has no axis.
    if (!(end > start) || !(end - start < 3600.0f) || !(std::abs(start) < 1.0e5f)) return items;
    const int step = CrankMajorStep(end - start, split);
    std::size_t m = 0;
    while (m < markerAngles.size() && markerAngles[m] <= start) ++m;
    // A start of 10 gives 11 first, so neither window edge gets an item. A second marker at the
    // same angle is passed over on the next turn.
    for (int a = TruncSaturated(start + 1.0f); static_cast<float>(a) < end; ++a) {
        while (m < markerAngles.size() && markerAngles[m] < a) ++m;
        CrankAxisItem item{a, CrankX(static_cast<float>(a), start, end, left, width),
                           CrankTickAt(a, step)};
        if (m < markerAngles.size() && markerAngles[m] == a) item.marker = static_cast<int>(m++);
        if (item.tick != CrankTick::None || item.marker >= 0) items.push_back(item);
    }
    return items;
}

}  // namespace qv
