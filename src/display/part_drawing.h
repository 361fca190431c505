#pragma once
// Drawing the strokes of one stroke part: traces in its round plot, profiles
// in its two graphs, and the dome-station crosses.

#include <vector>

#include "display/graph_axes.h"
#include "display/stroke_sets.h"
#include "platform/dc.h"

namespace qv {

void DrawPartStrokes(Dc& dc, const std::vector<StrokeSet>& sets, const RoundPlot* plot,
                     const ColumnGraphs& graphs);
void DrawCrosses(Dc& dc, std::vector<CrossSet> sets, const RoundPlot& plot, float domeScale);

// Whether a record's dome-station crosses are drawn in a view option: doming
// measured, both domer bands within the graph and a dome-station result.
bool CrossesShown(const MeasurementRecord& r, int viewOption, const ColumnGraphs& doming);

}  // namespace qv
