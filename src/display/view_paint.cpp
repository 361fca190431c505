/*
 * Collects the area, settings, colours and fonts into the one ViewPaint that drawing reads. Sizes
 * follow the drawing height, except that the printed small font also depends on the page width.
 */
#include "display/view_paint.h"

#include "display/print_page.h"

namespace qv {

DrawArea DrawAreaOfSize(int width, int height) {
    DrawArea a;
    a.drawWidth = width;
    a.drawHeight = height;
    // BackgroundRect takes the 3 and 81 off again, so 800 × 600 is stored as 803 × 681 and filled
    // as exactly 800 × 600. The two functions must change together.
    a.screenWidth = width + 3;
    a.screenHeight = height + 81;
    return a;
}

Rect BackgroundRect(const DrawArea& a) {
    return Rect{0, 0, a.screenWidth - 3, a.screenHeight - 81};
}

DrawArea DrawAreaOf(const ScreenGeometry& g, int menuBarHeight, int borderHeight) {
    // Filled by position, so the order has to follow the fields of DrawArea.
    return DrawArea{g.ScreenWidth, g.ScreenHeight, g.DrawWidth,
                    g.DrawHeight,  menuBarHeight,  borderHeight};
}

int LabelFontHeight(int h) {
    if (h <= 528) return 13;
    if (h <= 619) return 14;
    if (h <= 729) return 16;
    if (h <= 899) return 18;
    if (h < 1100) return 20;
    return 24;
}

// The steps differ from those of the label font: a height of 700 gives 15 here and 16 there.
int SmallFontHeight(int h) {
    if (h <= 528) return 13;
    if (h <= 689) return 14;
    if (h <= 749) return 15;
    if (h <= 899) return 16;
    if (h < 1100) return 18;
    return 20;
}

ViewPaint MakeViewPaint(const DrawArea& area, const Settings& settings, bool printing,
                        int pageWidth) {
    ViewPaint p;
    p.area = area;
    p.printing = printing;
    p.metric = settings.Units == 0;
    p.showMarkers = settings.ShowMarkers != 0;
    p.alarmForwardStroke = settings.AlarmForwardStroke;
    p.alarmReturnStroke = settings.AlarmReturnStroke;
    p.alarmDomeStation = settings.AlarmDomeStation;
    p.palette = printing ? PrintPalette() : ScreenPalette();
    p.labelFont = Font{"Arial", LabelFontHeight(area.drawHeight), 600};
    p.smallFont = printing ? PrintedSmallFont(pageWidth, area.drawHeight)
                           : Font{"Microsoft Sans Serif", SmallFontHeight(area.drawHeight), 400};
    // With a height of 600, a menu bar of 20 and a border of 1, this is 0.02833 × 632, truncated
    // to 17.
    p.highlightUnit = static_cast<int>(
        0.02833 * (area.drawHeight + 2 * area.menuBarHeight - 2 * area.borderHeight - 6));
    return p;
}

}  // namespace qv
