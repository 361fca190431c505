/*
 * Places misalignments in a round plot and finds a scale of 10, 20 or 40 for them. The fitting
 * functions take the present scale and return it or a larger one, so a caller can feed each result
 * into the next call.
 */
#include "display/round_plot.h"

#include "display/pixel.h"

namespace qv {

namespace {

// Distances stay squared: from scale 10, the point (12, 9) gives 225, beyond 100 but within 400,
// so 20. At 40 it stays 40.
int Grow(int scale, float squared, float limit20) {
    if (scale >= 11) return 40;
    return squared > limit20 ? 40 : 20;
}

}  // namespace

Point PlotPoint(const RoundPlot& plot, const Alignment& p) {
    const float unit = static_cast<float>(plot.radius) / static_cast<float>(plot.scale);
    return Point{plot.cx + ToPixel(unit * p[0]), plot.cy + ToPixel(unit * p[1])};
}

int FitsCircle(const Alignment* points, int n, int scale) {
    for (int i = 0; i < n; ++i) {
        const float m = points[i][0] * points[i][0] + points[i][1] * points[i][1];
        if (m > static_cast<float>(scale * scale)) scale = Grow(scale, m, 400.0f);
    }
    return scale;
}

int CrossFits(const Alignment& a, const Alignment& b, float domeScale, int scale) {
    const float dh = a[0] - b[0], dv = a[1] - b[1];
    const float m = domeScale * domeScale * (dh * dh + dv * dv);
    // A cross has arms, so it must stay a little further inside the circle.
    constexpr float kInside = 0.9264f;
    // At scale 10 a cross may reach about 9.6 after domeScale, as 0.9264 applies to the squared
    // length.
    if (m > kInside * static_cast<float>(scale * scale)) scale = Grow(scale, m, kInside * 400.0f);
    return scale;
}

RingScale RingScaleFor(int scale, bool metric) {
    if (scale <= 10) return {2, metric ? "µm" : "thou"};
    if (scale <= 20) return {metric ? 4 : 5, metric ? "µm" : "thou"};
    return {metric ? 8 : 10, metric ? "µm (1mm)" : "thou"};
}

int RingLabelValue(int k, bool metric) {
    return metric ? 25 * k : k;
}

}  // namespace qv
