#pragma once
// The traces of the dynamic measurement screen: the display radius, the
// traces drawn since the last clear and the colour of the next one.

#include "display/stroke_colors.h"
#include "record/measurement_record.h"

namespace qv {

class LiveTraces {
  public:
    static constexpr int kClearAfter = 10;

    // A trace of n points is about to be drawn: the radius (10 or 20 thou)
    // whose background must be shown first, clearing every trace, or 0 when
    // it goes over those drawn. A trace outside the radius switches to 20
    // (held there even when it would need 40); ten traces clear the target.
    int Place(const Alignment* points, int n);
    // The colours the traces take in turn.
    StrokeCycle& Colors() { return colors_; }

    int DisplayScale() const { return scale_; }
    int Drawn() const { return drawn_; }  // since the last clear

  private:
    int scale_ = 10;
    int drawn_ = 0;
    StrokeCycle colors_;
};

}  // namespace qv
