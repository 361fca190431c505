/*
 * Formats a misalignment for display, testing for a non-finite value before any digits are made:
 * 1.5 thou reads "1.5 thou", or in metric 37.5 cut to "37 µm".
 */
#include "model/misalignment_text.h"

#include <cmath>
#include <cstdio>

#include "platform/float_to_int.h"

namespace qv {

std::string MisalignmentText(float thou, bool metric) {
    const char* unit = metric ? "\xC2\xB5m" : "thou";
    char text[40];
    if (!std::isfinite(thou))
        std::snprintf(text, sizeof text, "--- %s", unit);
    else if (metric)
        std::snprintf(text, sizeof text, "%d %s", TruncSaturated(thou * 25.0), unit);
    else
        std::snprintf(text, sizeof text, "%.1f %s", static_cast<double>(thou), unit);
    return text;
}

}  // namespace qv
