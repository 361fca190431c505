#pragma once
// The marker tooltip: which drawn marker line the mouse is on, and where the
// box goes.

#include <cstddef>
#include <optional>
#include <vector>

#include "model/graph_state.h"
#include "platform/dc.h"

namespace qv {

// The drawn marker within 2 pixels of the mouse, the mouse being inside one
// of the graph rows that marker's line crosses.
std::optional<std::size_t> MarkerUnderMouse(const std::vector<DrawnMarker>& markers, Point mouse);

// The box for a text of textWidth pixels: 18 high, text + 7 wide, at 20 below
// the mouse, moved left so that it ends at rightLimit at most.
Rect TooltipBox(Point mouse, int textWidth, int rightLimit);

// The right limit of the box: the view's right line, and never past 1020 in
// a view of 1020 pixels or less.
int TooltipRightLimit(int drawWidth);

}  // namespace qv
