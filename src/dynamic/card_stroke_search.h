#pragma once
// Finding the stroke in a triggered PC card block: the card starts the block
// a set number of words before the ch0 level crosses the trigger level, at
// an entry of the punch (falling) or at an exit (rising).

#include <cstdint>
#include <optional>
#include <span>

#include "acquisition/presence.h"

namespace qv {

// Block positions (ch0 samples of scans) of the stroke found.
struct CardStroke {
    int entry = 0;  // first covered scan
    int exit = 0;   // first uncovered scan after the zone
    int period = 0;
    bool periodKnown = false;
};

// nullopt when the block holds no usable stroke. `triggerIndex` is the
// number of words the block was armed to hold before the trigger point.
std::optional<CardStroke> FindCardStroke(std::span<const std::uint16_t> block, int triggerIndex,
                                         const PresenceThresholds& thresholds, bool specialCapture);

}  // namespace qv
