/*
 * Hands out stroke colours one at a time: Take steps through five and wraps, so the sixth stroke
 * is red again, while a cycle made by Fixed does not advance.
 */
#include "display/stroke_colors.h"

#include <array>

namespace qv {

namespace {
constexpr std::array<Color, 5> kCycle = {kStrokeRed, Rgb(200, 0, 255), Rgb(255, 255, 0),
                                         Rgb(0, 0, 0), kStrokeBlue};
}

StrokeCycle StrokeCycle::Fixed(Color color) {
    StrokeCycle c;
    c.fixed_ = true;
    c.color_ = color;
    return c;
}

Color StrokeCycle::Take() {
    if (fixed_) return color_;
    const Color c = kCycle[static_cast<std::size_t>(next_)];
    next_ = (next_ + 1) % static_cast<int>(kCycle.size());
    return c;
}

}  // namespace qv
