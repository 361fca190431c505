/*
 * Reduces the stroke points of a record to means, spreads and profiles, and derives the drift,
 * shift, line-fit and dome-station figures from the record. ComputeSummary writes its results into
 * the record, while the other public functions that take a record leave it unchanged and return
 * values. Blocks 0 and 1 are the forward and return parts of the first strokes, blocks 2 and 3
 * those of the last. Drift, shift and the forward fit read BlockMean, BlockSpread and
 * BlockProfile, so these must be filled beforehand. WindowCounts decides how many strokes of each
 * window take part.
 */
#include "record/stroke_statistics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

namespace {

float SquaredMagnitude(const Alignment& p) {
    return p[0] * p[0] + p[1] * p[1];
}
float Magnitude(const Alignment& p) {
    return std::sqrt(SquaredMagnitude(p));
}

Alignment Difference(const Alignment& a, const Alignment& b) {
    return {a[0] - b[0], a[1] - b[1]};
}

// Adds the points of the first n strokes into `profile` and divides by n.
template <std::size_t Points>
void AverageStrokes(const std::array<std::array<Alignment, Points>, kStrokesPerBlock>& strokes,
                    int n, std::array<Alignment, Points>& profile) {
    // The profile is cleared before n is tested, so a window without strokes ends with zeros
    // instead of its previous profile, and the division by zero is not reached.
    profile = {};
    for (int k = 0; k < n; ++k)
        for (std::size_t p = 0; p < Points; ++p)
            for (int e = 0; e < 2; ++e) profile[p][e] += strokes[k][p][e];
    if (n == 0) return;
    for (auto& point : profile)
        for (float& x : point) x /= static_cast<float>(n);
}

void SummariseBlock(const StrokeBlock& block, int n, Alignment& mean, Alignment& spread,
                    std::array<Alignment, kStrokePoints>& profile) {
    AverageStrokes(block, n, profile);
    if (n == 0) return;
    std::array<Alignment, kStrokesPerBlock> strokeMean{};
    for (int k = 0; k < n; ++k) {
        Alignment sum{};
        for (const Alignment& point : block[k])
            for (int e = 0; e < 2; ++e) sum[e] += point[e];
        // 0.0625 is 1/16, so the product is the stroke's mean as long as a stroke has 16 points; a
        // change of kStrokePoints has to change this factor too.
        for (int e = 0; e < 2; ++e) strokeMean[k][e] = sum[e] * 0.0625f;
    }
    for (int e = 0; e < 2; ++e) {
        float m = 0;
        for (int k = 0; k < n; ++k) m += strokeMean[k][e];
        m /= static_cast<float>(n);
        float squares = 0;
        for (int k = 0; k < n; ++k) {
            const float d = strokeMean[k][e] - m;
            squares += d * d;
        }
        mean[e] = m;
        // The spread divides by n, not n − 1: stroke means of 1 and 3 give a mean of 2 and a
        // spread of 1, and a single stroke gives 0.
        spread[e] = std::sqrt(squares / static_cast<float>(n));
    }
}

Alignment BlockProfileRange(const MeasurementRecord& r, int b) {
    return ProfileRange(r.BlockProfile[b]);
}

// One element of a straight-line fit against the point index.
struct ElementFit {
    float mean = 0;
    float slope = 0;
};

// The plain fit of element e over the points, centred at c.
ElementFit PlainFit(std::span<const Alignment> p, int e, float c) {
    const std::size_t n = p.size();
    float sum = 0;
    for (const Alignment& x : p) sum += x[e];
    ElementFit f;
    f.mean = sum / static_cast<float>(n);
    float num = 0, den = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float di = static_cast<float>(i) - c;
        num += di * (p[i][e] - f.mean);
        den += di * di;
    }
    // A single point has no extent along the index, so den is 0 and the line is taken as flat.
    f.slope = den != 0 ? num / den : 0.0f;
    return f;
}

// The fit of element e with n/4 points extrapolated linearly at each end,
// keeping the centre c of the original points.
ElementFit ExtendedFit(std::span<const Alignment> p, int e, float c) {
    const int n = static_cast<int>(p.size());
    const int k = n / 4;
    struct Sample {
        float index, value;
    };
    std::vector<Sample> all;
    all.reserve(static_cast<std::size_t>(n + 2 * k));
    for (int i = 0; i < n; ++i) all.push_back({static_cast<float>(i), p[i][e]});
    const auto at = [&](int i) { return p[i][e]; };
    // Samples are added in pairs at −j and n − 1 + j, so the indexes stay balanced about c and the
    // slope formula of the plain fit still holds. Below four points k is 0, nothing is added and
    // at(1) is not read.
    for (int j = 1; j <= k; ++j) {
        const float fj = static_cast<float>(j);
        // Continues the line through the two outermost points: with 3 and 5 at indexes 0 and 1, j
        // = 1 gives 2·3 − 5 = 1 and j = 2 gives 3·3 − 2·5 = −1.
        all.push_back({-fj, (fj + 1) * at(0) - fj * at(1)});
        all.push_back({static_cast<float>(n - 1 + j), (fj + 1) * at(n - 1) - fj * at(n - 2)});
    }
    float sum = 0;
    for (const Sample& s : all) sum += s.value;
    ElementFit f;
    f.mean = sum / static_cast<float>(all.size());
    float num = 0, den = 0;
    for (const Sample& s : all) {
        const float di = s.index - c;
        num += di * (s.value - f.mean);
        den += di * di;
    }
    f.slope = den != 0 ? num / den : 0.0f;
    return f;
}

}  // namespace

// Half of StrokeCount fills the first window up to its capacity, and what exceeds five goes to the
// last. A count of 14 gives h = 7, so nFirst is 5 and nLast is 2; from 20 on both are full, and a
// negative count gives 0 for both.
StrokeWindowCounts WindowCounts(const MeasurementRecord& record) {
    const int h = record.StrokeCount / 2;
    StrokeWindowCounts c;
    c.nFirst = std::clamp(h, 0, kStrokesPerBlock);
    c.nLast = h > 10 ? kStrokesPerBlock : std::max(h - 5, 0);
    return c;
}

void ComputeSummary(MeasurementRecord& record) {
    const StrokeWindowCounts counts = WindowCounts(record);
    for (int b = 0; b < kStrokeBlocks; ++b) {
        SummariseBlock(BlockOf(record, b), b < 2 ? counts.nFirst : counts.nLast,
                       record.BlockMean[b], record.BlockSpread[b], record.BlockProfile[b]);
    }
    // The doming profiles are averaged whatever DomingMeasured holds; that field is not consulted
    // here.
    AverageStrokes(record.FirstDoming, counts.nFirst, record.FirstDomingProfile);
    AverageStrokes(record.LastDoming, counts.nLast, record.LastDomingProfile);
}

float ZoneFactor(const MeasurementRecord& record) {
    return 200.0f - (record.ReturnWindowEnd - record.ForwardWindowStart);
}

Alignment ProfileRange(std::span<const Alignment> points) {
    Alignment range{};
    for (int e = 0; e < 2; ++e) {
        // Without points these starting values remain and the result is −2000 for both elements;
        // FitLine returns early for an empty set and so does not get here.
        float hi = -1000.0f, lo = 1000.0f;
        for (const Alignment& p : points) {
            if (p[e] > hi) hi = p[e];
            if (p[e] < lo) lo = p[e];
        }
        range[e] = hi - lo;
    }
    return range;
}

DriftFigures ComputeDrift(const MeasurementRecord& record) {
    const Alignment r0 = BlockProfileRange(record, 0), r1 = BlockProfileRange(record, 1);
    const Alignment r2 = BlockProfileRange(record, 2), r3 = BlockProfileRange(record, 3);
    const auto& m = record.BlockMean;
    DriftFigures d;
    for (int e = 0; e < 2; ++e) {
        // The forward-stroke change is weighted by the return stroke's range
        // and the other way round, so the flatter stroke part dominates.
        const float a = r0[e] + r2[e], b = r1[e] + r3[e];
        // With a = 1 and b = 3 the forward change counts 9/10 and the return change 1/10. When all
        // four profiles are flat the weights add up to 0, and the drift is set to 0 instead of
        // dividing 0 by 0.
        const float a2 = a * a, b2 = b * b, weights = a2 + b2;
        d.Drift[e] = weights == 0
                         ? 0.0f
                         : (m[2][e] - m[0][e]) * b2 / weights + (m[3][e] - m[1][e]) * a2 / weights;
    }
    d.DriftSquared = SquaredMagnitude(d.Drift);
    // The horizontal element comes first, so the angle is counted from the vertical: (0, 1) gives
    // 0 and (1, 0) about 1.57. The explicit test is needed because atan2 of two zeros can return
    // ±pi when the second is −0.
    d.DriftAngle = d.Drift[0] == 0 && d.Drift[1] == 0 ? 0.0f : std::atan2(d.Drift[0], d.Drift[1]);
    return d;
}

ShiftFigures ComputeShift(const MeasurementRecord& record, bool useFirst) {
    // f is the forward block of the chosen strokes and r the return block that follows it, so the
    // shift below is return mean minus forward mean.
    const int f = useFirst ? 0 : 2, r = f + 1;
    ShiftFigures s;
    s.ForwardReturnShift = Difference(record.BlockMean[r], record.BlockMean[f]);
    s.ReturnRange = BlockProfileRange(record, r);
    s.StrokeSpread = Magnitude(record.BlockSpread[2]);
    return s;
}

LineFit FitLine(std::span<const Alignment> points, bool extend) {
    LineFit fit;
    const std::size_t n = points.size();
    // This has to come before n − 1, which would wrap around for an unsigned 0.
    if (n == 0) return fit;
    const float c = static_cast<float>(n - 1) * 0.5f;
    std::array<ElementFit, 2> chosen{PlainFit(points, 0, c), PlainFit(points, 1, c)};
    if (extend) {
        const std::array<ElementFit, 2> wide{ExtendedFit(points, 0, c), ExtendedFit(points, 1, c)};
        const auto steepness = [](const std::array<ElementFit, 2>& f) {
            return f[0].slope * f[0].slope + f[1].slope * f[1].slope;
        };
        // The squared slopes of both elements are added, so horizontal and vertical are judged
        // together and come from the same fit.
        if (steepness(wide) <= steepness(chosen)) {
            chosen = wide;
            fit.Extended = true;
        }
    }
    std::vector<Alignment> residuals(n);
    for (int e = 0; e < 2; ++e) {
        fit.Mean[e] = chosen[e].mean;
        fit.Slope[e] = chosen[e].slope;
        // The minus sign makes this first minus last: 16 points with a slope of 0.1 give −1.5.
        fit.FitChange[e] = -static_cast<float>(n - 1) * chosen[e].slope;
        for (std::size_t i = 0; i < n; ++i)
            residuals[i][e] =
                points[i][e] - (chosen[e].mean + (static_cast<float>(i) - c) * chosen[e].slope);
    }
    // The residuals are taken at the original points even when the extended fit was chosen, so
    // extrapolated samples do not enter the range.
    const Alignment range = ProfileRange(residuals);
    fit.ResidualRange = std::max(range[0], range[1]);
    return fit;
}

ForwardFit FitForward(const MeasurementRecord& record, bool useFirst) {
    ForwardFit f;
    f.Fit = FitLine(record.BlockProfile[useFirst ? 0 : 2], true);
    const Alignment& change = f.Fit.FitChange;
    f.FitMagnitude = Magnitude(change);
    f.FitAngle = change[0] == 0 && change[1] == 0 ? -1.57f : std::atan2(change[0], change[1]);
    return f;
}

// The larger of the two forward means by squared length. The result stays squared, so a caller
// that wants thou has to take the root.
float ToolpackSquared(const MeasurementRecord& record) {
    return std::max(SquaredMagnitude(record.BlockMean[2]), SquaredMagnitude(record.BlockMean[0]));
}

// Elements 2 and 3 are the last strokes' pair. Whether they hold a result is not tested here;
// DomeAvailable does that.
float DomeSquared(const MeasurementRecord& record) {
    const auto& d = record.DomeStationMisalignment;
    return d[2] * d[2] + d[3] * d[3];
}

bool DomeAvailable(const MeasurementRecord& record) {
    return record.DomingMeasured != 0 && record.DomeStationMisalignment[2] < 99.0f &&
           record.DomeMeasurementDisabled == 0;
}

std::optional<float> DomeScale(const MeasurementRecord& record) {
    if (record.DomingMeasured == 0) return std::nullopt;
    const auto& d = record.DomeStationMisalignment;
    const float misalignment = Magnitude({d[0], d[1]});
    const float jump = Magnitude({record.BeforeDomerMean[0] - record.InDomerMean[0],
                                  record.BeforeDomerMean[1] - record.InDomerMean[1]});
    if (jump == 0) return kDefaultDomeScale;
    // A misalignment of (3, 4) and a jump of (0, 2) give 5 / 2 = 2.5.
    const float scale = misalignment / jump;
    return scale >= 0 ? scale : kDefaultDomeScale;
}

WorstStroke FindWorstStroke(const MeasurementRecord& record, bool firstStrokes) {
    const StrokeWindowCounts counts = WindowCounts(record);
    const int n = firstStrokes ? counts.nFirst : counts.nLast;
    const std::size_t window = firstStrokes ? 0 : 1;
    WorstStroke worst;
    for (int i = 0; i < n; ++i) {
        const Alignment d =
            Difference(record.BeforeDomerReadings[window][i], record.InDomerReadings[window][i]);
        const float size = Magnitude(d);
        // A size that is NaN fails this comparison, so such a stroke is not chosen.
        if (size > worst.Magnitude) worst = {i, size, d};
    }
    return worst;
}

float WorstStrokeDome(const MeasurementRecord& record, float domeScale) {
    // Written as a negated "less than" so that NaN also counts as a missing result.
    if (!(record.DomeStationMisalignment[2] < 99.0f)) return 0.0f;
    return domeScale * FindWorstStroke(record, false).Magnitude;
}

bool ShiftUsesFirstStrokes(const MeasurementRecord& record) {
    if (record.StrokeCount < 18) return true;
    // Counts of 18 and 19 give an nLast of 4 and use the last strokes without a look at the drift;
    // from 20 on the drift decides.
    if (WindowCounts(record).nLast != kStrokesPerBlock) return false;
    // The limit rises by 1/130 thou per degree of ZoneFactor: windows spanning 70 degrees give a
    // factor of 130 and a limit of 3 thou.
    return Magnitude(ComputeDrift(record).Drift) > 2.0f + 0.0076923077f * ZoneFactor(record);
}

RunFigures ComputeRunFigures(const MeasurementRecord& record, bool useFirst, float domeScale) {
    RunFigures f;
    f.ZoneFactor = ZoneFactor(record);
    for (int b = 0; b < kStrokeBlocks; ++b) f.ProfileRange[b] = BlockProfileRange(record, b);
    const DriftFigures drift = ComputeDrift(record);
    f.Drift = drift.Drift;
    f.DriftSquared = drift.DriftSquared;
    f.DriftAngle = drift.DriftAngle;
    const ShiftFigures shift = ComputeShift(record, useFirst);
    f.ForwardReturnShift = shift.ForwardReturnShift;
    f.ReturnRange = shift.ReturnRange;
    f.StrokeSpread = shift.StrokeSpread;
    const ForwardFit fit = FitForward(record, useFirst);
    f.FitChange = fit.Fit.FitChange;
    f.FitMagnitude = fit.FitMagnitude;
    f.FitAngle = fit.FitAngle;
    f.ResidualRange = fit.Fit.ResidualRange;
    f.ToolpackSquared = ToolpackSquared(record);
    f.DomeSquared = DomeSquared(record);
    f.WorstStrokeDome = WorstStrokeDome(record, domeScale);
    return f;
}

}  // namespace qv
