#include "analysis/positions_agree.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/pair_math.h"
#include "platform/float_to_int.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

struct SegmentFit {
    float magnitude = 0, angle = 0, residual = 0;
};

SegmentFit FitSegment(const Alignment* points, int n) {
    const LineFit fit =
        FitLine(std::span<const Alignment>(points, static_cast<std::size_t>(n)), false);
    return {Magnitude(fit.FitChange), PairAngle(fit.FitChange, -1.57f), fit.ResidualRange};
}

}  // namespace

int RedrawEndRecord(const MeasurementRecord& record0, const MeasurementRecord& record1) {
    return record0.ForwardWindowStart < record1.ForwardWindowStart ? 0 : 1;
}

bool PositionsAgree(const MeasurementRecord& R, const MeasurementRecord& D) {
    if (R.DomingMeasured == 0 || D.DomingMeasured == 0) return false;
    const float start = std::max(D.ForwardWindowStart, R.DomingWindowStart);
    const float lenD = D.ForwardWindowEnd - D.ForwardWindowStart;
    const float lenR = R.DomingWindowEnd - R.DomingWindowStart;
    // Windows that are empty or reversed cannot be compared.
    if (!(lenD > 0) || !(lenR > 0)) return false;
    // Less than 70 % of D's forward stroke overlaps R's doming; compared
    // without a division so that exactly 70 % (in whole degrees) still counts.
    if (10.0 * (D.ForwardWindowEnd - start) < 7.0 * lenD) return false;

    // Point indices of the overlap; windows so narrow that an index does not
    // fit an int cannot be compared either.
    const std::optional<int> i0 = TruncToInt((start - D.ForwardWindowStart) * kStrokePoints / lenD);
    const std::optional<int> j0 = TruncToInt((start - R.DomingWindowStart) * kDomingPoints / lenR);
    const std::optional<int> jEnd =
        TruncToInt((D.ForwardWindowEnd - R.DomingWindowStart) * kDomingPoints / lenR);
    if (!i0 || !j0 || !jEnd) return false;
    // Where the windows overlap badly the doming segment is cut to the
    // profile; a segment too short for a line means no agreement.
    if (*i0 < 0 || kStrokePoints - *i0 < 2 || *j0 < 0 || *j0 > kDomingPoints - 2) return false;
    const int count = std::min(*jEnd, kDomingPoints - 1) + 1 - *j0;
    if (count < 2) return false;

    const SegmentFit d = FitSegment(&D.BlockProfile[2][*i0], kStrokePoints - *i0);
    const SegmentFit r = FitSegment(&R.LastDomingProfile[*j0], count);
    const bool dMoves = 1.5 * d.magnitude >= d.residual && d.magnitude > 1.2;
    const bool dVibrates = 1.5 * d.magnitude < d.residual && d.residual > 2.7;
    const bool rMoves =
        1.5 * r.magnitude >= r.residual && r.magnitude > 0.7 && r.magnitude > 0.2 * d.magnitude;
    const bool rVibrates = 1.5 * r.magnitude < r.residual && r.residual > 1.0;
    return (dMoves && rMoves && SameWay(r.angle, d.angle, 1.5, 4.7832)) || (dVibrates && rVibrates);
}

bool OrientationDoubt(const MeasurementRecord& R, const MeasurementRecord& D) {
    const auto usable = [](const MeasurementRecord& r) {
        return r.DomingMeasured != 0 && r.DomeStationMisalignment[2] < 99;
    };
    if (!usable(R) || !usable(D)) return true;
    const auto angle = [](const MeasurementRecord& r) {
        return PairAngle({r.DomeStationMisalignment[2], r.DomeStationMisalignment[3]}, 0);
    };
    return !SameWay(angle(R), angle(D), 1, 5.2832);
}

}  // namespace qv
