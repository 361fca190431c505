#pragma once
// Everything the main view's drawing reads besides the records: the drawing
// area, the settings that change the look, fonts and colours. Filled before
// painting, never read from elsewhere while painting.

#include "display/graph_palette.h"
#include "model/screen_geometry.h"
#include "model/settings.h"
#include "platform/dc.h"

namespace qv {

// The window's drawing area: the screen extents and the area the layout
// fills (W × H), with the menu-bar and border heights the sizes derive from.
struct DrawArea {
    int screenWidth = 0;
    int screenHeight = 0;
    int drawWidth = 0;   // W
    int drawHeight = 0;  // H
    int menuBarHeight = 20;
    int borderHeight = 1;
};

// A drawing area of exactly W × H, as an image of that size is drawn.
DrawArea DrawAreaOfSize(int width, int height);
// The main window's drawing area.
DrawArea DrawAreaOf(const ScreenGeometry& geometry, int menuBarHeight = 20, int borderHeight = 1);
// What the view's background fills, from the top-left corner: (screenWidth −
// 3) × (screenHeight − 81), the view's client area on the display. The view
// window is at least this large.
Rect BackgroundRect(const DrawArea& area);

struct ViewPaint {
    DrawArea area;
    bool printing = false;
    bool metric = false;
    bool showMarkers = false;
    float alarmForwardStroke = 2.0f;
    float alarmReturnStroke = 4.0f;
    float alarmDomeStation = 5.0f;
    GraphPalette palette;
    Font labelFont;
    Font smallFont;
    int highlightUnit = 0;  // f of a highlighted disk's underlay

    int W() const { return area.drawWidth; }
    int H() const { return area.drawHeight; }
    int fh() const { return smallFont.height; }
    int fl() const { return labelFont.height; }
};

// Font heights by the drawing height.
int LabelFontHeight(int drawHeight);
int SmallFontHeight(int drawHeight);

// `pageWidth` is the printed page's width in device units (PageWidth), for
// the printed small font.
ViewPaint MakeViewPaint(const DrawArea& area, const Settings& settings, bool printing,
                        int pageWidth = 0);

}  // namespace qv
