/*
 * Checks the stroke statistics in two ways: against plain double-precision references computed
 * here, and against cases small enough to work by hand. ComputeSummary turns stroke readings into
 * block means, spreads and profiles; the drift, shift and fit functions then work from those
 * summary fields, which several tests therefore fill in directly. Blocks 0 and 1 belong to the
 * first strokes and 2 and 3 to the last, with the forward part before the return part in each
 * pair. Element 0 of an Alignment is horizontal and element 1 vertical.
 */
#include "record/stroke_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/record_builder.h"

namespace qv {
namespace {

using test::RecordBuilder;

// Agreement to float precision with a double-precision reference.
void ExpectClose(double actual, double expected, const char* what) {
    // The fixed part covers expected values near zero, where a relative tolerance would vanish;
    // the relative part is some 17 float rounding steps. For an expected 1000 the margin is about
    // 0.002.
    EXPECT_NEAR(actual, expected, 1e-5 + 2e-6 * std::abs(expected)) << what;
}
void ExpectPair(const Alignment& actual, double h, double v, const char* what) {
    ExpectClose(actual[0], h, what);
    ExpectClose(actual[1], v, what);
}

// An irregular but repeatable point value for block b, stroke k, point p.
Alignment Wavy(int b, int k, int p) {
    // Block, stroke and point each shift the phase by a different amount, and the block also
    // shifts the level, so mixing up two indices gives a visibly different value.
    return {static_cast<float>(3.0 * std::sin(0.7 * p + 1.3 * k + b) + b),
            static_cast<float>(2.0 * std::cos(0.45 * p - 0.8 * k + 2 * b) - 0.5 * b)};
}

MeasurementRecord WavyRecord(int strokeCount) {
    RecordBuilder builder;
    builder.StrokeCount(strokeCount);
    for (int b = 0; b < kStrokeBlocks; ++b)
        builder.Block(b, [b](int k, int p) { return Wavy(b, k, p); });
    // The doming readings use 7 and 9 as block numbers, which no stroke block has, so doming data
    // taken from the wrong array shows up.
    builder.Doming(true, [](int k, int p) { return Wavy(7, k, p); });
    builder.Doming(false, [](int k, int p) { return Wavy(9, k, p); });
    return builder.Build();
}

// Reference: the mean profile of the first n strokes, element e, point p.
template <typename Strokes>
double RefProfile(const Strokes& strokes, int n, int p, int e) {
    // Returns 0 when there are no strokes, which is what ComputeSummary must write into a profile
    // with an empty window.
    double sum = 0;
    for (int k = 0; k < n; ++k) sum += strokes[k][p][e];
    return n > 0 ? sum / n : 0.0;
}

TEST(StrokeStatistics, WindowCountsFromStrokeCount) {
    struct Case {
        int strokeCount, nFirst, nLast;
    };
    // The counts follow from half the stroke count, rounded down: the first window takes up to
    // five of it and the last window up to five of the rest. So 14 halves to 7 and gives 5 and 2,
    // while 9 halves to 4 and gives 4 and 0.
    for (const Case c :
         {Case{20, 5, 5}, Case{12, 5, 1}, Case{11, 5, 0}, Case{9, 4, 0}, Case{14, 5, 2},
          Case{21, 5, 5}, Case{30, 5, 5}, Case{1, 0, 0}, Case{0, 0, 0},
          Case{-6, 0, 0}}) {  // a damaged file: no strokes rather than a negative count
        const auto counts = WindowCounts(RecordBuilder().StrokeCount(c.strokeCount).Build());
        EXPECT_EQ(counts.nFirst, c.nFirst) << c.strokeCount;
        EXPECT_EQ(counts.nLast, c.nLast) << c.strokeCount;
    }
}

TEST(StrokeStatistics, SummaryMatchesAPlainComputation) {
    // Chosen by their windows: 20 fills both, 12 leaves one last stroke, 11 leaves none, and 9
    // also cuts the first window to four.
    for (int strokeCount : {20, 12, 11, 9}) {
        MeasurementRecord r = WavyRecord(strokeCount);
        // A marker value that the readings would not produce. With an empty window the mean and
        // spread must still hold it afterwards, whereas the profiles must have been overwritten
        // with 0.
        const Alignment kept{42.0f, -42.0f};
        r.BlockMean.fill(kept);
        r.BlockSpread.fill(kept);
        for (auto& profile : r.BlockProfile) profile.fill(kept);
        r.FirstDomingProfile.fill(kept);
        r.LastDomingProfile.fill(kept);
        ComputeSummary(r);

        const auto counts = WindowCounts(r);
        for (int b = 0; b < kStrokeBlocks; ++b) {
            const int n = b < 2 ? counts.nFirst : counts.nLast;
            const StrokeBlock& block = BlockOf(r, b);
            for (int e = 0; e < 2; ++e) {
                for (int p = 0; p < kStrokePoints; ++p)
                    ExpectClose(r.BlockProfile[b][p][e], RefProfile(block, n, p, e), "profile");
                if (n == 0) {
                    EXPECT_EQ(r.BlockMean[b][e], kept[e]) << strokeCount << " block " << b;
                    EXPECT_EQ(r.BlockSpread[b][e], kept[e]) << strokeCount << " block " << b;
                    continue;
                }
                std::vector<double> strokeMeans;
                for (int k = 0; k < n; ++k) {
                    double sum = 0;
                    for (int p = 0; p < kStrokePoints; ++p) sum += block[k][p][e];
                    // The divisor 16 is the number of points in a stroke, written out, so it has
                    // to follow kStrokePoints if that ever changes.
                    strokeMeans.push_back(sum / 16);
                }
                double mean = 0;
                for (double m : strokeMeans) mean += m / n;
                double squares = 0;
                for (double m : strokeMeans) squares += (m - mean) * (m - mean);
                ExpectClose(r.BlockMean[b][e], mean, "mean");
                // The spread is taken over the means of the strokes, not over single points, and
                // divides by n rather than n - 1. With 12 strokes the last window has one stroke,
                // so its spread is 0 and not a division by zero.
                ExpectClose(r.BlockSpread[b][e], std::sqrt(squares / n), "spread");
            }
        }
        for (int p = 0; p < kDomingPoints; ++p)
            for (int e = 0; e < 2; ++e) {
                ExpectClose(r.FirstDomingProfile[p][e],
                            RefProfile(r.FirstDoming, counts.nFirst, p, e), "first doming");
                ExpectClose(r.LastDomingProfile[p][e], RefProfile(r.LastDoming, counts.nLast, p, e),
                            "last doming");
            }
    }
}

TEST(StrokeStatistics, ZoneFactorAndProfileRange) {
    EXPECT_EQ(ZoneFactor(RecordBuilder().ForwardWindow(110, 150).ReturnWindow(210, 250).Build()),
              60.0f);
    // Compared with the case above, the first forward value falls by 14.5 and the last return
    // value rises by 60.25. The factor drops by their sum, 74.75, from 60 to -14.75, so it can be
    // negative.
    EXPECT_EQ(
        ZoneFactor(RecordBuilder().ForwardWindow(95.5f, 150).ReturnWindow(210, 310.25f).Build()),
        -14.75f);

    struct Case {
        std::vector<Alignment> points;
        Alignment range;
    };
    // In the first case the horizontal values run from -1 to 3 and the vertical from -2 to 5,
    // hence 4 and 7. In the last the lowest horizontal stays at the starting 1000, giving 1600 -
    // 1000 = 600, and the highest vertical stays at -1000, giving -1000 + 1200 = 200.
    const Case cases[] = {
        {{{1, -2}, {3, 5}, {-1, 0}}, {4, 7}},
        {std::vector<Alignment>(16, Alignment{2.5f, -7}), {0, 0}},
        // The search starts at ±1000, so values beyond it are measured from there.
        {{{1500, -1200}, {1600, -1100}}, {600, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileRange(c.points), c.range);
}

// A record whose four block profiles (and means) are given directly.
MeasurementRecord WithProfiles(const std::array<std::array<Alignment, kStrokePoints>, 4>& profiles,
                               const std::array<Alignment, 4>& means) {
    // Overwrites the summary without touching the stroke readings, so the two no longer agree.
    // Calling ComputeSummary on such a record would replace the values given here.
    MeasurementRecord r = RecordBuilder().Build();
    r.BlockProfile = profiles;
    r.BlockMean = means;
    return r;
}

std::array<Alignment, kStrokePoints> Profile(double h0, double hStep, double v0, double vStep,
                                             double bend = 0) {
    // A straight line per element, on which bend lifts every third horizontal point from 1 and
    // lowers every fourth vertical point from 2. The extremes then need not lie at the ends, and
    // the two elements differ.
    std::array<Alignment, kStrokePoints> p{};
    for (int i = 0; i < kStrokePoints; ++i)
        p[i] = {static_cast<float>(h0 + hStep * i + (i % 3 == 1 ? bend : 0)),
                static_cast<float>(v0 + vStep * i - (i % 4 == 2 ? bend : 0))};
    return p;
}

TEST(StrokeStatistics, FlatProfilesHaveNoDrift) {
    const auto flat = Profile(1, 0, -2, 0);
    // The means differ on purpose. Flat profiles have no range, so both weights are zero, and the
    // result must be 0 rather than the outcome of 0 / 0.
    const MeasurementRecord r =
        WithProfiles({flat, flat, flat, flat}, {{{1, 2}, {3, 4}, {-5, 6}, {7, -8}}});
    const DriftFigures d = ComputeDrift(r);
    EXPECT_EQ(d.Drift, (Alignment{0, 0}));
    EXPECT_EQ(d.DriftSquared, 0.0f);
    EXPECT_EQ(d.DriftAngle, 0.0f);
}

TEST(StrokeStatistics, DriftWeightsEachChangeByTheOtherStrokePartsRange) {
    const std::array<std::array<Alignment, kStrokePoints>, 4> profiles = {
        Profile(0, 0.1, 1, -0.05, 0.3), Profile(2, 0.02, 0, 0.2), Profile(-1, 0.15, 0, 0.01, 0.7),
        Profile(0, -0.05, 3, 0.1)};
    const std::array<Alignment, 4> means = {
        {{0.5f, -1.0f}, {1.5f, 0.25f}, {2.0f, -3.0f}, {0.75f, 1.0f}}};
    const MeasurementRecord r = WithProfiles(profiles, means);
    double drift[2];
    for (int e = 0; e < 2; ++e) {
        const auto range = [&](int b) {
            double hi = -1000, lo = 1000;
            for (const Alignment& p : profiles[b])
                hi = std::max<double>(hi, p[e]), lo = std::min<double>(lo, p[e]);
            return hi - lo;
        };
        const double a = range(0) + range(2), b = range(1) + range(3);
        // The forward change is weighted by the squared return ranges and the return change by the
        // squared forward ranges. With a = 1 and b = 3 the forward change counts for 9/10 and the
        // return change for 1/10.
        drift[e] = ((means[2][e] - means[0][e]) * b * b + (means[3][e] - means[1][e]) * a * a) /
                   (a * a + b * b);
    }
    const DriftFigures d = ComputeDrift(r);
    ExpectPair(d.Drift, drift[0], drift[1], "drift");
    ExpectClose(d.DriftSquared, drift[0] * drift[0] + drift[1] * drift[1], "drift squared");
    // Horizontal is the first argument, so the angle is measured from the vertical axis.
    ExpectClose(d.DriftAngle, std::atan2(drift[0], drift[1]), "drift angle");
}

TEST(StrokeStatistics, ShiftOfFirstOrLastStrokes) {
    MeasurementRecord r = WithProfiles({Profile(0, 0, 0, 0), Profile(1, 0.2, 0, -0.1),
                                        Profile(0, 0, 0, 0), Profile(0, 0.05, 4, 0.3)},
                                       {{{1, 2}, {1.5f, 1}, {-2, 0.5f}, {-1, 2.5f}}});
    // The spread comes from block 2 whichever strokes are asked for: the root of 0.09 + 0.16 is
    // 0.5. The large values in block 0 would show if it were read instead.
    r.BlockSpread[2] = {0.3f, 0.4f};
    r.BlockSpread[0] = {9, 9};

    const ShiftFigures first = ComputeShift(r, true);
    // The shift is the return mean minus the forward mean, 1.5 - 1 and 1 - 2. The return range of
    // a straight profile is 15 steps, so 0.2 per point gives 3.0.
    ExpectPair(first.ForwardReturnShift, 0.5, -1.0, "first shift");
    ExpectPair(first.ReturnRange, 3.0, 1.5, "first return range");
    ExpectClose(first.StrokeSpread, 0.5, "spread of the last strokes");

    const ShiftFigures last = ComputeShift(r, false);
    ExpectPair(last.ForwardReturnShift, 1.0, 2.0, "last shift");
    ExpectPair(last.ReturnRange, 0.75, 4.5, "last return range");
    ExpectClose(last.StrokeSpread, 0.5, "spread of the last strokes");

    r.BlockSpread[2] = {0, 0};
    EXPECT_EQ(ComputeShift(r, true).StrokeSpread, 0.0f);
}

// Reference line fit of one element: the plain slope and, over n + 2k
// points, the extended mean and slope.
struct RefFit {
    double plainMean, plainSlope, wideMean, wideSlope;
};
RefFit ReferenceFit(const std::vector<double>& x) {
    const int n = static_cast<int>(x.size()), k = n / 4;
    // The middle of the point numbers. The points added later lie evenly on both sides of it, so
    // the same centre serves both fits.
    const double c = (n - 1) / 2.0;
    std::vector<std::pair<double, double>> all;
    for (int i = 0; i < n; ++i) all.push_back({i, x[i]});
    RefFit f{};
    const auto slope = [&](const std::vector<std::pair<double, double>>& pts, double& mean) {
        mean = 0;
        for (const auto& [i, v] : pts) mean += v / static_cast<double>(pts.size());
        double num = 0, den = 0;
        for (const auto& [i, v] : pts) num += (i - c) * (v - mean), den += (i - c) * (i - c);
        return num / den;
    };
    // Must be taken before the loop below, which adds the extra points to the same list.
    f.plainSlope = slope(all, f.plainMean);
    for (int j = 1; j <= k; ++j) {
        // Continues the line through the two end points by j steps. An end of 5, 10 goes on as 15,
        // 20, 25 and 30; with 16 points, four are added at either end.
        all.push_back({-j, (j + 1) * x[0] - j * x[1]});
        all.push_back({n - 1 + j, (j + 1) * x[n - 1] - j * x[n - 2]});
    }
    f.wideSlope = slope(all, f.wideMean);
    return f;
}

void CheckFit(const std::vector<Alignment>& points, bool extendedWins) {
    std::vector<double> h, v;
    for (const Alignment& p : points) h.push_back(p[0]), v.push_back(p[1]);
    const RefFit fh = ReferenceFit(h), fv = ReferenceFit(v);
    // The choice is made once for both elements, on the sum of their squared slopes, and a tie
    // goes to the extended fit.
    const bool wide = fh.wideSlope * fh.wideSlope + fv.wideSlope * fv.wideSlope <=
                      fh.plainSlope * fh.plainSlope + fv.plainSlope * fv.plainSlope;
    // Guards the test data: if a profile no longer falls on the intended side of the choice, the
    // case stops here instead of passing without testing it.
    ASSERT_EQ(wide, extendedWins) << "the case does not show what it should";

    const LineFit fit = FitLine(points, true);
    EXPECT_EQ(fit.Extended, extendedWins);
    const double n = static_cast<double>(points.size());
    const double sh = wide ? fh.wideSlope : fh.plainSlope, sv = wide ? fv.wideSlope : fv.plainSlope;
    const double mh = wide ? fh.wideMean : fh.plainMean, mv = wide ? fv.wideMean : fv.plainMean;
    ExpectPair(fit.Slope, sh, sv, "slope");
    ExpectPair(fit.Mean, mh, mv, "mean");
    // The change is first point minus last along the fitted line, hence the minus sign: a slope of
    // 0.3 over 16 points gives -4.5.
    ExpectPair(fit.FitChange, -(n - 1) * sh, -(n - 1) * sv, "fit change");
    double range[2];
    for (int e = 0; e < 2; ++e) {
        double hi = -1000, lo = 1000;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Residuals are taken at the measured points alone, even when the line came from the
            // extended set. The figure compared below is the larger of the two elements' ranges.
            const double c = (n - 1) / 2,
                         r = points[i][e] -
                             ((e ? mv : mh) + (static_cast<double>(i) - c) * (e ? sv : sh));
            hi = std::max(hi, r), lo = std::min(lo, r);
        }
        range[e] = hi - lo;
    }
    ExpectClose(fit.ResidualRange, std::max(range[0], range[1]), "residual range");

    const LineFit plain = FitLine(points, false);
    EXPECT_FALSE(plain.Extended);
    ExpectPair(plain.Slope, fh.plainSlope, fv.plainSlope, "plain slope");
}

std::vector<Alignment> Points(const std::vector<double>& h, const std::vector<double>& v) {
    std::vector<Alignment> p;
    for (std::size_t i = 0; i < h.size(); ++i)
        p.push_back({static_cast<float>(h[i]), static_cast<float>(v[i])});
    return p;
}

TEST(StrokeStatistics, ExactLineFitsWithNoResidual) {
    std::vector<Alignment> line;
    for (int i = 0; i < 16; ++i) line.push_back({2.0f - 0.25f * i, -1.0f + 0.5f * i});
    // The added points of a straight line lie on that line, so both fits agree to within rounding.
    // Which one is reported is therefore not checked.
    const LineFit fit = FitLine(line, true);
    ExpectPair(fit.FitChange, line[0][0] - line[15][0], line[0][1] - line[15][1], "fit change");
    ExpectPair(fit.Slope, -0.25, 0.5, "slope");
    EXPECT_NEAR(fit.ResidualRange, 0.0, 1e-5);
}

TEST(StrokeStatistics, BentProfileUsesTheExtendedFitOnlyWhenItIsNotSteeper) {
    std::vector<double> flatThenJump(14, 0.0), hookBack, zero(16, 0.0), gentle;
    flatThenJump.push_back(5), flatThenJump.push_back(10);
    for (int i = 0; i < 14; ++i) hookBack.push_back(0.5 * i);
    hookBack.push_back(4.5), hookBack.push_back(2.5);
    for (int i = 0; i < 16; ++i) gentle.push_back(0.01 * i);
    // Each shape is tried in both elements, since the choice depends on their sum. The hook ends
    // in 4.5, 2.5 and is continued as 0.5, -1.5, -3.5 and -5.5, which pulls the slope down.
    CheckFit(Points(flatThenJump, zero), false);  // the jump extrapolated is steeper
    CheckFit(Points(zero, flatThenJump), false);
    CheckFit(Points(hookBack, gentle), true);  // the hook extrapolated flattens the line
    CheckFit(Points(gentle, hookBack), true);
}

TEST(StrokeStatistics, FitForwardOfFirstOrLastStrokes) {
    const MeasurementRecord r = WithProfiles(
        {Profile(0, 0.3, 1, -0.4), Profile(0, 0, 0, 0), Profile(5, 0, -2, 0), Profile(0, 0, 0, 0)},
        {});
    // Slopes of 0.3 and -0.4 over 15 steps give -4.5 and 6.0, and the root of 20.25 + 36 is 7.5.
    const ForwardFit first = FitForward(r, true);
    ExpectPair(first.Fit.FitChange, -4.5, 6.0, "first fit change");
    ExpectClose(first.FitMagnitude, 7.5, "first magnitude");
    ExpectClose(first.FitAngle, std::atan2(-4.5, 6.0), "first angle");

    const ForwardFit last = FitForward(r, false);  // flat: no change at all
    EXPECT_EQ(last.Fit.FitChange, (Alignment{0, 0}));
    EXPECT_EQ(last.FitMagnitude, 0.0f);
    // With no change the angle is a fixed -1.57, not the 0 that ComputeDrift gives for a flat
    // record.
    EXPECT_EQ(last.FitAngle, -1.57f);
}

TEST(StrokeStatistics, ToolpackAndDomeFigures) {
    MeasurementRecord r = RecordBuilder().Build();
    // The larger squared length of the two forward means counts: 9 + 16 = 25 against 1 + 4 = 5,
    // and then 36 once block 2 becomes -6, 0. The nines in the return blocks would give 162 if
    // they were read.
    r.BlockMean = {{{3, 4}, {9, 9}, {1, -2}, {9, 9}}};
    EXPECT_EQ(ToolpackSquared(r), 25.0f);
    r.BlockMean[2] = {-6, 0};
    EXPECT_EQ(ToolpackSquared(r), 36.0f);

    // Only the last two entries count: 2.25 + 4 = 6.25.
    r.DomeStationMisalignment = {7, 7, 1.5f, -2.0f};
    EXPECT_EQ(DomeSquared(r), 6.25f);

    struct Case {
        int domingMeasured;
        float lastH;
        int disabled;
        bool available;
    };
    // A dome figure needs a measured doming, no disabling flag and a last horizontal misalignment
    // below 99; 98.9 still passes and 99.0 does not.
    for (const Case c :
         {Case{1, 1.5f, 0, true}, Case{0, 1.5f, 0, false}, Case{1, 100.0f, 0, false},
          Case{1, 99.0f, 0, false}, Case{1, 98.9f, 0, true}, Case{1, 1.5f, 1, false}}) {
        r.DomingMeasured = static_cast<std::int16_t>(c.domingMeasured);
        r.DomeStationMisalignment[2] = c.lastH;
        r.DomeMeasurementDisabled = static_cast<std::int16_t>(c.disabled);
        EXPECT_EQ(DomeAvailable(r), c.available)
            << c.domingMeasured << " " << c.lastH << " " << c.disabled;
    }
}

MeasurementRecord DomeRecord(std::array<float, 4> misalignment, Alignment before, Alignment in) {
    MeasurementRecord r = RecordBuilder().DomeStation(misalignment, 3, 4).Build();
    r.BeforeDomerMean = {before[0], before[1], 0, 0};
    r.InDomerMean = {in[0], in[1], 0, 0};
    return r;
}

TEST(StrokeStatistics, DomeScaleIsTheRatioOfMisalignmentToJump) {
    struct Case {
        std::array<float, 4> misalignment;
        Alignment before, in;
        double scale;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first case has a misalignment of length 5.5 and a jump of 3, 4, of length 5, so the
    // scale is 1.1. No misalignment with a real jump gives a true 0, while a NaN misalignment
    // falls back to the default even though there is a jump.
    const Case cases[] = {
        {{3.3f, 4.4f, 0, 0}, {2, 1}, {-1, -3}, 5.5 / 5.0},
        {{-0.6f, 0.8f, 0, 0}, {0.5f, 0}, {0.5f, -2}, 0.5},
        {{0, 0, 0, 0}, {1, 1}, {0, 1}, 0.0},
        // No jump: the default scale, with or without a misalignment.
        {{3, 4, 0, 0}, {1, 2}, {1, 2}, kDefaultDomeScale},
        {{0, 0, 0, 0}, {1, 2}, {1, 2}, kDefaultDomeScale},
        {{nan, 4, 0, 0}, {1, 2}, {0, 2}, kDefaultDomeScale},
    };
    for (const Case& c : cases) {
        const auto scale = DomeScale(DomeRecord(c.misalignment, c.before, c.in));
        ASSERT_TRUE(scale);
        ExpectClose(*scale, c.scale, "dome scale");
    }
    // Without a doming measurement the result is empty, not the default scale, so callers must
    // test it before use.
    MeasurementRecord notMeasured = DomeRecord({3, 4, 0, 0}, {2, 1}, {-1, -3});
    notMeasured.DomingMeasured = 0;
    EXPECT_FALSE(DomeScale(notMeasured));
}

TEST(StrokeStatistics, WorstStrokeDomeTakesTheLargestJumpOfTheLastStrokes) {
    MeasurementRecord r = DomeRecord({1, 1, 2, 2}, {0, 0}, {0, 0});
    // The jumps, before minus in, have lengths of about 1.41, 5, 5, 2.83 and 1. Index 1 of the
    // readings holds the last strokes and index 0 the first.
    const std::array<Alignment, 5> before = {{{1, 1}, {4, 0}, {0, -3}, {2, 2}, {1, 0}}};
    const std::array<Alignment, 5> in = {{{0, 0}, {1, 4}, {4, 0}, {0, 0}, {0, 0}}};
    r.BeforeDomerReadings[1] = before;
    r.InDomerReadings[1] = in;
    r.BeforeDomerReadings[0] = {{{9, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};

    struct Case {
        int strokeCount;
        float lastH;
        int stroke;  // −1: no stroke with a jump
        double worst;
    };
    // Strokes 1 and 2 both jump by 5: the first of them stays the worst.
    for (const Case c : {Case{20, 2, 1, 5}, Case{12, 2, 0, std::sqrt(2.0)}, Case{11, 2, -1, 0},
                         Case{20, 99, 1, 0}, Case{20, 100, 1, 0}}) {
        r.StrokeCount = static_cast<std::int16_t>(c.strokeCount);
        r.DomeStationMisalignment[2] = c.lastH;
        const WorstStroke w = FindWorstStroke(r, false);
        EXPECT_EQ(w.Stroke, c.stroke) << c.strokeCount;
        if (c.stroke >= 0) {
            const Alignment d{before[c.stroke][0] - in[c.stroke][0],
                              before[c.stroke][1] - in[c.stroke][1]};
            EXPECT_EQ(w.Difference, d);
        }
        const double expected = c.lastH < 99 ? 1.5 * c.worst : 0.0;
        ExpectClose(WorstStrokeDome(r, 1.5f), expected, "worst stroke dome");
    }
    r.StrokeCount = 20;
    EXPECT_EQ(FindWorstStroke(r, true).Stroke, 0);
    ExpectClose(FindWorstStroke(r, true).Magnitude, 9 * std::sqrt(2.0), "first strokes");
}

TEST(StrokeStatistics, PrimaryShiftUsesFirstStrokesForShortRunsAndLargeDrift) {
    // Equal ranges in all four profiles: the drift is the change of the means.
    const auto ranged = Profile(0, 0.1, 0, 0.1);
    MeasurementRecord r = WithProfiles({ranged, ranged, ranged, ranged}, {});
    // ZoneFactor 60: the drift limit is 2 + 60/130 = 2.4615.
    struct Case {
        int strokeCount;
        float lastMean;
        bool first;
    };
    // Drift counts by its size, so -2.5 passes the limit just as 2.5 does, while 2.4 stays below
    // it. With 17 strokes the first ones are used even without drift.
    for (const Case c :
         {Case{17, 0, true}, Case{18, 0, false}, Case{20, 2.4f, false}, Case{20, 2.5f, true},
          Case{20, -2.5f, true}, Case{19, 5.0f, false}}) {  // 19: no drift with 4 last strokes
        r.StrokeCount = static_cast<std::int16_t>(c.strokeCount);
        r.BlockMean[2] = {c.lastMean, 0};
        r.BlockMean[3] = {c.lastMean, 0};
        EXPECT_EQ(ShiftUsesFirstStrokes(r), c.first) << c.strokeCount << " " << c.lastMean;
    }
}

TEST(StrokeStatistics, RunFiguresGatherEveryFigure) {
    MeasurementRecord r = WavyRecord(20);
    // Has to come first, because the figures gathered below are worked out from the profiles and
    // means it fills in.
    ComputeSummary(r);
    r.DomeStationMisalignment = {1, 2, 3, 4};
    // Gives stroke 2 of the last strokes a jump of length 5. Times the scale of 1.25 that is 6.25,
    // which a float holds exactly, so it can be compared without a tolerance.
    r.BeforeDomerReadings[1][2] = {3, 4};
    for (bool useFirst : {true, false}) {
        const RunFigures f = ComputeRunFigures(r, useFirst, 1.25f);
        EXPECT_EQ(f.ZoneFactor, ZoneFactor(r));
        for (int b = 0; b < 4; ++b) EXPECT_EQ(f.ProfileRange[b], ProfileRange(r.BlockProfile[b]));
        const DriftFigures d = ComputeDrift(r);
        EXPECT_EQ(f.Drift, d.Drift);
        EXPECT_EQ(f.DriftSquared, d.DriftSquared);
        EXPECT_EQ(f.DriftAngle, d.DriftAngle);
        const ShiftFigures s = ComputeShift(r, useFirst);
        EXPECT_EQ(f.ForwardReturnShift, s.ForwardReturnShift);
        EXPECT_EQ(f.ReturnRange, s.ReturnRange);
        EXPECT_EQ(f.StrokeSpread, s.StrokeSpread);
        const ForwardFit fit = FitForward(r, useFirst);
        EXPECT_EQ(f.FitChange, fit.Fit.FitChange);
        EXPECT_EQ(f.FitMagnitude, fit.FitMagnitude);
        EXPECT_EQ(f.FitAngle, fit.FitAngle);
        EXPECT_EQ(f.ResidualRange, fit.Fit.ResidualRange);
        EXPECT_EQ(f.ToolpackSquared, ToolpackSquared(r));
        EXPECT_EQ(f.DomeSquared, 25.0f);
        EXPECT_EQ(f.WorstStrokeDome, 1.25f * 5.0f);
    }
}

}  // namespace
}  // namespace qv
