// Where strokes are kept, how they are counted, and the speed of the run.

#include <gtest/gtest.h>

#include "dynamic/stroke_store.h"
#include "dynamic/window_angles.h"

namespace qv {
namespace {

// Runs `strokes` strokes through the store, marking each with its number in
// point 0 of its forward array; every stroke has a period of 4000 samples
// (300 cpm at 20000 samples per second).
struct StrokeRun {
    StrokeStore store;
    CaptureState capture;
    SetupFile setup;

    explicit StrokeRun(bool autoCapture) { setup.AutoTrigger = autoCapture ? 1 : 0; }

    // The mark goes into the current slot before AcceptStroke runs, because accepting a stroke can
    // move the store on to another slot. Numbering restarts at 1 on a second call, so marks and
    // times then repeat.
    void Strokes(int count) {
        for (int n = 1; n <= count; ++n) {
            (*store.Current().forward)[0] = {static_cast<float>(n), 0.0f};
            capture.StrokePeriod = 4000;
            capture.PeriodKnown = true;
            AcceptStroke(store, capture, setup, 1, 1000 * n);
        }
    }
    float At(int phase, int slot) const { return store.Forward[phase][slot][0][0]; }
};

// Stroke 2 lands on stroke 1 in slot 0 and stroke 3 goes to slot 1, so three strokes leave two
// held. StrokeCountOf gives two for each stroke held: 2 after one stroke, 4 after three.
TEST(StrokeStore, ManualCaptureOverwritesTheFirstStroke) {
    StrokeRun one(false);
    one.Strokes(1);
    EXPECT_EQ(one.store.Slot, 0);
    EXPECT_EQ(one.At(0, 0), 1.0f);
    EXPECT_EQ(StrokeCountOf(one.store), 2);

    StrokeRun three(false);
    three.Strokes(3);
    EXPECT_EQ(three.At(0, 0), 2.0f);
    EXPECT_EQ(three.At(0, 1), 3.0f);
    EXPECT_EQ(StrokeCountOf(three.store), 4);
    EXPECT_TRUE(three.capture.LevelsLearned) << "learned at the stroke in slot 1";
}

TEST(StrokeStore, AutoCaptureKeepsFirstFiveAndRingOfLastFive) {
    StrokeRun seven(true);
    seven.Strokes(7);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(seven.At(0, s), s + 1.0f);
    EXPECT_EQ(seven.At(1, 0), 6.0f);
    EXPECT_EQ(seven.At(1, 1), 7.0f);
    EXPECT_EQ(seven.store.Phase, 1);
    EXPECT_EQ(StrokeCountOf(seven.store), 14);

    StrokeRun thirteen(true);
    thirteen.Strokes(13);
    EXPECT_EQ(thirteen.store.Phase, 2);
    EXPECT_EQ(StrokeCountOf(thirteen.store), 20);
    // Strokes 6 to 10 filled slots 0 to 4, then 11, 12 and 13 replaced 6, 7 and 8. Ten strokes are
    // held, hence the count of 20, and Phase reads 2 although new strokes still land in
    // Forward[1].
    const float expected[5] = {11, 12, 13, 9, 10};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(thirteen.At(1, s), expected[s]);
    EXPECT_FALSE(thirteen.capture.AutoWindows);
    // RunStart keeps the time passed with stroke 1, not that of the oldest stroke left in the
    // ring.
    EXPECT_EQ(thirteen.store.RunStart, 1000);
}

TEST(StrokeStore, NothingReceivedCountsNothing) {
    StrokeRun none(false);
    EXPECT_EQ(StrokeCountOf(none.store), 0);
    EXPECT_EQ(none.store.Speed.RecordedSpeed(), 0);
}

TEST(SpeedRing, AverageOfTheLastFive) {
    StrokeRun run(true);
    run.Strokes(4);  // speed entries from strokes 2, 3, 4
    // The sum is divided by the three entries present; dividing by five would give 180.
    EXPECT_EQ(run.store.Speed.Average(), 300);
    EXPECT_EQ(run.store.StartSpeed, 0);
    run.Strokes(1);
    EXPECT_EQ(run.store.StartSpeed, 300) << "set when the first phase completes";

    SpeedRing ring;
    const int periods[] = {4000, 8000, 4000, 4000, 4000, 2000};
    // At 50 µs per sample, 4000 samples last 0.2 s, which is 300 cpm; 8000 give 150 and 2000 give
    // 600.
    for (int p : periods) ring.Add(p, 50);
    EXPECT_TRUE(ring.full);
    EXPECT_EQ(ring.sum, 600 + 150 + 300 * 3);  // the first entry was overwritten by 600
    EXPECT_EQ(ring.Average(), 1650 / 5);
    EXPECT_EQ(ring.RecordedSpeed(), 1650 / 5);

    SpeedRing slow;
    slow.Add(4000, 125);  // 0.5 s
    slow.Add(0, 125);     // no period: the entry stays 0
    EXPECT_EQ(slow.entries[0], 120);
    EXPECT_EQ(slow.RecordedSpeed(), 120);
    // The entry without a period still counts in the average, (120 + 0) / 2, but does not pull
    // RecordedSpeed down.
    EXPECT_EQ(slow.Average(), 60);
}

TEST(WindowAngles, NarrowedToTheCentresOfTheOuterPoints) {
    GaugePosition p;
    p.ZoneFrom = 107;
    p.ZoneTo = 253;
    p.ForwardStart = 116;
    p.ForwardEnd = 148;
    p.ReturnStart = 229;
    p.ReturnEnd = 261;
    p.DomingStart = 160;
    p.DomingEnd = 208;
    const WindowAngles manual = RecordWindowAngles(p, false, {}, true);
    // Half a point is taken off at either end: 48 degrees of doming in 32 points lose 48 / 64 =
    // 0.75, and 32 degrees of forward window in 16 points lose 32 / 32 = 1.
    EXPECT_FLOAT_EQ(manual.DomingStart, 160.75f);
    EXPECT_FLOAT_EQ(manual.DomingEnd, 207.25f);
    EXPECT_FLOAT_EQ(manual.ForwardStart, 117.0f);
    EXPECT_FLOAT_EQ(manual.ForwardEnd, 147.0f);
    EXPECT_FLOAT_EQ(manual.ReturnStart, 230.0f);

    // Fractions are taken over the 146 degree zone from 107, so the forward window is 107 to 139
    // and the return window 180 to 253 before narrowing.
    WindowFractions f{0.0f, 32.0f / 146, 0.5f, 1.0f, 0.25f, 0.75f};
    const WindowAngles fromSignal = RecordWindowAngles(p, true, f, false);
    EXPECT_FLOAT_EQ(fromSignal.ForwardStart, 108.0f);
    EXPECT_FLOAT_EQ(fromSignal.ForwardEnd, 138.0f);
    EXPECT_FLOAT_EQ(fromSignal.ReturnEnd, 253.0f - 73.0f / 32);
    EXPECT_FLOAT_EQ(fromSignal.DomingStart, 0.0f) << "no doming window captured";
}

}  // namespace
}  // namespace qv
