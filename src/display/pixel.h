#pragma once
// Pixel positions computed from a record's values.

#include <algorithm>

#include "platform/float_to_int.h"

namespace qv {

// Truncated toward zero, as the layout's fractions are. A wild value from a
// damaged file (far out of range, or not a number) lands far off the view
// instead of overflowing.
inline int ToPixel(double v) {
    return TruncSaturated(std::clamp(v, -1.0e6, 1.0e6));
}

}  // namespace qv
