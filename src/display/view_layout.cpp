/*
 * Converts fixed fractions of the drawing area into pixel positions for the single view, a split
 * half and the summary boxes. Both layouts share the same graph rows, while plots, columns and
 * strip have their own fractions.
 */
#include "display/view_layout.h"

namespace qv {

int At(double fraction, int extent) {
    return static_cast<int>(fraction * extent);
}

namespace {

void Rows(ViewLayout& l) {
    // The height is truncated once and subtracted from each bottom, so both rows are equally high:
    // H = 1000 gives 133, and the upper row runs from 537 to 670.
    const int h = At(0.1336, l.H);
    l.upper.bottom = At(0.6707, l.H);
    l.upper.top = l.upper.bottom - h;
    l.lower.bottom = At(0.825, l.H);
    l.lower.top = l.lower.bottom - h;
}

}  // namespace

ViewLayout PrimaryLayout(int W, int H) {
    ViewLayout l;
    l.W = W;
    l.H = H;
    // The radius depends on H alone, so the width does not alter the plots' size.
    const int cy = At(0.3383, H), r = At(0.1781, H);
    l.plots[kForwardPart] = RoundPlot{At(0.2772, W), cy, r, 10};
    l.plots[kDomingPart] = RoundPlot{At(0.5632, W), cy, r, 20};
    l.plots[kReturnPart] = RoundPlot{At(0.8492, W), cy, r, 10};
    const int width = At(0.2273, W);
    l.columns[kForwardPart] = GraphColumn{At(0.1646, W), width};
    l.columns[kDomingPart] = GraphColumn{At(0.4506, W), width};
    l.columns[kReturnPart] = GraphColumn{At(0.7366, W), width};
    Rows(l);
    l.stripTop = At(0.865, H);
    l.stripLine = At(0.941, H);
    return l;
}

ViewLayout SplitHalfLayout(int W, int H) {
    ViewLayout l;
    l.W = W;
    l.H = H;
    // W is still the full width: the column ends at 0.1646 + 0.3056 = 0.4702 of it, inside the
    // half.
    const RoundPlot plot{At(0.3164, W), At(0.3383, H), At(0.1781, H), 10};
    l.plots = {plot, plot, plot};
    const GraphColumn column{At(0.1646, W), At(0.3056, W)};
    l.columns = {column, column, column};
    Rows(l);
    l.stripTop = At(0.8636, H);
    l.stripLine = At(0.9407, H);
    return l;
}

std::array<Rect, 5> SummaryBoxRects(int W, int H) {
    const int w = At(0.08815, W), h = At(0.02671, H);
    const auto box = [&](double x, double y) {
        const int left = At(x, W), top = At(y, H);
        return Rect{left, top, left + w, top + h};
    };
    // The order must match SummaryBox, whose values index this array.
    return {box(0.3526, 0.8828), box(0.3526, 0.9496), box(0.8522, 0.8725), box(0.8522, 0.9051),
            box(0.8522, 0.9496)};
}

}  // namespace qv
