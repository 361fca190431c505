// The live mark on the 10-thou target: where the cross and the rim arrow lie
// and when each is redrawn.

#include "display/plot_mark.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

constexpr Point kCentre{200, 200};
constexpr int kRadius = 150;

TEST(PlotMarkTest, CrossInsideTheRimArrowOutside) {
    struct Case {
        double h, v;
        bool arrow;
        Point at;
    };
    const Case cases[] = {
        {0, 9.5, false, {200, 200 - 143}},  // 90.25 < 91.12: still a cross
        {0, 9.6, true, {}},
        {-2.0, 0, false, {170, 200}},
        {0, 2.0, false, {200, 170}},
        {12, 0, true, {}},
    };
    for (const Case& c : cases) {
        const PlotMark m = PlotMarkFor(c.h, c.v, kCentre, kRadius, kStaticMarkStyle);
        EXPECT_EQ(m.arrow, c.arrow) << c.h << ", " << c.v;
        if (!c.arrow) {
            EXPECT_EQ(m.at, c.at) << c.h << ", " << c.v;
        }
    }

    // 9.6 thou up: the shaft from 0.984 (R − 32) to 0.984 R above the centre,
    // the head's corners 8 pixels either side at 0.984 (R − 16).
    const PlotMark up = PlotMarkFor(0, 9.6, kCentre, kRadius, kStaticMarkStyle);
    EXPECT_EQ(up.shaftFrom, (Point{200, 200 - 116}));
    EXPECT_EQ(up.shaftTo, (Point{200, 200 - 148}));
    EXPECT_EQ(up.head[0], up.shaftTo);
    EXPECT_EQ(up.head[1].y, 200 - 132);
    EXPECT_EQ(up.head[2].y, 200 - 132);
    EXPECT_EQ(std::abs(up.head[1].x - up.head[2].x), 16);

    // 12 thou right points at the operator side; the calibration arrow is
    // shorter with a narrower head.
    const PlotMark right = PlotMarkFor(12, 0, kCentre, kRadius, kCalibrationMarkStyle);
    EXPECT_EQ(right.shaftFrom, (Point{200 + 124, 200}));
    EXPECT_EQ(right.shaftTo, (Point{200 + 148, 200}));
    EXPECT_EQ(std::abs(right.head[1].y - right.head[2].y), 12);

    // The viewer turns to the arrow only from 10 thou.
    EXPECT_FALSE(PlotMarkFor(0, 9.6, kCentre, kRadius, kStaticMarkStyle, 100.0).arrow);
}

TEST(PlotMarkTest, RedrawThresholds) {
    struct Step {
        double h, v;
        bool redraw;
    };
    // Static style: a cross moves by more than 0.05 thou, an arrow turns by
    // more than 0.005 rad; a wrap of 6.278 rad or more is no turn.
    const Step steps[] = {
        {1.0, 1.0, true},                                // first reading
        {1.04, 1.0, false},                              // within 0.05
        {1.0, 0.94, true},                               // 0.06 on the vertical
        {0.0, 12.0, true},                               // cross → arrow
        {0.05, 12.0, false},                             // 0.0042 rad
        {0.07, 12.0, true},                              // 0.0058 rad from the arrow last drawn
        {0.07, 12.5, false},                             // longer, same direction
        {-12.0, -0.0005, true}, {-12.0, 0.0005, false},  // −π to +π: a wrap of 6.283 rad
        {1.0, 1.0, true},                                // arrow → cross
    };
    PlotMarkTracker tracker(kStaticMarkStyle);
    for (const Step& s : steps) EXPECT_EQ(tracker.Update(s.h, s.v), s.redraw) << s.h << ", " << s.v;
    EXPECT_EQ(tracker.LastH(), 1.0);

    // The calibration style needs more than 0.06 thou.
    PlotMarkTracker calibration(kCalibrationMarkStyle);
    EXPECT_TRUE(calibration.Update(1.0, 1.0));
    EXPECT_FALSE(calibration.Update(1.055, 1.0));
    EXPECT_TRUE(calibration.Update(1.065, 1.0));

    // After the mark was erased the same point is drawn again.
    tracker.Reset();
    EXPECT_EQ(tracker.LastH(), 100.0);
    EXPECT_TRUE(tracker.Update(1.0, 1.0));
}

// A reading lost redraws the plot once, to take the mark away; the next
// reading is drawn wherever it lies.
TEST(PlotMarkTest, LiveMarkGoesWithTheReading) {
    LivePlotMark mark(kStaticMarkStyle);
    EXPECT_TRUE(mark.Update(false, 1.0, 1.0));
    EXPECT_FALSE(mark.Update(false, 1.01, 1.0));
    EXPECT_TRUE(mark.Shown());
    EXPECT_TRUE(mark.Update(true, 0.0, 0.0));
    EXPECT_FALSE(mark.Shown());
    EXPECT_FALSE(mark.Update(true, 0.0, 0.0));
    EXPECT_TRUE(mark.Update(false, 1.0, 1.0));
    mark.Clear();
    EXPECT_FALSE(mark.Shown());
    EXPECT_TRUE(mark.Update(false, 1.0, 1.0));
}

}  // namespace
}  // namespace qv
