/*
 * Works out the window's place and scroll figures from the display size, and the next scroll
 * position from those figures; both are plain calculations without state.
 */
#include "analysis/report_dialog_geometry.h"

#include <algorithm>

namespace qv {

ReportDialogGeometry ReportDialogGeometryOf(int screenWidth, int screenHeight) {
    ReportDialogGeometry g;
    if (screenHeight > 743) {
        g.width = 610;
        g.height = 730;
        g.x = (screenWidth + 3) / 2 - 305;
        g.y = (screenHeight - 730) / 2 - 4;
        return g;
    }
    g.width = 624;
    g.height = screenHeight - 4;
    g.x = (screenWidth + 3) / 2 - 312;
    g.y = 0;
    g.scrolls = true;
    g.page = screenHeight - 35;
    // A display just short of 744 pixels shows the whole content: nothing to scroll.
    g.scrollMax = std::max(0, 699 - (screenHeight - 36));
    // On a display 600 high the largest position is 699 − 564 = 135, which makes a line step 27.
    g.lineStep = g.scrollMax / 5;
    return g;
}

int ScrollPositionAfter(ScrollAction action, int position, int thumb,
                        const ReportDialogGeometry& g) {
    const int m = g.scrollMax;
    switch (action) {
        case ScrollAction::LineDown:
            // The last step is shortened to land on the end: from 120, with a maximum of 135 and a
            // step of 27, it moves 15.
            return position < m ? position + std::min(g.lineStep, m - position) : position;
        case ScrollAction::LineUp:
            return position > 0 ? position - std::min(g.lineStep, position) : position;
        case ScrollAction::PageUp:
            return 0;
        case ScrollAction::PageDown:
            return m;
        case ScrollAction::Thumb:
            return std::clamp(thumb, 0, m);
    }
    return position;
}

}  // namespace qv
