#include "record/physical_readings.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qv {

namespace {

bool Thou(float v) {
    return std::abs(v) <= kMaxPhysicalThou;  // false for NaN
}

bool Angle(float v) {
    return v >= kMinPhysicalAngle && v <= kMaxPhysicalAngle;
}

bool Points(std::span<const Alignment> points) {
    return std::all_of(points.begin(), points.end(),
                       [](const Alignment& p) { return Thou(p[0]) && Thou(p[1]); });
}

template <std::size_t N>
bool Strokes(const std::array<std::array<Alignment, N>, kStrokesPerBlock>& block, int n) {
    for (int k = 0; k < n; ++k)
        if (!Points(block[k])) return false;
    return true;
}

}  // namespace

bool HoldsPhysicalReadings(const MeasurementRecord& r) {
    if (r.IsEmpty()) return true;
    const int half = std::max(0, static_cast<int>(r.StrokeCount) / 2);
    const int counts[2] = {std::min(half, kStrokesPerBlock),
                           std::clamp(half - kStrokesPerBlock, 0, kStrokesPerBlock)};
    for (float a :
         {r.ForwardWindowStart, r.ForwardWindowEnd, r.ReturnWindowStart, r.ReturnWindowEnd})
        if (!Angle(a)) return false;
    for (int b = 0; b < kStrokeBlocks; ++b) {
        const int n = counts[b / 2];
        if (n == 0) continue;
        if (!Strokes(BlockOf(r, b), n) || !Points(std::span(&r.BlockMean[b], 1)) ||
            !Points(std::span(&r.BlockSpread[b], 1)) || !Points(r.BlockProfile[b]))
            return false;
    }
    if (r.DomingMeasured == 0) return true;

    for (float a : {r.DomingWindowStart, r.DomingWindowEnd, r.BeforeDomerStart, r.BeforeDomerEnd,
                    r.InDomerStart, r.InDomerEnd})
        if (!Angle(a)) return false;
    const DomingBlock* doming[2] = {&r.FirstDoming, &r.LastDoming};
    const std::array<Alignment, kDomingPoints>* profiles[2] = {&r.FirstDomingProfile,
                                                               &r.LastDomingProfile};
    for (int b = 0; b < 2; ++b) {
        if (counts[b] == 0) continue;
        if (!Strokes(*doming[b], counts[b]) || !Points(*profiles[b])) return false;
        // Each half of the dome results counts when it is not marked "not available".
        if (r.DomeStationMisalignment[2 * b] == kDomeNotAvailable) continue;
        const float values[] = {r.DomeStationMisalignment[2 * b],
                                r.DomeStationMisalignment[2 * b + 1],
                                r.BeforeDomerMean[2 * b],
                                r.BeforeDomerMean[2 * b + 1],
                                r.InDomerMean[2 * b],
                                r.InDomerMean[2 * b + 1]};
        const auto n = static_cast<std::size_t>(counts[b]);
        if (!std::all_of(std::begin(values), std::end(values), Thou) ||
            !Points(std::span(r.BeforeDomerReadings[b]).first(n)) ||
            !Points(std::span(r.InDomerReadings[b]).first(n)))
            return false;
    }
    return true;
}

}  // namespace qv
