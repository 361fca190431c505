// The small drawing routines the graphs share with the dynamic screen.

#include "display/draw_helpers.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/recording_dc.h"

namespace qv {
namespace {

// Picks the shapes of one kind in drawing order. The pointers refer into the dc, so they hold only
// while it lives and nothing more is drawn on it.
std::vector<const RecordedShape*> Of(const RecordingDc& dc, ShapeKind kind) {
    std::vector<const RecordedShape*> found;
    for (const RecordedShape& s : dc.shapes)
        if (s.kind == kind) found.push_back(&s);
    return found;
}

TEST(DrawHelpers, AHighlightedDiskSitsOnAGreyEllipse) {
    RecordingDc dc;
    DrawDisk(dc, ScreenPalette(), 200, 100, 50, true, 4);
    const auto ellipses = Of(dc, ShapeKind::Ellipse);
    // The grey ellipse is recorded first, so the disk is painted over it and only the rim shows.
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0]->brush.color, Rgb(180, 180, 180));
    EXPECT_EQ(ellipses[0]->pen.width, 3);
    // The rim reaches 74 pixels to each side but only 54 up and down, against the disk's radius of
    // 50.
    EXPECT_EQ(ellipses[0]->points[0], (Point{200 - 50 - 24, 100 - 54}));
    EXPECT_EQ(ellipses[0]->points[1], (Point{200 + 50 + 24, 100 + 54}));
    EXPECT_EQ(ellipses[1]->brush.color, Rgb(0, 255, 255));
    EXPECT_EQ(ellipses[1]->pen.width, 2);

    RecordingDc plain;
    DrawDisk(plain, PrintPalette(), 200, 100, 50, false, 4);
    // Without the highlight there is no grey ellipse and the outline is one pixel wide.
    ASSERT_EQ(Of(plain, ShapeKind::Ellipse).size(), 1u);
    EXPECT_EQ(Of(plain, ShapeKind::Ellipse)[0]->pen.width, 1);
    EXPECT_EQ(Of(plain, ShapeKind::Ellipse)[0]->brush.color, Rgb(200, 255, 255));
}

TEST(DrawHelpers, TracesStartWithADotAndTakeTheCycle) {
    std::array<std::array<Alignment, 3>, 2> strokes{};
    strokes[0] = {Alignment{0, 0}, Alignment{5, 0}, Alignment{10, 10}};
    strokes[1] = {Alignment{-5, 0}, Alignment{0, 5}, Alignment{0, 0}};
    RecordingDc dc;
    StrokeCycle colours;
    // The traces must go on from the next colour, red, and not restart the cycle.
    colours.Take();  // a previous plot left the cycle elsewhere
    // The plot is centred on (100, 100), and 150 pixels stand for 10 units. A value of 5 is 75
    // pixels, giving 175, and 10 gives 250. Positive second values go down the screen.
    DrawXYTraces(dc, colours, strokes[0].data(), RoundPlot{100, 100, 150, 10}, 2, 3);
    const auto lines = Of(dc, ShapeKind::Polyline);
    const auto dots = Of(dc, ShapeKind::Ellipse);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->pen.color, Rgb(255, 0, 0));
    EXPECT_EQ(lines[1]->pen.color, Rgb(200, 0, 255));
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{100, 100}, {175, 100}, {250, 250}}));
    EXPECT_EQ(dots[1]->points[0], (Point{25 - 5, 95}));  // radius 5 on a plot over 120
    RecordingDc small;
    // The same cycle is passed on, so the single trace takes the colour after the two above. On
    // 100 pixels -5 lands at 50, and the dot's radius shrinks to 3.
    DrawXYTrace(small, colours, strokes[1].data(), RoundPlot{100, 100, 100, 10}, 3);
    EXPECT_EQ(Of(small, ShapeKind::Ellipse)[0]->points[0], (Point{50 - 3, 97}));
    EXPECT_EQ(Of(small, ShapeKind::Polyline)[0]->pen.color, Rgb(255, 255, 0));
}

TEST(DrawHelpers, ADomeCrossSitsAtTheScaledJump) {
    RecordingDc dc;
    StrokeCycle colours = StrokeCycle::Fixed(Rgb(0, 0, 255));
    // The jump is the first point minus the second, (2, -1), times the factor 2. At 100 pixels for
    // 20 thou it is 20 right and 10 up, so the cross sits at (220, 190).
    DrawDomeCross(dc, colours, {3, 1}, {1, 2}, RoundPlot{200, 200, 100, 20}, 2.0f);  // (4, −2) thou
    const auto lines = Of(dc, ShapeKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{215, 190}, {226, 190}}));
    EXPECT_EQ(lines[1]->points, (std::vector<Point>{{220, 185}, {220, 196}}));
    EXPECT_EQ(lines[1]->pen.color, Rgb(0, 0, 255));
}

TEST(DrawHelpers, ProfilesSpreadTheirPointsAcrossTheGraph) {
    const std::array<Alignment, 5> p = {Alignment{0, 0}, Alignment{1, 1}, Alignment{2, 2},
                                        Alignment{3, 3}, Alignment{4, 4}};
    // The middle of the graph, 100 + 80 / 2 = 140, stands for the value 2, and a span of 8 over 80
    // pixels makes 10 pixels a unit. Five points divide the width of 101 into four steps of 25.25,
    // cut down to whole pixels: 35, 60, 85 and 111.
    const ProfileGraph g{10, 100, 101, 80, 2.0f, 8.0f};
    RecordingDc down, up;
    StrokeCycle a, b;
    DrawProfileDown(down, a, p.data(), g, 1, 5);
    DrawProfileUp(up, b, p.data(), g, 1, 5);
    EXPECT_EQ(Of(down, ShapeKind::Polyline)[0]->points,
              (std::vector<Point>{{10, 120}, {35, 130}, {60, 140}, {85, 150}, {111, 160}}));
    // Upwards is the mirror image about 140, so the value 0 moves from 120 to 160 while the
    // horizontal places stay.
    EXPECT_EQ(Of(up, ShapeKind::Polyline)[0]->points,
              (std::vector<Point>{{10, 160}, {35, 150}, {60, 140}, {85, 130}, {111, 120}}));
}

TEST(DrawHelpers, DirectionArrowsPointAlongTheFigure) {
    RecordingDc none;
    // So small a movement has no useful direction, and nothing at all is drawn.
    DrawDirectionArrow(none, Rgb(0, 0, 255), 100, 50, 0.03f, 0.03f);
    EXPECT_TRUE(none.shapes.empty());
    RecordingDc right;
    DrawDirectionArrow(right, Rgb(0, 0, 255), 100, 50, 2.0f, 0.0f);
    const auto lines = Of(right, ShapeKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    // The shaft is 14 pixels long with its middle at (100, 55), five below the given point.
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{93, 55}, {107, 55}}));
    // The head's two strokes from the tip back 5.6 and out 2.8 pixels each side.
    EXPECT_EQ(lines[1]->points, (std::vector<Point>{{107, 55}, {101, 58}}));
    // The tip at 107 less 5.6 is 101.4, and 55 plus or minus 2.8 is 57.8 and 52.2; rounding gives
    // 101, 58 and 52.
    EXPECT_EQ(lines[2]->points, (std::vector<Point>{{107, 55}, {101, 52}}));
    RecordingDc down;
    DrawDirectionArrow(down, Rgb(0, 0, 255), 100, 50, 0.0f, 1.0f);
    // Half the movement gives the same 14 pixels about the same middle, so the arrow shows
    // direction and not size.
    EXPECT_EQ(Of(down, ShapeKind::Line)[0]->points, (std::vector<Point>{{100, 48}, {100, 62}}));
}

}  // namespace
}  // namespace qv
