#pragma once
// The size of the main window and of its drawing area, worked out once from
// the display before the window is created. The graphs, the printed pages and
// the screens that scroll on small displays read it.

namespace qv {

// Defaults: a 1280 × 1024 display with a 20-pixel menu bar.
struct ScreenGeometry {
    int ScreenWidth = 1280;
    int ScreenHeight = 921;
    int DrawWidth = 1277;
    int DrawHeight = 843;
};

// The drawing area is kept within these height-to-width ratios.
inline constexpr double kMaxDrawAspect = 0.6601371204701273;
inline constexpr double kMinDrawAspect = 0.5941234084231146;

// fullScreenWidth × fullScreenHeight: the client area of a full-screen window
// on the display; menuBarHeight: the height of one menu bar.
ScreenGeometry ComputeScreenGeometry(int fullScreenWidth, int fullScreenHeight, int menuBarHeight);

// The main window's outer rectangle: at (−4, −4), (ScreenWidth + 8) × ScreenHeight,
// so its side borders fall just off the display.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
};
WindowRect MainWindowRect(const ScreenGeometry& g);

// Tall modal screens are fitted to a display this low and then scroll.
bool ScreensMustScroll(const ScreenGeometry& g);

// The size a tall modal screen is fitted to, at the display's top-left corner:
// ScreenWidth × (ScreenHeight − 4) when screens must scroll, else 0 × 0 (the
// screen keeps its own size).
struct ScreenSize {
    int width = 0, height = 0;
};
ScreenSize TallScreenFit(const ScreenGeometry& g);

}  // namespace qv
