/*
 * Finds the marker line under the mouse and places the tooltip box near it; where markers overlap,
 * the first in the vector wins.
 */
#include "display/marker_tooltip.h"

#include <cstdlib>

namespace qv {

std::optional<std::size_t> MarkerUnderMouse(const std::vector<DrawnMarker>& markers, Point mouse) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const DrawnMarker& m = markers[i];
        if (std::abs(mouse.x - m.x) > 2) continue;
        for (int row = 0; row < 2; ++row)
            if (mouse.y > m.rowTop[row] && mouse.y < m.rowBottom[row]) return i;
    }
    return std::nullopt;
}

Rect TooltipBox(Point mouse, int textWidth, int rightLimit) {
    Rect box{mouse.x, mouse.y + 20, mouse.x + textWidth + 7, mouse.y + 38};
    // Shifting both edges keeps the width: mouse x 1000, text 60 and limit 1018 give 1000..1067,
    // moved by 49 to 951..1018.
    if (box.right > rightLimit) {
        const int shift = box.right - rightLimit;
        box.left -= shift;
        box.right -= shift;
    }
    return box;
}

int TooltipRightLimit(int drawWidth) {
    return drawWidth - 2;
}

}  // namespace qv
