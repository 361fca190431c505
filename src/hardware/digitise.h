#pragma once
// The converters of the two boards: volts to the counts they deliver.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

namespace digitise_detail {

// x rounded half away from zero and held within the codes lo..hi; NaN gives
// 0. Held first, so the sum below stays far inside int: adding the largest
// double below one half with x's sign and truncating rounds as std::round
// does, without its library call.
inline int Code(double x, int lo, int hi) {
    if (std::isnan(x)) return 0;
    const double held = std::clamp(x, static_cast<double>(lo), static_cast<double>(hi));
    return static_cast<int>(held + std::copysign(0.49999999999999994, held));
}

}  // namespace digitise_detail

// AD13x: 12-bit unipolar over 0..10 V.
inline std::uint16_t PcCardCount(double volts) {
    return static_cast<std::uint16_t>(digitise_detail::Code(volts / 10.0 * 4095.0, 0, 4095));
}

// USB-1608FS: 16-bit offset binary over ±10 V, 32768 = 0 V.
inline std::uint16_t UsbCount(double volts) {
    return static_cast<std::uint16_t>(digitise_detail::Code(volts / 10.0 * 32768.0, -32768, 32767) +
                                      32768);
}

}  // namespace qv
