#pragma once
// The Split Screen Display: record 1 in the left half, record 0 in the right,
// each with the round plot and the two graphs of the chosen stroke part, on
// common scales.

#include "display/view_figures.h"
#include "display/view_input.h"
#include "display/view_paint.h"
#include "model/graph_state.h"
#include "platform/dc.h"

namespace qv {

void DrawSplitDisplay(Dc& dc, const ViewPaint& paint, const ViewInput& input,
                      const ViewFigures& figures, GraphState& state);

}  // namespace qv
