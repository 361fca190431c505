#pragma once
// One figure box of the summary strip: its fill, value and direction arrow,
// or "making cans".

#include <array>

#include "display/summary_figures.h"
#include "display/view_paint.h"
#include "platform/dc.h"

namespace qv {

struct FigurePlace {
    Rect box;
    int textX = 0;   // centre of the value
    int arrowX = 0;  // centre of the arrow
    int cansX = 0;   // centre of "making cans"
};

// The five boxes (by SummaryBox) with their text and arrow positions; the
// right-hand boxes moved left by shift (W / 2 in a split half).
std::array<FigurePlace, 5> SummaryPlaces(int W, int H, int shift);

// The outline of the box, and its figure when shown.
void DrawSummaryFigure(Dc& dc, const ViewPaint& paint, const FigurePlace& place,
                       const SummaryFigure& figure);

}  // namespace qv
