/*
 * Draws stroke sets into a round plot and a pair of graphs, and decides whether the dome-station
 * crosses appear. CrossesShown reads the position and width of the doming graphs, so these must be
 * built before it is asked.
 */
#include "display/part_drawing.h"

#include "display/draw_helpers.h"

namespace qv {

void DrawPartStrokes(Dc& dc, const std::vector<StrokeSet>& sets, const RoundPlot* plot,
                     const ColumnGraphs& graphs) {
    for (StrokeSet s : sets) {
        if (plot) DrawXYTraces(dc, s.colors, s.points, *plot, s.count, s.n);
        // Each graph starts the colours anew, so that a stroke does not depend on how many were
        // drawn before it. The loop works on a copy, which leaves the caller's sets as they were.
        s.colors.Restart();
        DrawProfileDown(dc, s.colors, s.points, graphs.upper, s.count, s.n);
        s.colors.Restart();
        DrawProfileUp(dc, s.colors, s.points, graphs.lower, s.count, s.n);
    }
}

void DrawCrosses(Dc& dc, std::vector<CrossSet> sets, const RoundPlot& plot, float domeScale) {
    for (CrossSet& s : sets)
        for (int k = 0; k < s.count; ++k)
            DrawDomeCross(dc, s.colors, s.before[k], s.in[k], plot, domeScale);
}

bool CrossesShown(const MeasurementRecord& r, int viewOption, const ColumnGraphs& doming) {
    if (r.DomingMeasured == 0 || r.DomeStationMisalignment[0] == kDomeNotAvailable) return false;
    if (viewOption == 2 && r.DomeMeasurementDisabled != 0) return false;
    const DomerBandsShown bands = DomerBandsWithin(r, doming.Left(), doming.lower.width);
    return bands.inDomer && bands.beforeDomer;
}

}  // namespace qv
