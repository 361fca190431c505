#pragma once
// The parts of the main view both displays share, drawn at x0 (0, or the
// left edge of a split half): the running-condition and view-option boxes
// with their texts, the axis captions and the orientation legend.

#include "display/view_paint.h"
#include "platform/dc.h"

namespace qv {

// The running-condition box and, when shown, "Running Condition".
void DrawRunningConditionBox(Dc& dc, const ViewPaint& paint, int x0, bool caption);
// "MAKING CANS" or "NO CANS" in the running-condition box.
void DrawRunningCondition(Dc& dc, const ViewPaint& paint, int x0, bool makingCans);
// "View Option Selected" and its box.
void DrawViewOptionBox(Dc& dc, const ViewPaint& paint, int x0);
// The key of the view option inside that box.
void DrawViewOptionLegend(Dc& dc, const ViewPaint& paint, int x0, int viewOption);
// "Vertical", "Horizontal", units and the datum words beside the graphs.
void DrawAxisCaptions(Dc& dc, const ViewPaint& paint, int x0, int bodymakerType);
void DrawOrientationLegend(Dc& dc, const ViewPaint& paint, int x0, int bodymakerType);
// "Crank Angle (degrees):" under the graphs.
void DrawCrankCaption(Dc& dc, const ViewPaint& paint, int x0);

}  // namespace qv
