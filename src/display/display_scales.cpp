/*
 * Passes one scale through every stroke or cross in turn, each step starting from the previous
 * result, so empty sets return the given scale; a set's strokes are read as one run of count * n
 * points.
 */
#include "display/display_scales.h"

#include "display/round_plot.h"

namespace qv {

int FitStrokes(const std::vector<StrokeSet>& sets, int scale) {
    for (const StrokeSet& s : sets) scale = FitsCircle(s.points, s.count * s.n, scale);
    return scale;
}

int FitCrosses(const std::vector<CrossSet>& sets, float domeScale, int scale) {
    for (const CrossSet& s : sets)
        for (int k = 0; k < s.count; ++k) scale = CrossFits(s.before[k], s.in[k], domeScale, scale);
    return scale;
}

void AddStrokes(ProfileExtent& extent, const std::vector<StrokeSet>& sets) {
    for (const StrokeSet& s : sets) extent.Add(s.points, s.count * s.n);
}

}  // namespace qv
