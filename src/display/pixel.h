#pragma once
// Pixel positions computed from a record's values.

#include <algorithm>
#include <cmath>

namespace qv {

// Truncated toward zero, as the layout's fractions are. A wild value from a
// damaged file (far out of range, or not a number) lands far off the view
// instead of overflowing.
inline int ToPixel(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e6, 1.0e6));
}

}  // namespace qv
