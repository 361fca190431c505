/*
 * Checks the screen sizes computed from the full window size and the menu bar height, and the
 * window placement and scrolling derived from them. ComputeScreenGeometry comes first; its result
 * is the input of the other two functions.
 */
#include "model/screen_geometry.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ScreenGeometryTest, DrawingAreaIsHeldWithinTheAspectRange) {
    struct Case {
        int fullWidth, fullHeight, menuBar;
        ScreenGeometry expected;
    };
    const Case cases[] = {
        // 1280 × 1024, taskbar and caption taken off: too tall, the height gives way.
        {1280, 975, 19, {1280, 917, 1277, 843}},  // 74.4 + 843, truncated
        {1280, 1024, 20, {1280, 921, 1277, 843}},
        // 1920 × 1080: too wide, the width gives way.
        {1920, 1018, 20, {1642, 1052, 1639, 974}},
        // Within the range: the plain rules.
        {1280, 844, 20, {1280, 878, 1277, 800}},
        // 1024 × 768 and 800 × 600.
        {1024, 720, 19, {1024, 748, 1021, 674}},
        {800, 551, 19, {800, 583, 797, 508}},
    };
    for (const auto& c : cases) {
        const ScreenGeometry g = ComputeScreenGeometry(c.fullWidth, c.fullHeight, c.menuBar);
        SCOPED_TRACE(testing::Message() << c.fullWidth << " x " << c.fullHeight);
        EXPECT_EQ(g.ScreenWidth, c.expected.ScreenWidth);
        EXPECT_EQ(g.ScreenHeight, c.expected.ScreenHeight);
        EXPECT_EQ(g.DrawWidth, c.expected.DrawWidth);
        EXPECT_EQ(g.DrawHeight, c.expected.DrawHeight);
        // Without the cast the integer division would give 0. The bounds leave little room for the
        // rounding to whole pixels: 843 / 1277 is about 0.6601 and 974 / 1639 about 0.5943.
        const double aspect = static_cast<double>(g.DrawHeight) / g.DrawWidth;
        EXPECT_GT(aspect, 0.5941);
        EXPECT_LT(aspect, 0.6602);
    }
}

TEST(ScreenGeometryTest, TheDefaultIsTheCommonDisplay) {
    // Ties the member defaults of ScreenGeometry to the computation, so a change to either must be
    // matched in the other.
    const ScreenGeometry g = ComputeScreenGeometry(1280, 1024, 20);
    const ScreenGeometry d;
    EXPECT_EQ(g.ScreenWidth, d.ScreenWidth);
    EXPECT_EQ(g.ScreenHeight, d.ScreenHeight);
    EXPECT_EQ(g.DrawWidth, d.DrawWidth);
    EXPECT_EQ(g.DrawHeight, d.DrawHeight);
}

TEST(ScreenGeometryTest, WindowAndScrollingFollowTheGeometry) {
    const ScreenGeometry g = ComputeScreenGeometry(800, 551, 19);
    const WindowRect r = MainWindowRect(g);
    // The window starts 4 pixels outside the screen and is 8 wider than it, 800 + 8 = 808, so it
    // overhangs by 4 on both sides.
    EXPECT_EQ(r.x, -4);
    EXPECT_EQ(r.y, -4);
    EXPECT_EQ(r.width, 808);
    EXPECT_EQ(r.height, 583);
    EXPECT_TRUE(ScreensMustScroll(g));
    EXPECT_FALSE(ScreensMustScroll(ComputeScreenGeometry(1024, 720, 19)));
}

}  // namespace
}  // namespace qv
