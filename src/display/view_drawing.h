#pragma once
// The main view's drawing: the empty view, the Primary Display or the Split
// Screen Display, chosen by the document's state.

#include "display/summary_figures.h"
#include "display/view_input.h"
#include "display/view_paint.h"
#include "model/graph_state.h"
#include "platform/dc.h"

namespace qv {

void OnDraw(Dc& dc, const ViewPaint& paint, const ViewInput& input, GraphState& state);

// The limits the summary boxes grade against.
SummaryLimits LimitsOf(const ViewPaint& paint);

// The empty frame shown until a file is read or a capture is made.
void DrawEmptyView(Dc& dc, const ViewPaint& paint);

}  // namespace qv
