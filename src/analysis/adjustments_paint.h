#pragma once
// The painted parts of the re-alignment screen: the ring pictures (the
// tool-pack seen from the front on its wear-bars, the dome station with its
// adjustment screws) and the arrows that give the directions.

#include "analysis/adjustments_layout.h"
#include "platform/dc.h"

namespace qv {

// A line with a filled triangular head at `head` (one of its ends).
void DrawArrow(Dc& dc, Point from, Point to, Point head);

// Pictures drawn round the centre of their 32 × 32 icon cell at `topLeft`.
void DrawToolpackPicture(Dc& dc, ToolpackPicture picture, Point topLeft);
void DrawDomePicture(Dc& dc, Point topLeft);

// Everything painted on the screen, its content `top` pixels down the device
// (−scroll position).
void PaintAdjustments(Dc& dc, const AdjustmentLayout& layout, int top);

}  // namespace qv
