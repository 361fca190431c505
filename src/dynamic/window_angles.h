#pragma once
// The crank angles a record keeps for its three windows: the angles of the
// first and last points, that is each window narrowed to the centres of its
// outer runs.

#include "dynamic/window_fractions.h"
#include "model/setup_file.h"

namespace qv {

struct WindowAngles {
    float ForwardStart = 0, ForwardEnd = 0;
    float ReturnStart = 0, ReturnEnd = 0;
    float DomingStart = 0, DomingEnd = 0;
};

// Auto capture turns the fractions into angles over the position's zone;
// Manual capture takes the set-up angles. Doming is set only when captured.
WindowAngles RecordWindowAngles(const GaugePosition& position, bool autoCapture,
                                const WindowFractions& fractions, bool domingCaptured);

}  // namespace qv
