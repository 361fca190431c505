#pragma once
// Whether metal is in front of Sensors 1 and 3: the thresholds derived from
// the set-up's InRangeVolts and the three tests the capture uses.

#include <cstdint>

#include "acquisition/signal_conversion.h"

namespace qv {

struct PresenceThresholds {
    std::uint16_t sum = 0;   // PC card: ch0 + ch1 below this
    std::uint16_t one = 0;   // PC card: a ch0 word alone below this
    std::uint32_t mean = 0;  // USB: the integer mean of ch0 and ch1 below this
};

// InRangeVolts is taken within the range of each path (0..10 V for the PC
// card, ±10 V for USB; a value outside is read as the nearer end, one that
// is not a number as 0 V), so a damaged set-up cannot overflow a threshold.
PresenceThresholds MakePresenceThresholds(float inRangeVolts);

// The fine test on a whole scan: the ch0 + ch1 sum (PC card) or their
// truncated mean (USB).
bool IsCovered(const ScanSample& scan, RawFormat format, const PresenceThresholds& thresholds);
// The same test on the ch0 and ch1 values alone (PC card words with their
// tags masked off), for the stroke searches' inner loops.
inline bool IsCovered(std::uint16_t ch0, std::uint16_t ch1, RawFormat format,
                      const PresenceThresholds& thresholds) {
    const unsigned sum = unsigned{ch0} + unsigned{ch1};
    if (format == RawFormat::PcCard) return sum < thresholds.sum;
    return sum / 2 < thresholds.mean;
}
// The PC card's coarse test on a single ch0 word.
bool IsCoveredCoarse(std::uint16_t ch0Word, const PresenceThresholds& thresholds);

}  // namespace qv
