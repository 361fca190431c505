/*
 * Derives the figures of one drawing from the input and what the previous drawing left. The old
 * values are taken over first, then replaced for the sides that have data, so the order of
 * assignments decides what survives.
 */
#include "display/view_figures.h"

#include "record/stroke_statistics.h"

namespace qv {

namespace {

// The record's own dome scale when its doming was measured, else the side's.
void Figure(const MeasurementRecord& r, int viewOption, const SummaryLimits& limits,
            std::size_t side, ViewFigures& f) {
    if (r.DomingMeasured != 0)
        if (const auto scale = DomeScale(r)) f.domeScale[side] = *scale;
    // Runs after the scale is settled, because the worst-stroke figures are multiplied by it.
    f.summary[side] = ComputeSummaryFigures(r, viewOption, f.domeScale[side], limits);
    f.worstStrokeDome[side] = f.summary[side].worstStrokeDome;
}

}  // namespace

ViewFigures ComputeViewFigures(const ViewInput& in, const SummaryLimits& limits,
                               const GraphState& before) {
    ViewFigures f;
    f.domeScale = before.DomeScale;
    f.worstStrokeDome = before.WorstStrokeDome;
    f.bodymakerTypeShown = before.BodymakerTypeShown;
    if (in.nothingLoaded) return f;

    // Unlike the scales, these do not carry over: a side without data reports 0.
    f.worstStrokeDome = {0.0f, 0.0f};
    if (in.splitScreen) {
        const MeasurementRecord* shown[2] = {nullptr, nullptr};
        for (std::size_t side = 0; side < 2; ++side) {
            const MeasurementRecord* r = in.records[side];
            if (r && !r->IsEmpty()) shown[side] = r;
        }
        // Record 0 decides the labels when both sides have data; 0 means neither has.
        f.bodymakerTypeShown = shown[0]   ? shown[0]->BodymakerType
                               : shown[1] ? shown[1]->BodymakerType
                                          : 0;
        for (std::size_t side = 0; side < 2; ++side)
            if (shown[side]) Figure(*shown[side], in.viewOption, limits, side, f);
        return f;
    }
    // Any value but 1 selects side 0. The other side's summary keeps its hidden boxes.
    const std::size_t side = in.activeSide == 1 ? 1 : 0;
    const MeasurementRecord* r = in.records[side];
    // An empty record still supplies its type here, while the split screen passes over it.
    f.bodymakerTypeShown = r ? r->BodymakerType : 0;
    if (r && !r->IsEmpty()) Figure(*r, in.viewOption, limits, side, f);
    return f;
}

// The summary boxes are not stored; they serve only the current drawing.
void LeaveFigures(const ViewFigures& f, GraphState& state) {
    state.DomeScale = f.domeScale;
    state.WorstStrokeDome = f.worstStrokeDome;
    state.BodymakerTypeShown = f.bodymakerTypeShown;
}

}  // namespace qv
