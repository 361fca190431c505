#include "acquisition/presence.h"

#include <algorithm>
#include <cmath>

#include "platform/float_to_int.h"

namespace qv {

PresenceThresholds MakePresenceThresholds(float inRangeVolts) {
    // The USB board reads ±10 V, the PC card 0..10 V.
    const float volts = std::isnan(inRangeVolts) ? 0.0f : std::clamp(inRangeVolts, -10.0f, 10.0f);
    const float cardVolts = std::max(volts, 0.0f);
    PresenceThresholds t;
    // The sum threshold is worked out in single precision, as the card's.
    t.sum = static_cast<std::uint16_t>(1 + TruncSaturated(819.2f * cardVolts));
    t.one = static_cast<std::uint16_t>(t.sum / 2);
    t.mean = static_cast<std::uint32_t>(32768 + TruncSaturated(3276.8 * volts));
    return t;
}

bool IsCovered(const ScanSample& scan, RawFormat format, const PresenceThresholds& thresholds) {
    return IsCovered(scan[0], scan[1], format, thresholds);
}

bool IsCoveredCoarse(std::uint16_t ch0Word, const PresenceThresholds& thresholds) {
    return SampleValue(ch0Word, RawFormat::PcCard) < thresholds.one;
}

}  // namespace qv
