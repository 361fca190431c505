#pragma once
// The scales of the plots and graphs, worked out from exactly the strokes
// and crosses that are drawn.

#include <vector>

#include "display/profile_scale.h"
#include "display/stroke_sets.h"

namespace qv {

// The round-plot scale holding every stroke of the sets, starting from scale.
int FitStrokes(const std::vector<StrokeSet>& sets, int scale);
// The same for the dome-station crosses at domeScale.
int FitCrosses(const std::vector<CrossSet>& sets, float domeScale, int scale);
void AddStrokes(ProfileExtent& extent, const std::vector<StrokeSet>& sets);

}  // namespace qv
