#include "hardware/digitise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

// Counts round half away from zero and hold at the converters' ends, however
// far beyond them the volts lie; a NaN reads 0 V on the USB board, 0 on the card.
TEST(DigitiseTest, CountsRoundHalfAwayAndHoldAtTheEnds) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double volts;
        std::uint16_t usb, card;
    } rows[] = {
        {0.0, 32768, 0},
        {10.0 / 32768 * 2.5, 32771, 0},  // 2.5 USB counts exactly
        {-10.0 / 32768 * 2.5, 32765, 0},
        {9.99, 65503, 4091},
        {10.0, 65535, 4095},
        {-10.0, 0, 0},
        {1e300, 65535, 4095},
        {kInf, 65535, 4095},
        {-kInf, 0, 0},
        {std::nan(""), 32768, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(UsbCount(r.volts), r.usb) << r.volts;
        EXPECT_EQ(PcCardCount(r.volts), r.card) << r.volts;
    }
}

}  // namespace
}  // namespace qv
