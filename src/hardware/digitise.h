#pragma once
// The converters of the two boards: volts to the counts they deliver.

#include <algorithm>
#include <cstdint>

#include "platform/float_to_int.h"

namespace qv {

// AD13x: 12-bit unipolar over 0..10 V.
inline std::uint16_t PcCardCount(double volts) {
    return static_cast<std::uint16_t>(std::clamp(RoundSaturated(volts / 10.0 * 4095.0), 0, 4095));
}

// USB-1608FS: 16-bit offset binary over ±10 V, 32768 = 0 V.
inline std::uint16_t UsbCount(double volts) {
    return static_cast<std::uint16_t>(
        std::clamp(RoundSaturated<long long>(volts / 10.0 * 32768.0) + 32768, 0LL, 65535LL));
}

}  // namespace qv
