#pragma once
// Small figures of (horizontal, vertical) pairs used by the analysis.

#include <cmath>

#include "record/measurement_record.h"

namespace qv {

inline float Magnitude(Alignment p) {
    return std::sqrt(p[0] * p[0] + p[1] * p[1]);
}
inline float SquaredMagnitude(Alignment p) {
    return p[0] * p[0] + p[1] * p[1];
}
// atan2 with the horizontal element first; `zero` when both elements are 0.
inline float PairAngle(Alignment p, float zero) {
    return p[0] == 0 && p[1] == 0 ? zero : std::atan2(p[0], p[1]);
}
// Two angles point the same way when they differ by less than `near` or by
// more than `far` (2π − near: the same direction across ±π).
inline bool SameWay(float a, float b, double near, double far) {
    const double d = std::fabs(static_cast<double>(a) - b);
    return d < near || d > far;
}

}  // namespace qv
