#pragma once
// The colour of each stroke: a cycle of five colours, restarted at red for
// every plot and graph so that stroke k has the same colour everywhere. A
// fixed cycle gives every item one colour (first strokes red, last blue).

#include "platform/dc.h"

namespace qv {

inline constexpr Color kStrokeRed = Rgb(255, 0, 0);
inline constexpr Color kStrokeBlue = Rgb(0, 0, 255);

class StrokeCycle {
  public:
    StrokeCycle() = default;
    static StrokeCycle Fixed(Color color);

    void Restart() { next_ = 0; }
    // The colour of the next stroke; the cycle then advances.
    Color Take();

  private:
    int next_ = 0;
    bool fixed_ = false;
    Color color_{};
};

}  // namespace qv
