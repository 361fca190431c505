/*
 * Decides before each trace whether the target is cleared first; the radius only ever grows, from
 * 10 to 20.
 */
#include "dynamic/live_traces.h"

#include "display/round_plot.h"

namespace qv {

int LiveTraces::Place(const Alignment* points, int n) {
    int background = 0;
    if (FitsCircle(points, n, scale_) != scale_) {
        scale_ = 20;
        background = scale_;
    } else if (drawn_ >= kClearAfter) {
        background = scale_;
    }
    if (background) drawn_ = 0;
    ++drawn_;
    return background;
}

}  // namespace qv
