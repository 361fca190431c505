#include "hardware/simulator_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace qv::simulator_math {
namespace {

// The noise's own arguments: (k + 0.5) / 2^53 for 53-bit k, spread over
// (0, 1) and crowded at both ends and about every eighth of a turn, where
// the quarter chosen and the series change.
std::vector<double> Arguments() {
    std::vector<double> u;
    std::uint64_t x = 0x243F6A8885A308D3ull;
    for (int n = 0; n < 200'000; ++n) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        u.push_back((static_cast<double>(x >> 11) + 0.5) / 9007199254740992.0);
    }
    for (int eighth = 0; eighth <= 8; ++eighth)
        for (int step = -64; step <= 64; ++step) {
            const double v = eighth / 8.0 + step * 0x1p-53;
            if (v > 0 && v < 1) u.push_back(v);
        }
    for (int e = 1; e <= 54; ++e) u.push_back(std::ldexp(1.0, -e));
    u.push_back(0.5 / 9007199254740992.0);
    u.push_back(1.0 - 0.5 / 9007199254740992.0);
    return u;
}

TEST(SimulatorMathTest, AgreesWithTheLibraryToTheLastBits) {
    double worstCos = 0, worstLog = 0;
    for (const double u : Arguments()) {
        // The library's cos(2πu) carries the rounding of 2πu itself (up to 4.4e-16 rad).
        worstCos = std::max(worstCos, std::abs(CosOfTurns(u) - std::cos(2 * std::numbers::pi * u)));
        const double ln = std::log(u);
        if (ln != 0) worstLog = std::max(worstLog, std::abs(LogOfFraction(u) - ln) / std::abs(ln));
    }
    EXPECT_LT(worstCos, 1e-15);
    EXPECT_LT(worstLog, 4.5e-16);  // two units in the last place
    double worstExp = 0;
    for (const double u : Arguments())
        for (const double x : {-u, -10 * u, -700 * u, std::log(u)}) {
            const double e = std::exp(x);
            worstExp = std::max(worstExp, std::abs(ExpOfNonPositive(x) - e) / e);
        }
    EXPECT_LT(worstExp, 4.5e-16);
    EXPECT_EQ(ExpOfNonPositive(0.0), 1.0);
    EXPECT_EQ(ExpOfNonPositive(-1e300), ExpOfNonPositive(-700.0));
    EXPECT_EQ(LogOfFraction(1.0), 0.0);
    EXPECT_EQ(CosOfTurns(0.0), 1.0);
    EXPECT_EQ(CosOfTurns(0.5), -1.0);
}

}  // namespace
}  // namespace qv::simulator_math
