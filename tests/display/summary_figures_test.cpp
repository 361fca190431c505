// Which summary figures the main view shows, their values, directions and
// limits.

#include "display/summary_figures.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/misalignment_text.h"

#include "support/record_builder.h"

namespace qv {
namespace {

// Builds stroke records by hand, passes them to ComputeSummaryFigures with a view, a scale for the
// dome jumps and these limits, and checks whether a box shows, its value, its direction and its
// over mark. View 0 takes the first strokes and view 1 the last, so one record can serve both
// sides of a check. A value is the length of an alignment pair, and the fixtures use 3-4-5 triples
// so that the lengths come out whole. The text made from a value is tested apart, as it depends on
// the value and the unit alone.
const SummaryLimits kLimits{2.0f, 5.0f};

// Blocks 0 and 2 are the first and last forward strokes, 1 and 3 the return strokes that go with
// them. The lengths are 5, 5, 1 and 2, so the shift is (3, 4) − (3, 4) = 0 for the first strokes
// and (1.2, 1.6) − (0.6, 0.8), length 1, for the last. Several tests rely on these numbers.
MeasurementRecord RunOf(int strokes) {
    MeasurementRecord r = test::RecordBuilder().StrokeCount(strokes).Build();
    r.BlockMean = {Alignment{3, 4}, Alignment{3, 4}, Alignment{0.6f, 0.8f}, Alignment{1.2f, 1.6f}};
    return r;
}

// The counts stand on both sides of each threshold: the last view has a toolpack figure from 11
// strokes, drift appears at 20, and the shift needs just one stroke.
TEST(SummaryFiguresTest, WhichFiguresShowByStrokeCountAndView) {
    struct Case {
        int strokes, view;
        bool toolpack, drift, shift;
    } cases[] = {
        {0, 0, false, false, false}, {1, 0, true, false, true},  {10, 1, false, false, true},
        {11, 1, true, false, true},  {11, 2, true, false, true}, {19, 0, true, false, true},
        {20, 0, true, true, true},   {20, 1, true, true, true},
    };
    for (const Case& c : cases) {
        const SummaryFigures f = ComputeSummaryFigures(RunOf(c.strokes), c.view, 2.0f, kLimits);
        EXPECT_EQ(f.box[kToolpackBox].shown, c.toolpack) << c.strokes << " view " << c.view;
        EXPECT_EQ(f.box[kDriftBox].shown, c.drift) << c.strokes << " view " << c.view;
        EXPECT_EQ(f.box[kShiftBox].shown, c.shift) << c.strokes << " view " << c.view;
        EXPECT_FALSE(f.box[kDomeAverageBox].shown);  // no dome-station result
    }
}

// View 0 reads block 0, length 5, and view 1 reads block 2, length 1, so one record falls on both
// sides of the limit. The direction is the pair itself, not brought to unit length.
TEST(SummaryFiguresTest, ToolpackIsOfTheFirstOrLastForwardStrokesAgainstItsLimit) {
    const SummaryFigures first = ComputeSummaryFigures(RunOf(20), 0, 2.0f, kLimits);
    EXPECT_FLOAT_EQ(first.box[kToolpackBox].value, 5.0f);
    EXPECT_TRUE(first.box[kToolpackBox].over);
    EXPECT_EQ(first.box[kToolpackBox].direction, (Alignment{3, 4}));
    const SummaryFigures last = ComputeSummaryFigures(RunOf(20), 1, 2.0f, kLimits);
    EXPECT_FLOAT_EQ(last.box[kToolpackBox].value, 1.0f);
    EXPECT_FALSE(last.box[kToolpackBox].over);
}

TEST(SummaryFiguresTest, ShiftOfNineteenStrokesWithoutDriftUsesTheLastStrokes) {
    const SummaryFigures f = ComputeSummaryFigures(RunOf(19), 0, 2.0f, kLimits);
    // Block 3 − block 2 of the last strokes, not 1 − 0 (which is zero).
    EXPECT_FLOAT_EQ(f.box[kShiftBox].value, 1.0f);
    EXPECT_FALSE(f.box[kShiftBox].over);  // within |ReturnRange| + zone / 95 + 1.333
    // At 17 strokes view 0 still takes block 1 − block 0, so the two runs bracket the count at
    // which the choice of strokes changes.
    const SummaryFigures shortRun = ComputeSummaryFigures(RunOf(17), 0, 2.0f, kLimits);
    EXPECT_FLOAT_EQ(shortRun.box[kShiftBox].value, 0.0f);
}

TEST(SummaryFiguresTest, DriftOverItsLimitIsMarked) {
    MeasurementRecord r = RunOf(20);
    // Flat profiles weigh both stroke parts alike: drift 0.
    EXPECT_FLOAT_EQ(ComputeSummaryFigures(r, 0, 2.0f, kLimits).box[kDriftBox].value, 0.0f);
    // The ramp goes into block 1, the first return strokes, and leaves the forward profile flat,
    // so the drift rests on blocks 0 and 2.
    for (int p = 0; p < kStrokePoints; ++p)
        r.BlockProfile[1][static_cast<std::size_t>(p)] = {0.1f * p, 0.1f * p};
    // A flat forward stroke carries the whole change: (6, 0) − (3, 4).
    r.BlockMean[2] = {6, 0};
    const SummaryFigure drift = ComputeSummaryFigures(r, 0, 2.0f, kLimits).box[kDriftBox];
    EXPECT_TRUE(drift.shown);
    EXPECT_FLOAT_EQ(drift.value, 5.0f);
    EXPECT_EQ(drift.direction, (Alignment{3, -4}));
    EXPECT_TRUE(drift.over);  // above 2 + zone factor / 130
}

TEST(SummaryFiguresTest, MakingCansReplacesTheRunFiguresButNotTheDomeStation) {
    MeasurementRecord r =
        test::RecordBuilder().MakingCans(true).DomeStation({3, 4, 3, 4}, 5, 5).Build();
    const SummaryFigures f = ComputeSummaryFigures(r, 0, 2.0f, kLimits);
    for (SummaryBox b : {kToolpackBox, kDriftBox, kShiftBox}) {
        EXPECT_TRUE(f.box[b].shown);
        EXPECT_TRUE(f.box[b].makingCans);
        EXPECT_FALSE(f.box[b].over);
    }
    // Both dome pairs are (3, 4), length 5, and the comparison with the limit of 5 is strict, so a
    // figure equal to its limit is not over.
    EXPECT_FALSE(f.box[kDomeAverageBox].makingCans);
    EXPECT_FLOAT_EQ(f.box[kDomeAverageBox].value, 5.0f);
    EXPECT_FALSE(f.box[kDomeAverageBox].over);  // not above 5
}

TEST(SummaryFiguresTest, DomeStationFiguresNeedTheWindowsResult) {
    // The first pair is a result, while the 100s of the second count as none: view 0 has a dome
    // figure to show and view 1 has not.
    MeasurementRecord r = test::RecordBuilder().DomeStation({3, 4, 100, 100}, 5, 100).Build();
    EXPECT_TRUE(ComputeSummaryFigures(r, 0, 2.0f, kLimits).box[kDomeAverageBox].shown);
    EXPECT_FALSE(ComputeSummaryFigures(r, 1, 2.0f, kLimits).box[kWorstStrokeBox].shown);
    r.DomeMeasurementDisabled = 1;
    EXPECT_FALSE(ComputeSummaryFigures(r, 0, 2.0f, kLimits).box[kDomeAverageBox].shown);
    // Cleared again so that the next check depends on DomingMeasured alone.
    r.DomeMeasurementDisabled = 0;
    r.DomingMeasured = 0;
    EXPECT_FALSE(ComputeSummaryFigures(r, 0, 2.0f, kLimits).box[kWorstStrokeBox].shown);
}

TEST(SummaryFiguresTest, WorstStrokeIsTheLargestScaledJumpOfTheWindow) {
    MeasurementRecord r = test::RecordBuilder().DomeStation({1, 1, 1, 1}, 5, 5).Build();
    // The first strokes jump by 1, 2, 2, 0 and 0; the largest times the scale of 1.5 gives 3.0,
    // within the limit of 5. The last strokes give 4 × 1.5 = 6.0, which is over. The direction
    // stays unscaled.
    r.BeforeDomerReadings[0] = {Alignment{1, 0}, Alignment{0, 2}, Alignment{-2, 0}, Alignment{0, 0},
                                Alignment{0, 0}};
    r.BeforeDomerReadings[1] = {Alignment{4, 0}, Alignment{0, 0}, Alignment{0, 0}, Alignment{0, 0},
                                Alignment{0, 0}};
    const SummaryFigures first = ComputeSummaryFigures(r, 0, 1.5f, kLimits);
    EXPECT_FLOAT_EQ(first.box[kWorstStrokeBox].value, 3.0f);
    EXPECT_EQ(first.box[kWorstStrokeBox].direction,
              (Alignment{0, 2}));  // the first of two equal jumps
    EXPECT_FALSE(first.box[kWorstStrokeBox].over);
    // The figure left for the expert system is always of the last strokes.
    EXPECT_FLOAT_EQ(first.worstStrokeDome, 6.0f);
    const SummaryFigures last = ComputeSummaryFigures(r, 1, 1.5f, kLimits);
    EXPECT_FLOAT_EQ(last.box[kWorstStrokeBox].value, 6.0f);
    EXPECT_TRUE(last.box[kWorstStrokeBox].over);
}

TEST(SummaryFiguresTest, ValuesReadInThouOrTruncatedMicrons) {
    EXPECT_EQ(MisalignmentText(1.5f, false), "1.5 thou");
    // At 25 µm to the thou this is 37.5, cut to 37; rounding, or a factor of 25.4, would read 38.
    EXPECT_EQ(MisalignmentText(1.5f, true), "37 µm");
    EXPECT_EQ(MisalignmentText(0.0f, true), "0 µm");
}

TEST(SummaryFiguresTest, AFigureThatIsNoNumberIsNeverWithinItsLimitAndShowsNoDigits) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    MeasurementRecord r = RunOf(20);
    r.BlockMean[0] = Alignment{kNaN, kNaN};
    r.BlockMean[2] = Alignment{kInf, 0};
    // Any ordered comparison with NaN is false, so a plain "value > limit" would pass it as within
    // the limit. Block 0 brings the NaN to view 0 and block 2 the infinity to view 1.
    EXPECT_TRUE(ComputeSummaryFigures(r, 0, 2.0f, kLimits).box[kToolpackBox].over);
    EXPECT_TRUE(ComputeSummaryFigures(r, 1, 2.0f, kLimits).box[kToolpackBox].over);
    for (const bool metric : {false, true})
        for (const float v : {kNaN, kInf, -kInf})
            EXPECT_EQ(MisalignmentText(v, metric), metric ? "--- µm" : "--- thou") << v;
    // Finite values beyond the range of a 32-bit int stop at its ends, since converting them
    // directly is undefined in C++.
    EXPECT_EQ(MisalignmentText(1e30f, true), "2147483647 µm");
    EXPECT_EQ(MisalignmentText(-1e30f, true), "-2147483648 µm");
}

}  // namespace
}  // namespace qv
