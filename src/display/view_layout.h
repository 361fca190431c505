#pragma once
// Where the elements of the main view lie: fractions of the drawing area W × H,
// truncated to whole pixels.

#include <array>

#include "display/round_plot.h"
#include "platform/dc.h"

namespace qv {

// Stroke parts, numbered as the split screen's choice.
enum StrokePart { kForwardPart = 0, kReturnPart = 1, kDomingPart = 2 };

// trunc(fraction × extent)
int At(double fraction, int extent);

struct GraphRow {
    int top = 0, bottom = 0;
};

struct GraphColumn {
    int left = 0, width = 0;
};

// Positions shared by both displays; x positions of a split half are within
// that half (its left edge at 0).
struct ViewLayout {
    int W = 0, H = 0;
    std::array<RoundPlot, 3> plots{};      // by StrokePart (one used in a split half)
    std::array<GraphColumn, 3> columns{};  // by StrokePart
    GraphRow upper, lower;                 // vertical element above, horizontal below
    int stripTop = 0;                      // the summary strip
    int stripLine = 0;                     // the line across it
};

ViewLayout PrimaryLayout(int W, int H);
// The layout of one half of the split display (width W / 2); every part's
// plot and columns sit at the same place.
ViewLayout SplitHalfLayout(int W, int H);

// The five figure boxes of the summary (by SummaryBox), for the primary display.
std::array<Rect, 5> SummaryBoxRects(int W, int H);

}  // namespace qv
