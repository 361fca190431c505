/*
 * Checks the calculations behind the live measuring screen: the target's scale, the placing of its
 * parts, its texts and the handling of successive traces. Most tests pass plain numbers to a
 * function and compare what it returns, with no window or drawing surface involved. The trace test
 * differs, since LiveTraces remembers its radius and how many traces are drawn. Its calls form a
 * sequence in which each result depends on those before, so they cannot be reordered.
 */
#include "dynamic/dynamic_screen_layout.h"

#include <gtest/gtest.h>

#include "dynamic/live_traces.h"

namespace qv {
namespace {

// `secondPenRings` lists the radii, in thou, of the rings marked for the second pen; empty means
// that no ring is.
struct ScaleCase {
    int radius;
    bool metric;
    std::vector<std::string> labels;
    std::vector<float> secondPenRings;
};

// Rings stand every 2 thou and stop short of the radius, which is why there are radius / 2 − 1:
// four at 10, nine at 20. Metric labels count 25 µm to the thou, so 10 thou reads 250 µm, while
// positions stay in thou.
TEST(DynamicTargetScale, RingsAndLabelsByRadiusAndUnits) {
    const std::vector<ScaleCase> cases = {
        {10, false, {"2", "4", "6", "8", "10 thou"}, {4, 8}},
        {20, false, {"4", "8", "12", "16", "20 thou"}, {}},
        {10, true, {"50", "100", "150", "200", "250 µm"}, {}},
        {20, true, {"100", "200", "300", "400", "500 µm"}, {}},
    };
    for (const ScaleCase& c : cases) {
        const TargetScale s = DynamicTargetScale(c.radius, c.metric, 2.0f);
        std::vector<std::string> labels;
        for (const TargetLabel& l : s.labels) labels.push_back(l.text);
        EXPECT_EQ(labels, c.labels) << c.radius << (c.metric ? " metric" : " imperial");
        EXPECT_TRUE(s.labels.back().last);
        EXPECT_FLOAT_EQ(s.labels.back().thou, static_cast<float>(c.radius));
        // Rings every 2 thou inside the radius (0.2 … 0.8 of it in metric at 10).
        ASSERT_EQ(s.rings.size(), static_cast<std::size_t>(c.radius / 2 - 1));
        std::vector<float> second;
        for (std::size_t i = 0; i < s.rings.size(); ++i) {
            EXPECT_FLOAT_EQ(s.rings[i].thou, 2.0f * static_cast<float>(i + 1));
            if (s.rings[i].secondPen) second.push_back(s.rings[i].thou);
        }
        EXPECT_EQ(second, c.secondPenRings);
    }
}

// The alarm circle is the smaller of limit and radius, so that it stays on the target: a limit of
// 12.5 is drawn at 10 on the small scale and at its true size on the large one.
TEST(DynamicTargetScale, AlarmCircleAtTheLimitOrTheFullRadius) {
    EXPECT_FLOAT_EQ(DynamicTargetScale(10, false, 2.0f).alarmThou, 2.0f);
    EXPECT_FLOAT_EQ(DynamicTargetScale(10, false, 12.5f).alarmThou, 10.0f);
    EXPECT_FLOAT_EQ(DynamicTargetScale(20, false, 12.5f).alarmThou, 12.5f);
    EXPECT_FLOAT_EQ(DynamicTargetScale(20, true, 20.0f).alarmThou, 20.0f);
}

// Positions follow from the line height and window size with fractions cut off: 0.069 × 1279 =
// 88.25 gives 88. The stop button keeps a fixed size, 180 by 50.
TEST(DynamicScreenLayout, ProportionsOfTheWindow) {
    const DynamicLayout l = ComputeDynamicLayout(1279, 836);
    const int lh = l.lineHeight;
    EXPECT_EQ(l.row1, lh * 6 / 16);
    EXPECT_EQ(l.row2, lh * 26 / 16);
    EXPECT_EQ(l.leftColumn, 88);    // 0.069 × 1279
    EXPECT_EQ(l.rightColumn, 927);  // 0.725 × 1279
    EXPECT_EQ(l.headerLine, 3 * lh);
    EXPECT_EQ(l.stopButton, (Rect{155 - 90, 5 * lh, 155 + 90, 5 * lh + 50}));
    EXPECT_EQ(l.autoStopY, 5 * lh + 60);
    // The target is a square between the header and the explanation, centred.
    EXPECT_EQ(l.target.Width(), l.target.Height());
    // An odd leftover pixel goes to the right. A target 600 wide leaves 679, so it spans 339 to
    // 939 and the sum is 1278.
    EXPECT_EQ(l.target.left + l.target.right, 1279 - (1279 - l.target.Width()) % 2);
    EXPECT_GT(l.target.top, l.noteY);
    EXPECT_LT(l.target.bottom, l.explanationY);
    EXPECT_LT(l.leftSideX, l.target.left + l.target.Width() / 2 - l.targetRadius);
    EXPECT_GT(l.stopButton.right, 0);

    // The resulting rectangle measures 1279 by 836, the size given to the layout above.
    EXPECT_EQ(DynamicScreenRect(Rect{0, 60, 1277, 903}), (Rect{0, 60, 1279, 896}));
}

// Durations are in milliseconds and cut to whole seconds, so 59,999 shows 0:59. Seconds keep two
// digits: 605 s is 10 × 60 + 5, shown as 10:05.
TEST(DynamicScreenTexts, NotesAndLabelsBySetting) {
    EXPECT_EQ(LowSpeedNote(1, 1), "");
    EXPECT_EQ(LowSpeedNote(0, 1), "Low Speed Measurement Option");
    EXPECT_EQ(LowSpeedNote(0, 0), "Low Speed (60 - 160 CPM) Measurement Option");
    EXPECT_STREQ(SideLabelsFor(0).left, "Trimmer");
    EXPECT_STREQ(SideLabelsFor(0).right, "Operator");
    EXPECT_STREQ(SideLabelsFor(3).left, "Left");
    EXPECT_STREQ(SideLabelsFor(3).right, "Right");
    EXPECT_TRUE(AutoStopLines(0, 30).empty());
    EXPECT_EQ(AutoStopLines(1, 45),
              (std::vector<std::string>{"Autostop in 45 seconds", "after 1st stroke"}));
    EXPECT_EQ(FormatRunDuration(0), "0:00");
    EXPECT_EQ(FormatRunDuration(59'999), "0:59");
    EXPECT_EQ(FormatRunDuration(605'000), "10:05");
}

// A straight trace from the centre to `reach` on the horizontal element. Its last point is the
// farthest, so `reach` alone decides which radius the trace needs.
std::array<Alignment, kStrokePoints> Trace(float reach) {
    std::array<Alignment, kStrokePoints> t{};
    for (int i = 0; i < kStrokePoints; ++i)
        t[static_cast<std::size_t>(i)] = {reach * i / (kStrokePoints - 1), 0.0f};
    return t;
}

// Place returns 0 when the trace can be added to the target as it stands, and otherwise the radius
// with which the target must be drawn afresh first.
TEST(LiveTraces, ScaleSwitchAndClearing) {
    LiveTraces traces;
    const auto small = Trace(3.0f), wide = Trace(15.0f), huge = Trace(30.0f);
    // A first trace reaching 15 thou switches to radius 20 before it is drawn.
    EXPECT_EQ(traces.Place(wide.data(), kStrokePoints), 20);
    EXPECT_EQ(traces.DisplayScale(), 20);
    EXPECT_EQ(traces.Drawn(), 1);
    // Nine more fit; the eleventh clears the target first.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(traces.Place(small.data(), kStrokePoints), 0) << i;
    EXPECT_EQ(traces.Drawn(), 10);
    // Clearing does not shrink the scale: this trace reaches 3 thou and would fit a radius of 10,
    // but 20 is kept.
    EXPECT_EQ(traces.Place(small.data(), kStrokePoints), 20);
    EXPECT_EQ(traces.Drawn(), 1);
    // Beyond 20 the radius stays 20, and the target is cleared for the trace.
    EXPECT_EQ(traces.Place(small.data(), kStrokePoints), 0);
    EXPECT_EQ(traces.Place(huge.data(), kStrokePoints), 20);
    EXPECT_EQ(traces.DisplayScale(), 20);
    EXPECT_EQ(traces.Drawn(), 1);

    // A new object starts at radius 10, so a small first trace needs no redraw.
    LiveTraces fresh;
    EXPECT_EQ(fresh.Place(small.data(), kStrokePoints), 0);
    EXPECT_EQ(fresh.DisplayScale(), 10);
}

}  // namespace
}  // namespace qv
