#include "display/view_drawing.h"

#include "display/primary_display.h"
#include "display/split_display.h"

namespace qv {

void DrawEmptyView(Dc& dc, const ViewPaint& paint) {
    const DrawArea& a = paint.area;
    dc.FillRect(Rect{0, 0, a.screenWidth - 3, a.screenHeight - 81}, paint.palette.emptyView);
}

void OnDraw(Dc& dc, const ViewPaint& paint, const ViewInput& input, GraphState& state) {
    state.drawnMarkers.clear();
    if (input.nothingLoaded) {
        DrawEmptyView(dc, paint);
        return;
    }
    if (input.splitScreen)
        DrawSplitDisplay(dc, paint, input, state);
    else
        DrawPrimaryDisplay(dc, paint, input, state);
}

}  // namespace qv
