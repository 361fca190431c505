/*
 * Lays out made-up histories with LayoutTrendChart and checks the geometry, units, hit test and
 * description texts without drawing anything. Most cases share a year of twelve monthly entries
 * built by AYear, whose known values let positions and labels be worked out by hand.
 */
#include "trend/trend_chart.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace qv {
namespace {

// The first-strokes figure is half the last-strokes one, so a test can tell the two apart. The
// dome figures are left unset.
HistoryEntry Entry(const LocalDateTime& t, float toolpack, int position = 1) {
    HistoryEntry e;
    e.fileName = "BM1 ~" + std::to_string(t.month) + ".dat";
    e.captureTime = UnixSecondsOfLocal(t);
    e.position = position;
    e.figures.toolpackFirst = toolpack * 0.5f;
    e.figures.toolpackLast = toolpack;
    e.figures.drift = 0.1f;
    e.figures.shift = 0.3f;
    e.figures.speedCpm = 250;
    return e;
}

// A year of monthly measurements creeping from 1 to 2.1 thou.
BodymakerHistory AYear() {
    BodymakerHistory h;
    // January is 1.0 and December 1.0 + 0.1 × 11 = 2.1; the gauge position changes from 1 to 2 in
    // July.
    for (int m = 1; m <= 12; ++m)
        h.entries.push_back(Entry({2025, m, 15, 10, 0, 0}, 1.0f + 0.1f * (m - 1), m > 6 ? 2 : 1));
    return h;
}

const Rect kArea{0, 0, 1400, 900};

TEST(TrendChart, PlacesEveryFigureAgainstTimeWithTheAlarmBand) {
    const BodymakerHistory h = AYear();
    const TrendChart chart = LayoutTrendChart(h, kArea, TrendOptions{});
    ASSERT_EQ(chart.rows.size(), static_cast<std::size_t>(kTrendRows));

    const TrendRow& toolpack = chart.rows[kTrendToolpack];
    ASSERT_EQ(toolpack.points.size(), 24u);  // last and first strokes of twelve runs
    // Starting at the left edge makes the first point lie strictly inside the plot too.
    int previousX = toolpack.plot.left;
    for (const TrendPoint& p : toolpack.points) {
        // A run's first and last strokes share one capture time, so only one of the two can be
        // held to a rising x.
        if (p.secondary) continue;
        EXPECT_GT(p.at.x, previousX);
        EXPECT_LT(p.at.x, toolpack.plot.right);
        EXPECT_GE(p.at.y, toolpack.plot.top);
        EXPECT_LE(p.at.y, toolpack.plot.bottom);
        previousX = p.at.x;
    }
    // The creep goes up the plot; the band's top is the 2-thou limit.
    EXPECT_LT(toolpack.points[22].at.y, toolpack.points[0].at.y);
    ASSERT_TRUE(toolpack.bandTop);
    // A value's height is its share of the axis top, rounded to a pixel and measured up from the
    // bottom. With a top of 2.5 and a height of 100, 2 thou would be 80 above the bottom.
    const int y2 = toolpack.plot.bottom -
                   static_cast<int>(2.0f / toolpack.top * toolpack.plot.Height() + 0.5f);
    EXPECT_NEAR(*toolpack.bandTop, y2, 1);
    EXPECT_FALSE(chart.rows[kTrendDrift].bandTop);
    EXPECT_TRUE(chart.rows[kTrendDome].points.empty());  // no doming measured

    // Monthly labels over a year, left to right.
    ASSERT_GE(chart.timeTicks.size(), 6u);
    for (std::size_t i = 1; i < chart.timeTicks.size(); ++i)
        EXPECT_GT(chart.timeTicks[i].pos, chart.timeTicks[i - 1].pos);
    // Only the length is compared, so any three-letter month with a four-digit year passes.
    EXPECT_EQ(chart.timeTicks.front().label.size(), std::string("Mar 2025").size());
}

TEST(TrendChart, MetricShowsMicrometresAndItsLimit) {
    TrendOptions metric;
    metric.metric = true;
    const TrendChart chart = LayoutTrendChart(AYear(), kArea, metric);
    const TrendRow& toolpack = chart.rows[kTrendToolpack];
    EXPECT_EQ(toolpack.unit, "µm");
    // One thou is shown as 25 µm, so the axis must reach at least 52.5. The last point is
    // December's first strokes, half of that: 26.25.
    EXPECT_GE(toolpack.top, 2.1f * 25);
    EXPECT_NEAR(toolpack.points.back().value, 2.1f * 25 * 0.5f, 1e-3);
    EXPECT_EQ(chart.rows[kTrendSpeed].unit, "cpm");
}

TEST(TrendChart, FindsThePointUnderTheMouse) {
    const BodymakerHistory h = AYear();
    const TrendChart chart = LayoutTrendChart(h, kArea, TrendOptions{});
    // The shift row has one point per run, so point 4 belongs to entry 4.
    const TrendPoint target = chart.rows[kTrendShift].points[4];
    // About 3.6 pixels away still counts as a hit, while 30 pixels above does not.
    const auto hit = PointUnder(chart, Point{target.at.x + 2, target.at.y - 3});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entry, 4);
    EXPECT_FALSE(PointUnder(chart, Point{target.at.x, target.at.y - 30}));
}

TEST(TrendChart, DescribesAMeasurementInTheChartsUnits) {
    HistoryEntry e = Entry({2025, 3, 5, 14, 7, 0}, 2.0f);
    e.positionName = "1st IRON";
    e.comments = "after repair";
    const auto lines = DescribeEntry(e, TrendOptions{});
    EXPECT_EQ(lines[0], e.fileName);
    EXPECT_EQ(lines[1], "Captured: 05 Mar 2025 14:07");
    EXPECT_EQ(lines[2], "Gauge position 1: 1st IRON");
    EXPECT_EQ(lines[5], "Misalignment to the Tool-Pack: first 1.0 thou, last 2.0 thou");
    // Figures that are not set are written as a dash, and the line itself stays, so later lines
    // keep their index.
    EXPECT_EQ(lines[8], "Misalignment to the Dome Station: average -, worst stroke -");
    EXPECT_EQ(lines.back(), "Comments: after repair");

    TrendOptions metric;
    metric.metric = true;
    EXPECT_EQ(DescribeEntry(e, metric)[5],
              "Misalignment to the Tool-Pack: first 25 µm, last 50 µm");
}

TEST(TrendChart, AnEmptyHistoryHasNoRows) {
    // No rows at all, unlike a history without doming, whose dome row exists but has no points.
    // Code that indexes rows must check for this first.
    EXPECT_TRUE(LayoutTrendChart(BodymakerHistory{}, kArea, TrendOptions{}).rows.empty());
}

}  // namespace
}  // namespace qv
