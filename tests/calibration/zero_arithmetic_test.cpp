/*
 * Checks the arithmetic that turns mean sensor readings into datums, fixture offsets and gains,
 * with numbers small enough to follow by hand. The cradle path has two steps: DatumsAtFixture
 * gives provisional datums from the first position, and FromRotatedPosition combines them with the
 * readings after the turn. Both steps need the same ZeroTerms, since the offset assumed in the
 * first is taken out again in the second.
 */
#include "calibration/zero_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

// Means with the given differences: D_h = left − right, D_v = top − bottom.
SensorMeans WithDifferences(double dH, double dV) {
    return SensorMeans{2.0 + dV, 2.0 + dH, 2.0, 2.0};
}

TEST(ZeroArithmeticTest, CradleTwoPositionsGiveHalfTheChangeAndTheMean) {
    const ZeroTerms none{0.159};
    const DatumPair first = DatumsAtFixture(WithDifferences(0.10, -0.05), none);
    EXPECT_NEAR(first.horizontal, 0.10, 1e-12);
    EXPECT_NEAR(first.vertical, -0.05, 1e-12);
    // Half the change between the positions, divided by the gain, is the fixture: (0.10 - 0.04) /
    // 0.318 horizontally but (0.03 + 0.05) / 0.318 vertically, where the sign is reversed. The
    // mean of the two positions is the datum, 0.07 and -0.01.
    const TwoPositionResult r = FromRotatedPosition(first, WithDifferences(0.04, 0.03), none);
    EXPECT_NEAR(r.fixtureHorizontal, 0.06 / (2 * 0.159), 1e-12);  // ≈ 0.189
    EXPECT_NEAR(r.fixtureVertical, 0.08 / (2 * 0.159), 1e-12);    // ≈ 0.252
    EXPECT_NEAR(r.datums.horizontal, 0.07, 1e-12);
    EXPECT_NEAR(r.datums.vertical, -0.01, 1e-12);
    EXPECT_FALSE(FixtureTooFarOff(r.fixtureHorizontal, r.fixtureVertical));
}

TEST(ZeroArithmeticTest, OldFixtureCancelsAndWearBarsStayInTheDatums) {
    // Whatever fixture the first step assumed, the result is the same; the
    // wear-bar compensation enters the datums as +g·w·sV and −g·w·sH.
    const double g = 0.159, wH = 0.5 * -1.0605, wV = 0.866 * -1.0605;
    for (const double oldFixture : {0.0, 0.7, -3.0}) {
        const ZeroTerms t{g, oldFixture, -oldFixture, wH, wV};
        const DatumPair first = DatumsAtFixture(WithDifferences(0.10, -0.05), t);
        const TwoPositionResult r = FromRotatedPosition(first, WithDifferences(0.04, 0.03), t);
        EXPECT_NEAR(r.fixtureHorizontal, 0.06 / (2 * g), 1e-12) << oldFixture;
        EXPECT_NEAR(r.fixtureVertical, 0.08 / (2 * g), 1e-12) << oldFixture;
        EXPECT_NEAR(r.datums.horizontal, 0.07 - g * wH, 1e-12) << oldFixture;
        EXPECT_NEAR(r.datums.vertical, -0.01 + g * wV, 1e-12) << oldFixture;
    }
}

TEST(ZeroArithmeticTest, FixtureLimitIsFiveThouExclusive) {
    // The offsets are judged by their combined length: neither 3.1 nor 4.0 reaches 5, yet together
    // they are too far off.
    EXPECT_TRUE(FixtureTooFarOff(3.1, 4.0));   // 25.61
    EXPECT_FALSE(FixtureTooFarOff(3.0, 4.0));  // exactly 25
    EXPECT_TRUE(FixtureTooFarOff(-5.01, 0.0));
}

TEST(ZeroArithmeticTest, KnownAlignmentReadsTheEnteredValues) {
    const double g = 0.159;
    const SensorMeans m = WithDifferences(0.2, -0.1);
    // Metric entries 100 µm high and −50 µm (towards the trimmer side).
    const DatumPair d = DatumsForKnownAlignment(m, g, 100.0, -50.0, 0.04);
    // The factor 0.04 turns 100 into 4.0 thou and -50 into -2.0. A positive entry raises the
    // vertical datum but lowers the horizontal one, hence the minus sign in this line only.
    EXPECT_NEAR(-(m.Dv() - d.vertical) / g, 4.0, 1e-12);
    EXPECT_NEAR((m.Dh() - d.horizontal) / g, -2.0, 1e-12);
    const DatumPair thou = DatumsForKnownAlignment(m, g, 1.5, 0.5, 1.0);
    EXPECT_NEAR(thou.vertical, -0.1 + g * 1.5, 1e-12);
    EXPECT_NEAR(thou.horizontal, 0.2 - g * 0.5, 1e-12);
}

TEST(ZeroArithmeticTest, GainIsTheMagnitudePerThou) {
    struct Case {
        double dH, dV, thickness;
        bool metric;
        std::optional<float> gain;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.6, 0.8, 8.0, false, 0.125f},
        {-0.6, 0.8, 200.0, true, 0.125f},  // 1.0 × 25 / 200
        {0.6, 0.8, 0.0, false, std::nullopt},
        {0.6, 0.8, -8.0, false, std::nullopt},
        {0.6, 0.8, nan, false, std::nullopt},
        {0.6, 0.8, inf, false, std::nullopt},
        {0.0, 0.0, 8.0, false, std::nullopt},     // no change: no gain
        {0.6, 0.8, 1e-300, false, std::nullopt},  // beyond a float
    };
    for (const Case& c : cases) {
        // The shift is the root of 0.36 + 0.64, that is 1.0, so 8 thou gives 0.125. With 1e-300
        // the quotient is finite as a double but too large for a float, so the range has to be
        // judged for the narrower type.
        const auto g = GainFromShift(c.dH, c.dV, c.thickness, c.metric);
        ASSERT_EQ(g.has_value(), c.gain.has_value()) << c.thickness;
        if (g) {
            EXPECT_FLOAT_EQ(*g, *c.gain);
        }
    }
}

TEST(ZeroArithmeticTest, DatumsThatAreNotNumbersAreNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Finite({0.1, -0.2}));
    EXPECT_FALSE(Finite({nan, 0.0}));
    EXPECT_FALSE(Finite({0.0, std::numeric_limits<double>::infinity()}));
    // A zero gain (a gain file holding 0 or NaN) gives no usable datums.
    const TwoPositionResult r =
        FromRotatedPosition({0.1, 0.1}, WithDifferences(0.0, 0.0), ZeroTerms{0.0});
    // The fixture is a division by twice the gain, here zero, and the outcome must make the datums
    // fail Finite so that a caller can reject them.
    EXPECT_FALSE(Finite(r.datums));
}

}  // namespace
}  // namespace qv
