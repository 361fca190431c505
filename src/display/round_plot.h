#pragma once
// A round plot looks along the ram: radius R stands for S thou, positive
// horizontal to the right and positive vertical downwards.

#include <string>

#include "platform/dc.h"
#include "record/measurement_record.h"

namespace qv {

struct RoundPlot {
    int cx = 0, cy = 0;
    int radius = 0;  // R, pixels
    int scale = 10;  // S, thou: 10, 20 or 40
};

// Where the point (h, v) thou lies in the plot.
Point PlotPoint(const RoundPlot& plot, const Alignment& p);

// The scale that holds n points, starting from scale: a point beyond S makes
// it 20, or 40 when S is already above 10 or the point lies beyond 20.
int FitsCircle(const Alignment* points, int n, int scale);

// The same for a dome-station cross of the readings a (just before the
// domer) and b (in the domer), drawn at domeScale × (a − b).
int CrossFits(const Alignment& a, const Alignment& b, float domeScale, int scale);

// The scale rings and their labels: rings at k = step, 2 step, ... below S;
// labels at k = step ... S, reading k thou or 25 k µm.
struct RingScale {
    int step = 2;
    std::string unit;
};
RingScale RingScaleFor(int scale, bool metric);
int RingLabelValue(int k, bool metric);

}  // namespace qv
