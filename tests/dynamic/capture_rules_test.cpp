// The arithmetic rules of the capture: window fractions from set-up angles,
// the doming override, PC card trigger positions and position recognition.

#include <gtest/gtest.h>

#include "dynamic/capture_loop.h"
#include "dynamic/position_recognition.h"
#include "dynamic/trigger_position.h"
#include "dynamic/window_fractions.h"

namespace qv {
namespace {

// Arguments run in the order zone, forward, return, doming, doming flag. They are plain ints so
// that a test can write angles as literals; the casts to 16 bits happen here. Fields not set here
// keep the defaults of GaugePosition.
GaugePosition Position(int from, int to, int fs, int fe, int rs, int re, int ds, int de,
                       int doming) {
    GaugePosition p;
    p.ZoneFrom = static_cast<std::int16_t>(from);
    p.ZoneTo = static_cast<std::int16_t>(to);
    p.ForwardStart = static_cast<std::int16_t>(fs);
    p.ForwardEnd = static_cast<std::int16_t>(fe);
    p.ReturnStart = static_cast<std::int16_t>(rs);
    p.ReturnEnd = static_cast<std::int16_t>(re);
    p.DomingStart = static_cast<std::int16_t>(ds);
    p.DomingEnd = static_cast<std::int16_t>(de);
    p.DomingEnabled = static_cast<std::int16_t>(doming);
    return p;
}

// A fraction is (angle − ZoneFrom) / (ZoneTo − ZoneFrom). With the zone 70…290 a forward start of
// 79 gives (79 − 70) / 220 = 9/220.
TEST(ManualFractions, SetUpAnglesOverTheZone) {
    WindowFractions f{};
    ManualFractions(Position(70, 290, 79, 103, 265, 289, 124, 244, 1), f);
    EXPECT_FLOAT_EQ(f[kForwardStart], 9.0f / 220);
    EXPECT_FLOAT_EQ(f[kForwardEnd], 33.0f / 220);
    EXPECT_FLOAT_EQ(f[kReturnStart], 195.0f / 220);
    EXPECT_FLOAT_EQ(f[kReturnEnd], 219.0f / 220);
    EXPECT_FLOAT_EQ(f[kDomingStart], 54.0f / 220);
    EXPECT_FLOAT_EQ(f[kDomingEnd], 174.0f / 220);

    WindowFractions g{};
    // A marker value: the position's own 160 would give (160 − 107) / 146, about 0.36, so a write
    // made despite the cleared doming flag would show.
    g[kDomingStart] = 0.5f;
    ManualFractions(Position(107, 253, 116, 139, 229, 252, 160, 208, 0), g);
    EXPECT_FLOAT_EQ(g[kForwardStart], 9.0f / 146);
    EXPECT_FLOAT_EQ(g[kDomingStart], 0.5f) << "doming untouched when the position has none";
}

// The product is cut down rather than rounded to the nearest: 0.5 × 2202 = 1101 gives 1100, and
// 9/220 × 2200 = 90 gives 88.
TEST(WindowOffset, WholeScansTowardTheEntry) {
    EXPECT_EQ(WindowOffset(9.0f / 220, 2200), 88);
    EXPECT_EQ(WindowOffset(0.5f, 2202), 1100);
    EXPECT_EQ(WindowOffset(0.0f, 2202), 0);
}

// The zone comes from Positions[1]. The flag tells whether the fractions already hold a doming
// window: without one the window is imposed, with one the earlier start and the later end win.
TEST(DomingOverride, ImposedOrMergedWindow) {
    SetupFile setup;
    setup.Positions[1].ZoneFrom = 107;
    setup.Positions[1].ZoneTo = 253;
    setup.BeforeDomerAngle = 164;
    setup.InDomerAngle = 181;
    const float start = (164.0f - 107 - 1) / 146;  // 56/146
    const float end = (181.0f - 107 + 15) / 146;   // 89/146

    WindowFractions none{};
    none[kForwardEnd] = 0.2f;
    none[kReturnStart] = 0.8f;
    ApplyDomingOverride(setup, false, none);
    EXPECT_FLOAT_EQ(none[kDomingStart], start);
    // The mirrored start decides here: 1 − 56/146 is about 0.616, just past 89/146, about 0.610.
    EXPECT_FLOAT_EQ(none[kDomingEnd], std::max(1.0f - start, end));

    WindowFractions found = none;
    found[kDomingStart] = 0.3f;
    found[kDomingEnd] = 0.65f;
    // 0.3 lies before the imposed 0.384 and stays. The end is the largest of 0.65, 0.610 and the
    // mirror 1 − 0.3.
    ApplyDomingOverride(setup, true, found);
    EXPECT_FLOAT_EQ(found[kDomingStart], 0.3f);
    EXPECT_FLOAT_EQ(found[kDomingEnd], 0.7f) << "mirror of the start about the stroke's middle";

    WindowFractions wide = none;
    wide[kDomingStart] = 0.5f;
    wide[kDomingEnd] = 0.9f;
    // Here the start moves back from 0.5 to 0.384, while 0.9 is already past the mirror at 0.616
    // and stays.
    ApplyDomingOverride(setup, true, wide);
    EXPECT_FLOAT_EQ(wide[kDomingStart], start);
    EXPECT_FLOAT_EQ(wide[kDomingEnd], 0.9f);
}

// The result is 8192 less a scaled period, held between a floor and 8000. The first flag adds 400
// before scaling and lifts the floor from 32 to 410. In the sixth row 2200 over a 220° zone is
// stretched to a full turn: 2200 × 360 / 220 = 3600. The seventh starts from an earlier position:
// 8192 − 6000 = 2192.
TEST(TriggerPosition, RulesAndClamps) {
    struct Case {
        TriggerInputs in;
        int expected;
    } cases[] = {
        {{false, false, true, 4000, 0, 0, 0}, 8192 - 4263},    // 1.05 × 4060
        {{true, false, true, 4000, 0, 0, 0}, 8192 - 4683},     // 1.05 × 4460
        {{false, false, true, 10000, 0, 0, 0}, 32},            // clamped low
        {{true, false, true, 10000, 0, 0, 0}, 410},            // special floor
        {{false, false, true, 0, 0, 0, 0}, 8000},              // clamped high
        {{false, true, false, 0, 2200, 220, 0}, 8192 - 4392},  // 1.2 × (3600 + 60)
        {{false, false, false, 0, 0, 0, 6000}, 8192 - 2740},   // 1.25 × 2192
        {{false, false, false, 0, 0, 0, 32}, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextTriggerPosition(c.in), c.expected) << c.in.strokePeriod;
    // A rejected trigger goes straight to the floor that the clamp above uses for the same flag.
    EXPECT_EQ(RejectedTriggerPosition(false), 32);
    EXPECT_EQ(RejectedTriggerPosition(true), 410);
}

// With doming the nearer ratio wins: 0.55 is 0.15 from 0.7 but 0.11 from 0.44, so index 1. Without
// doming the measured ratio plays no part.
TEST(PositionRecognition, NearestRatioWithFallback) {
    SetupFile s;
    s.Positions[0].RecognitionRatio = 0.7f;
    s.Positions[1].RecognitionRatio = 0.44f;
    EXPECT_EQ(RecognisePosition(s, true, 0.55f), 1);
    EXPECT_EQ(RecognisePosition(s, true, 0.6f), 0);
    EXPECT_EQ(RecognisePosition(s, false, 0.6f), 1) << "no doming: position 1 only when R1 <= R2";
    // 0.45 is almost on the ratio of the disabled position, yet the enabled one is returned: being
    // enabled outranks being near.
    s.Positions[1].Enabled = 0;
    EXPECT_EQ(RecognisePosition(s, true, 0.45f), 0);
    s.Positions[1].Enabled = 1;
    s.Positions[0].Enabled = 0;
    EXPECT_EQ(RecognisePosition(s, true, 0.69f), 1);
    s.Positions[0].RecognitionRatio = 0.3f;
    s.Positions[0].Enabled = 1;
    EXPECT_EQ(RecognisePosition(s, false, 0.0f), 0);
}

// Times are in milliseconds and the limit is strict: 40,000 − 10,000 is exactly 30 s and does not
// stop the run.
TEST(AutoStop, CountsFromTheFirstStroke) {
    Settings settings;
    settings.AutoStop = 1;
    settings.AutoStopSeconds = 30;
    StrokeStore store;
    EXPECT_FALSE(AutoStopDue(settings, store, 90'000)) << "no stroke yet";
    store.FirstReceived = true;
    store.RunStart = 10'000;
    EXPECT_FALSE(AutoStopDue(settings, store, 40'000)) << "exactly 30 s after the first stroke";
    EXPECT_TRUE(AutoStopDue(settings, store, 40'001)) << "more than 30 s";
    // Together with 40,001 this pins a comparison in milliseconds; whole seconds would still read
    // 30 here and not stop.
    EXPECT_TRUE(AutoStopDue(settings, store, 40'999));
    settings.AutoStop = 0;
    EXPECT_FALSE(AutoStopDue(settings, store, 90'000));
}

}  // namespace
}  // namespace qv
