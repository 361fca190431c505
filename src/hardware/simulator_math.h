#pragma once
// The functions the simulator works out for every sample it digitises, for
// the arguments it gives them only: for the seeded noise (a Box-Muller
// Gaussian) the cosine of a fraction of a turn and the logarithm of a number
// in (0, 1], and for the sensors' curve the exponential of a number at most
// 0. They agree with the library's std::cos(2πu), std::log(u) and
// std::exp(x) to within a few units in the last place, far below the
// 1 / 65536 of full scale a count stands for, at a fraction of the cost.
// Written without branches, tables or 64-bit integer conversions, a loop
// over them is vectorised; with no multiply-add fused (the project's flags),
// vectorised or not they give the same bits.

#include <bit>
#include <cstdint>
#include <numbers>

namespace qv::simulator_math {

// ln 2 in two parts, the first with its low bits clear so that its product
// with an integer below 2^20 is exact.
inline constexpr double kLn2High = 6.93147180369123816490e-01;
inline constexpr double kLn2Low = 1.90821492927058770002e-10;

// cos(2π u) for 0 <= u <= 1.
inline double CosOfTurns(double u) {
    // u · 4 (exact) rounded to the nearest quarter turn q, which lands in the
    // low bits of `quarters`; what is left of u is exact, |r| <= 1/8, so |x| <= π/4.
    const double quarters = u * 4.0 + 0x1p52;
    const std::uint64_t q = std::bit_cast<std::uint64_t>(quarters);
    const double r = u - (quarters - 0x1p52) * 0.25;
    const double x = r * (2.0 * std::numbers::pi);
    // Taylor series to x^15 and x^16, whose next terms are below 1e-16, in
    // pairs of terms side by side (Estrin's scheme) for a short chain of operations.
    const double x2 = x * x, x4 = x2 * x2, x8 = x4 * x4;
    const double sinTail =
        (-1.0 / 6 + x2 * (1.0 / 120)) + x4 * (-1.0 / 5040 + x2 * (1.0 / 362880)) +
        x8 * ((-1.0 / 39916800 + x2 * (1.0 / 6227020800)) + x4 * (-1.0 / 1307674368000));
    const double cosTail =
        (1.0 / 24 + x2 * (-1.0 / 720)) + x4 * (1.0 / 40320 + x2 * (-1.0 / 3628800)) +
        x8 * ((1.0 / 479001600 + x2 * (-1.0 / 87178291200)) + x4 * (1.0 / 20922789888000));
    const double sin = x + x * x2 * sinTail;
    const double cos = 1.0 - x2 * 0.5 + x4 * cosTail;
    // cos(q π/2 + x): cos x, −sin x, −cos x, sin x by the quarter, chosen by bits.
    const std::uint64_t odd = 0 - (q & 1);
    const std::uint64_t chosen =
        (std::bit_cast<std::uint64_t>(cos) & ~odd) | (std::bit_cast<std::uint64_t>(sin) & odd);
    const std::uint64_t negative = ((q + 1) & 2) << 62;
    return std::bit_cast<double>(chosen ^ negative);
}

// ln u for a normal 0 < u <= 1.
inline double LogOfFraction(double u) {
    // u = 2^e m with √½ <= m < √2: e is the top bits of u's bits less those of √½.
    constexpr std::uint64_t kBitsOfRootHalf = 0x3FE6A09E667F3BCDull;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(u);
    const std::uint64_t above = bits - kBitsOfRootHalf;
    const double m = std::bit_cast<double>(bits - (above & 0xFFF0000000000000ull));
    // e + 1075 in the low bits of 2^52 gives e as a double.
    const std::uint64_t biasedE = (above + (1075ull << 52)) >> 52;
    const double e = std::bit_cast<double>(0x4330000000000000ull | biasedE) - (0x1p52 + 1075.0);
    // ln m = 2 atanh s with s = f / (2 + f), f = m − 1 (exact): since 2s = f − sf,
    // ln m = f − s (f − R) with R = 2s²/3 + 2s⁴/5 + …; |s| <= 0.172, so the
    // series to s^20 leaves less than 1e-17.
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s, z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
    const double R = z * (((2.0 / 3 + z * (2.0 / 5)) + z2 * (2.0 / 7 + z * (2.0 / 9))) +
                          z4 * ((2.0 / 11 + z * (2.0 / 13)) + z2 * (2.0 / 15 + z * (2.0 / 17))) +
                          z8 * (2.0 / 19 + z * (2.0 / 21)));
    return e * kLn2High + ((f - s * (f - R)) + e * kLn2Low);
}

// e^x for x <= 0; below −700, where e^x is less than 1e-304, it gives e^−700.
inline double ExpOfNonPositive(double x) {
    x = x < -700.0 ? -700.0 : x;
    // x = k ln 2 + r with the integer k nearest x / ln 2 (rounded into the low
    // bits of `shifted` by adding 1.5 · 2^52), |r| <= ln 2 / 2.
    constexpr double kShift = 0x1.8p52;
    const double shifted = x * (1.0 / std::numbers::ln2) + kShift;
    const double k = shifted - kShift;
    const std::uint64_t kBits =
        std::bit_cast<std::uint64_t>(shifted) - std::bit_cast<std::uint64_t>(kShift);
    const double r = (x - k * kLn2High) - k * kLn2Low;
    // e^r from its Taylor series to r^13, whose next term is below 1e-17, by Estrin's scheme.
    const double r2 = r * r, r4 = r2 * r2, r8 = r4 * r4;
    const double er =
        ((1.0 + r) + r2 * (1.0 / 2 + r * (1.0 / 6))) +
        r4 * ((1.0 / 24 + r * (1.0 / 120)) + r2 * (1.0 / 720 + r * (1.0 / 5040))) +
        r8 * (((1.0 / 40320 + r * (1.0 / 362880)) + r2 * (1.0 / 3628800 + r * (1.0 / 39916800))) +
              r4 * (1.0 / 479001600 + r * (1.0 / 6227020800)));
    // 2^k from its exponent bits: k >= −1010, so 2^k is a normal number.
    const double twoToK = std::bit_cast<double>((kBits + 1023) << 52);
    return er * twoToK;
}

}  // namespace qv::simulator_math
