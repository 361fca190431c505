#pragma once
// Which strokes of a record the graphs draw for a view option: the sets of
// traces or profiles of a stroke part, and the dome-station crosses. The
// scales are worked out from exactly these sets.

#include <vector>

#include "display/stroke_colors.h"
#include "display/view_layout.h"
#include "record/measurement_record.h"

namespace qv {

struct StrokeSet {
    const Alignment* points = nullptr;  // count strokes of n points, one after another
    int count = 0;
    int n = 0;
    StrokeCycle colors;
};

struct CrossSet {
    const Alignment* before = nullptr;  // just-before-domer readings
    const Alignment* in = nullptr;      // in-domer readings
    int count = 0;
    StrokeCycle colors;
};

std::vector<StrokeSet> PartStrokes(const MeasurementRecord& record, StrokePart part,
                                   int viewOption);
std::vector<CrossSet> DomeCrosses(const MeasurementRecord& record, int viewOption);

}  // namespace qv
