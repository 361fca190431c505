/*
 * Covers conversions from floating point to integers, where a plain cast of a value that does not
 * fit is undefined in C++. One family returns nothing for such values, the other clamps them to
 * the type's limits.
 */
#include "platform/float_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FloatToIntTest, TruncatesTowardZeroWhereTheValueFits) {
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    // The range applies to the truncated value, so a fraction beyond the largest int still fits.
    EXPECT_EQ(TruncToInt(2147483647.9), 2147483647);
    EXPECT_EQ(TruncToInt(-2147483648.9), -2147483647 - 1);
    EXPECT_EQ(TruncToInt<std::int16_t>(-32768.5), -32768);
    // -0.5 truncates to 0, which an unsigned type can hold, while -1.0 below cannot be converted.
    EXPECT_EQ(TruncToInt<std::uint16_t>(-0.5), 0);
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -3);
}

TEST(FloatToIntTest, NothingForNaNInfinityOrAValueBeyondTheType) {
    for (double v : {kNaN, kInf, -kInf, 2147483648.0, -2147483649.0, 1e300})
        EXPECT_FALSE(TruncToInt(v).has_value()) << v;
    EXPECT_FALSE(TruncToInt<std::int16_t>(32768.0).has_value());
    EXPECT_FALSE(TruncToInt<std::uint16_t>(-1.0).has_value());
    EXPECT_FALSE(TruncToInt<std::int64_t>(9.3e18).has_value());
    // Rounding gives 2147483648, one too many, although truncation would fit.
    EXPECT_FALSE(RoundToInt(2147483647.5).has_value());
}

TEST(FloatToIntTest, SaturatedFormsHoldAtTheLimitsAndNameTheNaNValue) {
    EXPECT_EQ(TruncSaturated(kInf), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncSaturated(-kInf), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncSaturated(kNaN), 0);
    // The second argument is the result for NaN, 0 when omitted.
    EXPECT_EQ(TruncSaturated(kNaN, -1), -1);
    EXPECT_EQ(TruncSaturated<std::int16_t>(1e9), 32767);
    EXPECT_EQ(RoundSaturated(-7.5), -8);
    EXPECT_EQ(RoundSaturated<std::uint16_t>(70000.0), 65535);
}

}  // namespace
}  // namespace qv
