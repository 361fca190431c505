#pragma once
// Learning a gauge position's measurement zone from one burst of samples of
// the bodymaker running without cans: the presence threshold, the zone width
// in crank degrees and the ratio by which Auto capture recognises the position.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "acquisition/signal_conversion.h"

namespace qv {

struct ZoneLearned {
    float InRangeVolts = 0.0f;
    int ZoneWidth = 0;  // degrees, even, 62…298
    float RecognitionRatio = 0.0f;
    int zoneLength = 0;  // samples (L)
    int period = 0;      // samples (T)
};

// `scans` in acquisition order, the newest last. `toVolts` turns a channel
// maximum into volts as the path does. nullopt when no complete stroke, no
// stable ram region or no plausible zone width is found.
std::optional<ZoneLearned> AnalyseZoneBurst(std::span<const ScanSample> scans, RawFormat format,
                                            bool specialCapture,
                                            const std::function<double(std::uint16_t)>& toVolts);

// The zone width from zone length and period: 2 × round(180 × L / T), valid
// when 62…298.
std::optional<int> ZoneWidthOf(int zoneLength, int period);

// The scans of a burst: the PC card words aligned on the channel tag of the
// last word (values masked), or the USB samples as they lie.
std::vector<ScanSample> BurstScans(std::span<const std::uint16_t> samples, RawFormat format);

}  // namespace qv
