/*
 * Turns box rectangles into places for text and arrows, then paints one figure box from such a
 * place. The figures arrive already graded, so nothing here compares a value with a limit.
 */
#include "display/summary_drawing.h"

#include "display/draw_helpers.h"
#include "display/graph_text.h"
#include "display/view_layout.h"
#include "model/misalignment_text.h"

namespace qv {

std::array<FigurePlace, 5> SummaryPlaces(int W, int H, int shift) {
    const std::array<Rect, 5> boxes = SummaryBoxRects(W, H);
    std::array<FigurePlace, 5> places{};
    for (int b = 0; b < kSummaryBoxes; ++b) {
        const bool left = b == kToolpackBox || b == kDriftBox;
        Rect box = boxes[static_cast<std::size_t>(b)];
        // The toolpack and drift boxes stay put and the rest move left. With W = 1000 and shift =
        // 500, a value centred at 884 goes to 384.
        const int dx = left ? 0 : -shift;
        box.left += dx;
        box.right += dx;
        places[static_cast<std::size_t>(b)] =
            FigurePlace{box, At(left ? 0.385 : 0.8845, W) + dx, At(left ? 0.4212 : 0.9207, W) + dx,
                        At(left ? 0.3957 : 0.8953, W) + dx};
    }
    return places;
}

void DrawSummaryFigure(Dc& dc, const ViewPaint& paint, const FigurePlace& place,
                       const SummaryFigure& f) {
    const GraphPalette& c = paint.palette;
    // Only a box with a value gets the over or ok fill; hidden figures and "making cans" share the
    // other brush.
    const bool filled = f.shown && !f.makingCans;
    dc.SetPen(Pen{PenStyle::Solid, 1, c.figureOutline});
    dc.SetBrush(filled ? Brush{false, f.over ? c.figureOverBox : c.figureOkBox} : Brush{true});
    dc.Rectangle(place.box);
    // The outline is already down, so a hidden figure leaves an empty box.
    if (!f.shown) return;
    const int y = place.box.top + At(0.002968, paint.H());
    if (f.makingCans) {
        PutText(dc, paint.smallFont, c.figureOkText, kCentre, place.cansX, y, "making cans");
        return;
    }
    const Color text = f.over ? c.figureOverText : c.figureOkText;
    PutText(dc, paint.smallFont, text, kCentre, place.textX, y,
            MisalignmentText(f.value, paint.metric));
    DrawDirectionArrow(dc, text, place.arrowX, y, f.direction[0], f.direction[1]);
}

}  // namespace qv
