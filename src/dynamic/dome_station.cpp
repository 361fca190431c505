/*
 * Averages each stroke's 32 ram readings inside two crank-angle windows and turns the change from
 * the first window to the second into a misalignment for the first and the last block.
 * ComputeDomeStation fits the windows to the measured range, runs ReadStroke on each stroke slot,
 * and scales the mean differences by DomeCompensation. Results go straight into the record. An
 * early return only marks misalignment elements 0 and 2 as not available and leaves the means and
 * figures as they were.
 */
#include "dynamic/dome_station.h"

#include <algorithm>
#include <cmath>

#include "platform/float_to_int.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

constexpr int kPoints = kDomingPoints;

struct Range {
    // Starts inverted so that the first Add sets both ends; Span means nothing before that.
    double min = 1e300, max = -1e300;
    void Add(double v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    double Span() const { return max - min; }
};

// Angles of the 32 DOMING points.
struct PointAngles {
    double start, spacing;
    double operator()(int j) const { return start + j * spacing; }
};

// The first point at or after `from` whose angle is beyond `limit` (kPoints if none).
int FirstBeyond(const PointAngles& angle, int from, double limit) {
    int j = from;
    while (j < kPoints && angle(j) <= limit) ++j;
    return j;
}

// The point nearest the centre of (lo, hi) when no point lies inside.
int NearestToCentre(const PointAngles& angle, int p, double lo, double hi) {
    if (p >= kPoints) return kPoints - 1;
    // Takes `p` when the centre is past the midpoint between p - 1 and p. With points at 10 and 11
    // and a window of 10.2 to 10.6, the centre 10.4 is below 10.5, so the point at 10 is taken.
    if ((lo + hi) / 2.0 > angle(p) - angle.spacing / 2.0) return p;
    return p == 0 ? 0 : p - 1;
}

double Interpolate(const std::array<Alignment, kPoints>& pts, const PointAngles& angle, int hi,
                   double at, int e) {
    // `hi` is the first point past `at`, so the value lies between hi - 1 and hi; beyond either
    // end of the points the end reading is held, not extrapolated.
    if (hi <= 0) return pts[0][e];
    if (hi >= kPoints) return pts[kPoints - 1][e];
    const double a0 = angle(hi - 1);
    const double t = (at - a0) / angle.spacing;
    return pts[hi - 1][e] + (pts[hi][e] - pts[hi - 1][e]) * t;
}

struct StrokeReadings {
    Alignment before{}, in{};
    Range inRange[2];
};

StrokeReadings ReadStroke(const std::array<Alignment, kPoints>& pts, const PointAngles& angle,
                          const DomerWindows& w) {
    StrokeReadings r;
    // 'JUST BEFORE DOMER'
    const int p = FirstBeyond(angle, 0, w.b0);
    // Ends as the last point used for the first window, so that the search for the second window
    // starts after it.
    int last = -1;
    double sum[2] = {0, 0};
    int n = 0;
    for (int j = p; j < kPoints && angle(j) < w.b1; ++j, ++n) {
        sum[0] += pts[j][0];
        sum[1] += pts[j][1];
        last = j;
    }
    if (n > 0) {
        r.before = {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n)};
    } else {
        last = NearestToCentre(angle, p, w.b0, w.b1);
        r.before = pts[last];
    }
    // 'IN DOMER'
    const int q = FirstBeyond(angle, last + 1, w.i0);
    int end = q;
    while (end < kPoints && angle(end) < w.i1) ++end;  // first point at or beyond i1
    for (int e = 0; e < 2; ++e) {
        const double startValue = Interpolate(pts, angle, q, w.i0, e);
        const double endValue = Interpolate(pts, angle, end, w.i1, e);
        // The interpolated edge values count towards the range too, so it is filled even when no
        // point lies inside the window.
        r.inRange[e].Add(startValue);
        r.inRange[e].Add(endValue);
        double inside = 0;
        int count = 0;
        for (int j = q; j < end && angle(j) > w.i0; ++j, ++count) {
            inside += pts[j][e];
            r.inRange[e].Add(pts[j][e]);
        }
        // Trapezoid-style mean: each edge value weighs half, hence the divisor count + 1. Edges 2
        // and 8 with 4 and 6 inside give (10 + 1 + 4) / 3 = 5.
        r.in[e] = count > 0
                      ? static_cast<float>((inside + startValue / 2 + endValue / 2) / (count + 1))
                      : pts[NearestToCentre(angle, q, w.i0, w.i1)][e];
    }
    return r;
}

}  // namespace

double DomeCompensation(double zoneWidthDeg, double compensationFactor) {
    // The long constant turns degrees into half the angle in radians. At width 0 the quotient is 1
    // and the result is 0.95 times the factor; at 60 degrees it is about 1.009 times the factor.
    return 1.15 / (1.15 - (1.0 - std::cos(zoneWidthDeg * 0.008726612678022898)) * 0.5) *
           compensationFactor * 0.95;
}

std::optional<DomerWindows> FitDomerWindows(DomerWindows w, double domingStart, double domingEnd) {
    // The first window may begin up to one point spacing before the first point. For a doming
    // window of 100 to 131, g is 99: a b0 of 97.5 is moved to 99, while 96.5 is more than 2
    // degrees out and gives nullopt. At the far end the allowance is 6 degrees.
    const double g = domingStart - (domingEnd - domingStart) / 31.0;
    if (w.b0 < g) {
        if (g > w.b0 + 2) return std::nullopt;
        w.b0 = g;
    }
    if (domingEnd < w.i1) {
        if (domingEnd < w.i1 - 6) return std::nullopt;
        w.i1 = domingEnd;
    }
    return w;
}

void ComputeDomeStation(MeasurementRecord& rec, const SetupFile& setup, bool recalculating) {
    if (rec.DomingMeasured == 0 || rec.StrokeCount <= 1) {
        rec.DomeStationMisalignment[0] = rec.DomeStationMisalignment[2] = kDomeNotAvailable;
        return;
    }
    double from, to;
    if (recalculating) {
        // Only the width, to - from, is used further on, as the input of DomeCompensation.
        from = rec.ForwardWindowStart - 7.0;
        to = rec.ReturnWindowEnd + 7.0;
        rec.DomeMeasurementDisabled = setup.DomeMeasurementDisabled;
    } else {
        const GaugePosition& p = setup.Positions[rec.GaugePositionIndex == 1 ? 1 : 0];
        from = p.ZoneFrom;
        to = p.ZoneTo;
    }
    rec.BeforeDomerStart = setup.BeforeDomerAngle;
    rec.BeforeDomerEnd = setup.BeforeDomerAngle + 3.0f;
    rec.InDomerStart = setup.InDomerAngle;
    rec.InDomerEnd = setup.InDomerAngle + 10.0f;

    // The record keeps the angles as set up; the readings below use the fitted ones.
    const auto fitted = FitDomerWindows(
        {rec.BeforeDomerStart, rec.BeforeDomerEnd, rec.InDomerStart, rec.InDomerEnd},
        rec.DomingWindowStart, rec.DomingWindowEnd);
    if (!fitted) {
        rec.DomeStationMisalignment[0] = rec.DomeStationMisalignment[2] = kDomeNotAvailable;
        return;
    }
    const PointAngles angle{rec.DomingWindowStart,
                            (rec.DomingWindowEnd - rec.DomingWindowStart) / 31.0};

    const StrokeWindowCounts windows = WindowCounts(rec);
    const int counts[2] = {windows.nFirst, windows.nLast};
    const DomingBlock* blocks[2] = {&rec.FirstDoming, &rec.LastDoming};
    const double k = DomeCompensation(to - from, setup.CompensationFactor);
    // A compensation factor that is not a number (a damaged set-up) gives no result.
    if (!std::isfinite(k)) {
        rec.DomeStationMisalignment[0] = rec.DomeStationMisalignment[2] = kDomeNotAvailable;
        return;
    }
    for (int b = 0; b < 2; ++b) {
        double before[2] = {0, 0}, in[2] = {0, 0}, spread = 0;
        for (int s = 0; s < kStrokesPerBlock; ++s) {
            const StrokeReadings r = ReadStroke((*blocks[b])[s], angle, *fitted);
            rec.BeforeDomerReadings[b][s] = r.before;
            rec.InDomerReadings[b][s] = r.in;
            // Slots past the block's count still get their readings stored, but stay out of the
            // means and the spread.
            if (s >= counts[b]) continue;
            for (int e = 0; e < 2; ++e) {
                before[e] += r.before[e];
                in[e] += r.in[e];
            }
            spread += std::max(r.inRange[0].Span(), r.inRange[1].Span());
        }
        const int n = counts[b];
        for (int e = 0; e < 2; ++e) {
            // Block b fills elements 2b and 2b + 1, one for each component of the alignment. A
            // block with no counted strokes gets zeros, which also avoids dividing by zero.
            rec.BeforeDomerMean[2 * b + e] = n ? static_cast<float>(before[e] / n) : 0.0f;
            rec.InDomerMean[2 * b + e] = n ? static_cast<float>(in[e] / n) : 0.0f;
            rec.DomeStationMisalignment[2 * b + e] = static_cast<float>(
                (static_cast<double>(rec.BeforeDomerMean[2 * b + e]) - rec.InDomerMean[2 * b + e]) *
                k);
        }
        // Half the mean span, scaled by k and rounded by adding 0.5 before truncating: a mean span
        // of 6.4 with k = 1 gives 3.7, stored as 3. The larger span of the two components was
        // taken for each stroke.
        const std::int16_t figure = n ? TruncToInt<std::int16_t>(spread / n * k * 0.5 + 0.5)
                                            .value_or(kDomeFigureNotAvailable)
                                      : 0;
        (b == 0 ? rec.DomeStationFigure1 : rec.DomeStationFigure2) = figure;
    }
    // Overrides the value just computed for the last block; its means and figure stay in the
    // record.
    if (rec.StrokeCount < 12) rec.DomeStationMisalignment[2] = kDomeNotAvailable;
}

}  // namespace qv
