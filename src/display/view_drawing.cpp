/*
 * Carries out one repaint: the figures are computed from the input and the previous state, stored
 * in the state, and only then handed to the display that paints them.
 */
#include "display/view_drawing.h"

#include "display/primary_display.h"
#include "display/split_display.h"

namespace qv {

SummaryLimits LimitsOf(const ViewPaint& paint) {
    return SummaryLimits{paint.alarmForwardStroke, paint.alarmDomeStation};
}

void DrawEmptyView(Dc& dc, const ViewPaint& paint) {
    dc.FillRect(BackgroundRect(paint.area), paint.palette.emptyView);
}

void OnDraw(Dc& dc, const ViewPaint& paint, const ViewInput& input, GraphState& state) {
    // Cleared ahead of the early return, so an empty view leaves no markers from the last drawing.
    state.drawnMarkers.clear();
    const ViewFigures figures = ComputeViewFigures(input, LimitsOf(paint), state);
    LeaveFigures(figures, state);
    if (input.nothingLoaded) {
        DrawEmptyView(dc, paint);
        return;
    }
    if (input.splitScreen)
        DrawSplitDisplay(dc, paint, input, figures, state);
    else
        DrawPrimaryDisplay(dc, paint, input, figures, state);
}

}  // namespace qv
