/*
 * Works out the window and drawing sizes from the display, then shrinks one side if the drawing
 * area is too tall or too wide.
 */
#include "model/screen_geometry.h"

#include <cmath>

namespace qv {

ScreenGeometry ComputeScreenGeometry(int fullScreenWidth, int fullScreenHeight, int menuBarHeight) {
    ScreenGeometry g;
    g.ScreenWidth = fullScreenWidth;
    g.ScreenHeight = static_cast<int>(fullScreenHeight + 1.7 * menuBarHeight);
    g.DrawWidth = g.ScreenWidth - 3;
    // Menu bar, toolbar and borders: what the window holds above and below the view.
    const double chrome = 3.6 * menuBarHeight + 6;
    g.DrawHeight = static_cast<int>(g.ScreenHeight - chrome);

    const float aspect = static_cast<float>(g.DrawHeight) / static_cast<float>(g.DrawWidth);
    // A 1280 × 1024 display with a 20-pixel menu bar gives 1277 × 980, too tall, so the height
    // becomes 843 and ScreenHeight 78 + 843 = 921.
    if (aspect > kMaxDrawAspect) {
        g.DrawHeight = static_cast<int>(std::lround(g.DrawWidth * 0.660137));
        g.ScreenHeight = static_cast<int>(chrome + g.DrawHeight);
    } else if (aspect < kMinDrawAspect) {
        // The factor is about 1 / kMinDrawAspect; a drawing height of 1036 gives a width of 1744
        // and a ScreenWidth of 1747.
        g.DrawWidth = static_cast<int>(std::lround(g.DrawHeight * 1.6831523018875039));
        g.ScreenWidth = g.DrawWidth + 3;
    }
    return g;
}

WindowRect MainWindowRect(const ScreenGeometry& g) {
    return WindowRect{-4, -4, g.ScreenWidth + 8, g.ScreenHeight};
}

bool ScreensMustScroll(const ScreenGeometry& g) {
    return g.ScreenHeight < 744;
}

ScreenSize TallScreenFit(const ScreenGeometry& g) {
    if (!ScreensMustScroll(g)) return {};
    return {g.ScreenWidth, g.ScreenHeight - 4};
}

}  // namespace qv
