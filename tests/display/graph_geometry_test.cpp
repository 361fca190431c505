// The pure geometry of the graphs: round-plot scales and rings, profile
// scales and value labels, crank-angle ticks and markers, the layout, fonts
// and the marker tooltip.

#include <gtest/gtest.h>

#include <vector>

#include "display/crank_axis.h"
#include "display/marker_tooltip.h"
#include "display/profile_scale.h"
#include "display/round_plot.h"
#include "display/view_layout.h"
#include "display/view_paint.h"

namespace qv {
namespace {

// A point's distance from the centre decides, not its larger coordinate: {-6, 8} lies exactly 10
// out and still fits 10. Past the last scale the answer stays 40, though {30, 30} lies 42.4 out.
TEST(RoundPlotScale, GrowsTo20Or40ByTheLargestPoint) {
    struct Case {
        std::vector<Alignment> points;
        int start, expected;
    } cases[] = {
        {{{3, 4}, {-6, 8}, {9.9f, 0}}, 10, 10},  // all within 10 thou
        {{{0, 15}}, 10, 20},                     // one at 15
        {{{-25, 0}}, 10, 40},                    // one at 25
        {{{20, 0}}, 10, 20},                     // exactly 20 is not beyond 20
        {{{0, 12}, {0, 15}}, 10, 20},            // 12 makes 20; 15 fits 20
        {{{0, 21}}, 20, 40},
        {{{0, 19}}, 20, 20},
        {{{30, 30}}, 40, 40},  // 40 is the largest scale
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitsCircle(c.points.data(), static_cast<int>(c.points.size()), c.start),
                  c.expected)
            << c.points.back()[0] << "," << c.points.back()[1];
}

TEST(RoundPlotScale, ACrossMustStayInsideByItsArms) {
    // domeScale² × |a − b|² against 0.9264 × S²
    EXPECT_EQ(CrossFits({5, 0}, {0, 0}, 2.0f, 20), 20);     // 100 ≤ 370.6
    // Drawn at 2 × 9.7 = 19.4 thou the centre of the cross would still lie inside 20, but the
    // limit is √0.9264 × 20 = 19.25, which leaves room for the arms.
    EXPECT_EQ(CrossFits({9.7f, 0}, {0, 0}, 2.0f, 20), 40);  // 376 > 370.6
    EXPECT_EQ(CrossFits({3, 1}, {1, 1}, 4.5f, 10), 10);     // 81 ≤ 92.64
    // The vector is the difference of both arguments, here {2, 2}: 16 × 8 = 128.
    EXPECT_EQ(CrossFits({1, 1}, {-1, -1}, 4.0f, 10), 20);   // 128 > 92.64, below 370.6
    // One call may pass over a scale: 400 fails at 10 (92.64) and again at 20 (370.6), so the
    // answer goes straight from 10 to 40.
    EXPECT_EQ(CrossFits({5, 0}, {0, 0}, 4.0f, 10), 40);     // 400 > 370.6
}

// Steps are in thou for both units, and a metric label is 25 times its ring. Each step divides its
// scale, so the last ring falls on the rim: 40 / 8 gives five metric rings, the last labelled
// 1000.
TEST(RoundPlotScale, RingsAndLabelsFollowTheScale) {
    struct Case {
        int scale;
        bool metric;
        int step;
        std::vector<int> labels;
        const char* unit;
    } cases[] = {
        {10, false, 2, {2, 4, 6, 8, 10}, "thou"},
        {10, true, 2, {50, 100, 150, 200, 250}, "µm"},
        {20, false, 5, {5, 10, 15, 20}, "thou"},
        {20, true, 4, {100, 200, 300, 400, 500}, "µm"},
        {40, false, 10, {10, 20, 30, 40}, "thou"},
        {40, true, 8, {200, 400, 600, 800, 1000}, "µm (1mm)"},
    };
    for (const Case& c : cases) {
        const RingScale r = RingScaleFor(c.scale, c.metric);
        EXPECT_EQ(r.step, c.step);
        EXPECT_EQ(r.unit, c.unit);
        std::vector<int> labels;
        // Walks the rings outwards from the first step, as k in thou; only the label is converted,
        // never the ring's place.
        for (int k = r.step; k <= c.scale; k += r.step)
            labels.push_back(RingLabelValue(k, c.metric));
        EXPECT_EQ(labels, c.labels) << c.scale << (c.metric ? " metric" : " imperial");
    }
}

TEST(RoundPlotScale, PositiveVerticalIsDrawnDownwards) {
    const RoundPlot plot{100, 200, 150, 10};
    // 150 pixels for 10 thou is 15 pixels a thou: x = 100 + 2 × 15, y = 200 + 4 × 15.
    EXPECT_EQ(PlotPoint(plot, {2, 4}), (Point{130, 260}));
    EXPECT_EQ(PlotPoint(plot, {-10, -10}), (Point{-50, 50}));
}

// Each element gets its own centre, but both share one range, taken from the wider span. Element 0
// spans -6.3 to 7, which is 13.3; element 1 spans only the band's 12.6. The factor 1.05 leaves a
// margin round the wider one.
TEST(ProfileScaleTest, SpansBothElementsWithTheAlarmBand) {
    ProfileExtent e;
    const std::vector<Alignment> points = {{1, -2}, {7, 3}};
    e.Add(points.data(), 2);
    e.AddBand(6.0f);  // ±6.3 in both elements
    const ProfileScale s = e.Scale(kProfileMinimumRange);
    EXPECT_FLOAT_EQ(s.centre[0], (7.0f - 6.3f) / 2);
    EXPECT_FLOAT_EQ(s.centre[1], 0.0f);
    EXPECT_FLOAT_EQ(s.range, 1.05f * 13.3f);

    // A single point has no span, so the minimum passed in becomes the range. For doming that
    // minimum changes at 100: 12.2 below it, 20.4 from it on.
    ProfileExtent flat;
    flat.Add(points.data(), 1);
    EXPECT_FLOAT_EQ(flat.Scale(kProfileMinimumRange).range, 12.2f);
    EXPECT_FLOAT_EQ(flat.Scale(DomingMinimumRange(100.0f)).range, 20.4f);
    EXPECT_FLOAT_EQ(DomingMinimumRange(99.9f), 12.2f);
}

TEST(ProfileScaleTest, UpperRowDrawsPositiveDownwardsLowerRowUpwards) {
    // The centre value 1.0 lies at half height, 100 + 45. A value of 6.0 is half the range of 10
    // above it, so it reaches the bottom edge in the upper row and the top edge in the lower one.
    const ProfileGraph g{10, 100, 200, 90, 1.0f, 10.0f};
    EXPECT_EQ(ProfileY(g, 1.0f, true), 145);
    EXPECT_EQ(ProfileY(g, 6.0f, true), 190);
    EXPECT_EQ(ProfileY(g, 6.0f, false), 100);
}

// A threshold belongs to the coarser step: 5.9 still gives 1, 6.0 gives 2. The two units part
// between 12 and 30, where metric takes 4 and then 10 while imperial stays at 5.
TEST(ProfileScaleTest, LabelStepsByRange) {
    struct Case {
        float range;
        int imperial, metric;
    } cases[] = {{5.9f, 1, 1},  {6.0f, 2, 2},   {11.9f, 2, 2},  {12.0f, 5, 4},
                 {23.9f, 5, 4}, {24.0f, 5, 10}, {29.9f, 5, 10}, {30.0f, 10, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(ValueLabelStep(c.range, false), c.imperial) << c.range;
        EXPECT_EQ(ValueLabelStep(c.range, true), c.metric) << c.range;
    }
    const ProfileGraph g{0, 0, 100, 90, 1.5f, 12.8f};  // −4.9 … 7.9
    // Labels are multiples of the step inside the window, not steps counted from its edge: -5
    // falls just below -4.9 and is left out.
    EXPECT_EQ(ValueAxisValues(g, 5), (std::vector<int>{0, 5}));
    EXPECT_EQ(ValueAxisValues(g, 2), (std::vector<int>{-4, -2, 0, 2, 4, 6}));
}

// The arguments are the step, the range, the row's height in pixels and the least distance between
// labels. The distance is step / range × height, so 10 / 80 × 112 = 14 is under 16 and the step
// grows to 20, which gives 28.
TEST(ProfileScaleTest, WideRangesSpreadTheirLabels) {
    EXPECT_EQ(ReadableLabelStep(10, 29.0f, 112, 16), 10);  // 38 pixels apart
    EXPECT_EQ(ReadableLabelStep(10, 80.0f, 112, 16), 20);  // 14 pixels would overlap
    // 4 gives 4.5 pixels and 8 gives 9, both too close; 20 gives 22.4 and is still a multiple of
    // 4.
    EXPECT_EQ(ReadableLabelStep(4, 100.0f, 112, 16), 20);  // metric steps stay multiples
    EXPECT_EQ(ReadableLabelStep(10, 1.0e4f, 112, 16), 1000);
}

// The split display keeps a finer step up to wider spans, as its columns are wider: 390 pixels
// against 290 in the layout test below. Each threshold belongs to the coarser step, so 7 already
// gives 5 on the primary display.
TEST(CrankAxisTest, MajorStepsBySpanAndDisplay) {
    struct Case {
        float span;
        int primary, split;
    } cases[] = {{6.9f, 1, 1},  {7, 5, 1},     {9.9f, 5, 1}, {10, 5, 5},
                 {34.9f, 5, 5}, {35, 10, 5},   {47, 10, 10}, {70, 20, 10},
                 {94, 20, 20},  {140, 50, 20}, {188, 50, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(CrankMajorStep(c.span, false), c.primary) << c.span;
        EXPECT_EQ(CrankMajorStep(c.span, true), c.split) << c.span;
    }
}

// Multiples of the major step are major. The minor spacing depends on that step: every degree for
// 5, every second for 10, every fifth for 20 and every tenth for 50.
TEST(CrankAxisTest, MinorTicksByStep) {
    EXPECT_EQ(CrankTickAt(115, 5), CrankTick::Major);
    EXPECT_EQ(CrankTickAt(113, 5), CrankTick::Minor);
    EXPECT_EQ(CrankTickAt(112, 10), CrankTick::Minor);
    EXPECT_EQ(CrankTickAt(113, 10), CrankTick::None);
    EXPECT_EQ(CrankTickAt(125, 20), CrankTick::Minor);
    EXPECT_EQ(CrankTickAt(124, 20), CrankTick::None);
    EXPECT_EQ(CrankTickAt(130, 50), CrankTick::Minor);
    EXPECT_EQ(CrankTickAt(135, 50), CrankTick::None);
    EXPECT_EQ(CrankTickAt(150, 50), CrankTick::Major);
}

TEST(CrankAxisTest, PlansTicksFromTheFirstWholeAngleAfterTheStart) {
    // 110 … 150 over 400 pixels: T = 10, minor ticks on even angles.
    const auto items = PlanCrankAxis(110.0f, 150.0f, 100, 400, false, {});
    // Stops here on an empty plan, since front() and back() below need an item.
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().angle, 112);  // 111 is odd, 110 is the start itself
    // 40 degrees over 400 pixels is 10 pixels a degree: 100 + 2 × 10.
    EXPECT_EQ(items.front().x, 120);
    EXPECT_EQ(items.back().angle, 148);  // 150 is not below the end
    int majors = 0;
    for (const auto& i : items) majors += i.tick == CrankTick::Major;
    EXPECT_EQ(majors, 3);  // 120, 130, 140
    // A window without width has no pixels per degree, so the plan must come back empty instead of
    // dividing by zero.
    EXPECT_TRUE(PlanCrankAxis(150.0f, 150.0f, 0, 100, false, {}).empty());
}

TEST(CrankAxisTest, DrawsMarkersInsideTheWindowOnce) {
    const std::vector<std::int16_t> markers = {100, 110, 125, 125, 133, 160};
    // Collects positions in the marker list, not angles: 2 and 4 stand for 125 and 133. Items that
    // are plain ticks carry a negative marker.
    std::vector<int> drawn;
    for (const auto& i : PlanCrankAxis(110.0f, 150.0f, 0, 400, false, markers))
        if (i.marker >= 0) drawn.push_back(i.marker);
    // 100 and 110 are not beyond the start; the second 125 is passed; 160 is beyond the end.
    EXPECT_EQ(drawn, (std::vector<int>{2, 4}));
}

// 120 lies behind 140, which is already drawn, so it is passed over. The walk must then go on to
// 145; waiting for 120 to come up would lose every later marker.
TEST(CrankAxisTest, AMarkerOutOfOrderDoesNotHideTheRest) {
    const std::vector<std::int16_t> markers = {140, 120, 145};
    std::vector<int> drawn;
    for (const auto& i : PlanCrankAxis(110.0f, 150.0f, 0, 400, false, markers))
        if (i.marker >= 0) drawn.push_back(i.marker);
    EXPECT_EQ(drawn, (std::vector<int>{0, 2}));
}

TEST(ViewLayoutTest, PrimaryPositionsAreTruncatedFractions) {
    // The drawing area of a 1280 × 1024 display.
    const ViewLayout l = PrimaryLayout(1277, 843);
    EXPECT_EQ(l.plots[kForwardPart].cx, 353);
    EXPECT_EQ(l.plots[kDomingPart].cx, 719);
    EXPECT_EQ(l.plots[kReturnPart].cx, 1084);
    EXPECT_EQ(l.plots[kForwardPart].cy, 285);
    EXPECT_EQ(l.plots[kForwardPart].radius, 150);
    // The column is centred under its plot: 575 + 290 / 2 = 720, within a pixel of the plot's 719
    // after truncation.
    EXPECT_EQ(l.columns[kDomingPart].left, 575);
    EXPECT_EQ(l.columns[kDomingPart].width, 290);
    EXPECT_EQ(l.upper.bottom, 565);
    EXPECT_EQ(l.upper.top, 565 - 112);
    EXPECT_EQ(l.lower.bottom, 695);
    EXPECT_EQ(l.stripTop, 729);
    const ViewLayout s = SplitHalfLayout(1277, 843);
    EXPECT_EQ(s.plots[kDomingPart].cx, 404);
    EXPECT_EQ(s.columns[kReturnPart].width, 390);
    EXPECT_EQ(s.stripTop, 728);
}

// The rows stand on both sides of each change. The two fonts do not grow together: from 620 to 689
// only the label font is larger.
TEST(ViewPaintTest, FontHeightsByDrawingHeight) {
    struct Case {
        int h, label, small;
    } cases[] = {{528, 13, 13}, {529, 14, 14}, {619, 14, 14},  {620, 16, 14}, {689, 16, 14},
                 {690, 16, 15}, {729, 16, 15}, {730, 18, 15},  {749, 18, 15}, {750, 18, 16},
                 {899, 18, 16}, {900, 20, 18}, {1099, 20, 18}, {1100, 24, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(LabelFontHeight(c.h), c.label) << c.h;
        EXPECT_EQ(SmallFontHeight(c.h), c.small) << c.h;
    }
}

TEST(MarkerTooltipTest, FindsTheLineWithinTwoPixelsInsideItsRows) {
    const std::vector<DrawnMarker> markers = {{300, 0, 1, {362, 466}, {450, 560}},
                                              {500, 1, 0, {362, 466}, {450, 560}}};
    // The line is at 300, so 302 is the last column that hits. Index 0 is a real hit, which a
    // caller must tell apart from no hit.
    EXPECT_EQ(MarkerUnderMouse(markers, {302, 400}), 0u);
    EXPECT_EQ(MarkerUnderMouse(markers, {498, 500}), 1u);
    EXPECT_FALSE(MarkerUnderMouse(markers, {303, 400}));
    EXPECT_FALSE(MarkerUnderMouse(markers, {300, 458}));  // between the rows
    // The rows are open intervals: 362 is the upper row's own top and does not count.
    EXPECT_FALSE(MarkerUnderMouse(markers, {300, 362}));  // on the edge
}

TEST(MarkerTooltipTest, TheBoxNeverPassesTheRightEdge) {
    const int limit = TooltipRightLimit(1022);
    EXPECT_LE(limit, 1020);
    // The box is the text's width plus 7, 18 high and 20 below the mouse. Starting at 1000 it
    // would end at 1127, so it is moved left until its right side meets the limit.
    const Rect near = TooltipBox({1000, 400}, 120, limit);
    EXPECT_EQ(near.right, limit);
    EXPECT_EQ(near.Width(), 127);
    EXPECT_EQ(near.top, 420);
    EXPECT_EQ(near.Height(), 18);
    const Rect clear = TooltipBox({100, 400}, 50, limit);
    EXPECT_EQ(clear.left, 100);
    // 60 steps of 17 end exactly on 1020, so the mouse on the edge itself is covered too.
    for (int x = 0; x <= 1020; x += 17)
        EXPECT_LE(TooltipBox({x, 300}, 200, TooltipRightLimit(1020)).right, 1020);
}

}  // namespace
}  // namespace qv
