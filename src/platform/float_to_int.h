#pragma once
// Converting a floating-point value to an integer without undefined
// behaviour. A plain cast of NaN, of an infinity or of a value the integer
// cannot hold is undefined; figures read from a damaged file or typed into a
// set-up can be any of these, so every such conversion goes through here and
// says what a value that does not fit becomes.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace qv {

namespace float_to_int_detail {

// The truncated value t fits T when lowest <= t < 2^digits.
template <std::integral T>
bool Fits(double t) {
    const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::numeric_limits<T>::is_signed ? -above : 0.0;
    return t >= lowest && t < above;  // false for NaN
}

template <std::integral T>
T Saturated(double t, T nanValue) {
    if (std::isnan(t)) return nanValue;
    if (Fits<T>(t)) return static_cast<T>(t);
    return t < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace float_to_int_detail

// v truncated toward zero; nothing when v is NaN or the result does not fit T.
template <std::integral T = int>
std::optional<T> TruncToInt(double v) {
    const double t = std::trunc(v);
    if (!float_to_int_detail::Fits<T>(t)) return std::nullopt;
    return static_cast<T>(t);
}

// v rounded to the nearest integer, halves away from zero (as std::lround);
// nothing when v is NaN or the result does not fit T.
template <std::integral T = int>
std::optional<T> RoundToInt(double v) {
    return TruncToInt<T>(std::round(v));
}

// v truncated toward zero, held at T's limits beyond them; NaN gives nanValue.
template <std::integral T = int>
T TruncSaturated(double v, T nanValue = 0) {
    return float_to_int_detail::Saturated<T>(std::trunc(v), nanValue);
}

// v rounded (halves away from zero), held at T's limits; NaN gives nanValue.
template <std::integral T = int>
T RoundSaturated(double v, T nanValue = 0) {
    return float_to_int_detail::Saturated<T>(std::round(v), nanValue);
}

}  // namespace qv
