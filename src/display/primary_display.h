#pragma once
// The Primary Display: the record of ActiveSide over the whole view.

#include "display/view_figures.h"
#include "display/view_input.h"
#include "display/view_paint.h"
#include "model/graph_state.h"
#include "platform/dc.h"

namespace qv {

void DrawPrimaryDisplay(Dc& dc, const ViewPaint& paint, const ViewInput& input,
                        const ViewFigures& figures, GraphState& state);

}  // namespace qv
