#pragma once
// Where the expert-system, re-alignment and information screens stand and
// how they scroll: a fixed 610 × 730 window on displays taller than 743
// pixels, otherwise the full display height with a vertical scroll bar over
// content 700 pixels high.

namespace qv {

struct ReportDialogGeometry {
    int x = 0, y = 0, width = 0, height = 0;  // the window, frame included
    bool scrolls = false;
    int scrollMax = 0;  // largest scroll position
    int page = 0;       // scroll bar page
    int lineStep = 0;   // one line up or down
};

ReportDialogGeometry ReportDialogGeometryOf(int screenWidth, int screenHeight);

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Thumb };
// The scroll position after `action` (Thumb: to `thumb`), within 0 … scrollMax.
int ScrollPositionAfter(ScrollAction action, int position, int thumb,
                        const ReportDialogGeometry& g);

}  // namespace qv
