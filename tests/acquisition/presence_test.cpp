#include "acquisition/presence.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace {

TEST(Presence, ThresholdsFromInRangeVolts) {
    struct Case {
        float volts;
        unsigned sum, one, mean;
    };
    const Case cases[] = {
        {9.5f, 7783, 3891, 63897},
        {9.0f, 7373, 3686, 62259},
        {10.0f, 8193, 4096, 65536},
        {0.0f, 1, 0, 32768},
        // A damaged set-up value is taken at the nearer end of each path's range.
        {25.0f, 8193, 4096, 65536},
        {-3.0f, 1, 0, 22938},  // the USB board reads below 0 V
        {-0.1f, 1, 0, 32441},
        {-12.0f, 1, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 1, 0, 32768},
    };
    for (const Case& c : cases) {
        const PresenceThresholds t = MakePresenceThresholds(c.volts);
        EXPECT_EQ(t.sum, c.sum) << c.volts;
        EXPECT_EQ(t.one, c.one) << c.volts;
        EXPECT_EQ(t.mean, c.mean) << c.volts;
    }
}

TEST(Presence, EachTestStopsJustBelowItsThreshold) {
    const PresenceThresholds t = MakePresenceThresholds(9.5f);
    // PC card scans: ch0 + ch1 against 7783, values already masked.
    EXPECT_TRUE(IsCovered({3891, 3891, 4095, 4095}, RawFormat::PcCard, t));
    EXPECT_FALSE(IsCovered({3891, 3892, 0, 0}, RawFormat::PcCard, t));
    // The coarse test on a ch0 word against 3891.
    EXPECT_TRUE(IsCoveredCoarse(3890, t));
    EXPECT_FALSE(IsCoveredCoarse(3891, t));
    // USB: the truncated mean of ch0 and ch1 against 63897.
    EXPECT_TRUE(IsCovered({63896, 63897, 0, 0}, RawFormat::Usb, t));
    EXPECT_FALSE(IsCovered({63897, 63898, 0, 0}, RawFormat::Usb, t));
    EXPECT_FALSE(IsCovered({65535, 65535, 0, 0}, RawFormat::Usb, t));
    EXPECT_TRUE(IsCovered({0, 0, 65535, 65535}, RawFormat::Usb, t));
}

}  // namespace
}  // namespace qv
