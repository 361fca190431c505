/*
 * Works out which summary boxes show, with what value, direction and verdict. Each box starts
 * hidden and is filled only when the record holds enough data for it. "Making cans" is applied
 * last, over figures already computed, and the worst-stroke figure is added whatever the view
 * option.
 */
#include "display/summary_figures.h"

#include <cmath>

#include "record/stroke_statistics.h"

namespace qv {

namespace {

float Length(const Alignment& p) {
    return std::sqrt(p[0] * p[0] + p[1] * p[1]);
}

// A value that is not a number is never within its limit.
SummaryFigure Figure(const Alignment& direction, float value, float limit) {
    return SummaryFigure{true, !(value <= limit), false, value, direction};
}

}  // namespace

SummaryFigures ComputeSummaryFigures(const MeasurementRecord& r, int viewOption, float domeScale,
                                     const SummaryLimits& limits) {
    SummaryFigures f;
    const bool first = viewOption == 0;
    const StrokeWindowCounts counts = WindowCounts(r);
    const float zone = ZoneFactor(r);

    // One stroke is enough for the first-strokes view; options 1 and 2 both read block 2 and need
    // 11 strokes.
    if (r.StrokeCount >= (first ? 1 : 11)) {
        const Alignment& mean = r.BlockMean[first ? 0 : 2];
        f.box[kToolpackBox] = Figure(mean, Length(mean), limits.alarmForwardStroke);
    }
    if (counts.nLast == kStrokesPerBlock) {
        const Alignment drift = ComputeDrift(r).Drift;
        // The limit grows with the zone factor: a zone of 130 gives 2 + 1 = 3 thou.
        f.box[kDriftBox] = Figure(drift, Length(drift), 2.0f + 0.0076923077f * zone);
    }
    const int pair = first ? 0 : 2;
    // A reading of 99 or more hides both dome boxes.
    if (r.DomingMeasured != 0 && r.DomeMeasurementDisabled == 0 &&
        r.DomeStationMisalignment[static_cast<std::size_t>(pair)] < 99.0f) {
        const Alignment dome{r.DomeStationMisalignment[static_cast<std::size_t>(pair)],
                             r.DomeStationMisalignment[static_cast<std::size_t>(pair + 1)]};
        f.box[kDomeAverageBox] = Figure(dome, Length(dome), limits.alarmDomeStation);
        const WorstStroke worst = FindWorstStroke(r, first);
        // The scale multiplies only the value; the arrow needs just the direction.
        f.box[kWorstStrokeBox] =
            Figure(worst.Difference, domeScale * worst.Magnitude, limits.alarmDomeStation);
    }
    if (r.StrokeCount > 0) {
        const ShiftFigures shift = ComputeShift(r, ShiftUsesFirstStrokes(r));
        f.box[kShiftBox] = Figure(shift.ForwardReturnShift, Length(shift.ForwardReturnShift),
                                  Length(shift.ReturnRange) + 0.010526316f * zone + 1.333f);
    }
    // Hidden boxes stay hidden, and the two dome boxes keep their values.
    if (r.MakingCans != 0)
        for (SummaryBox b : {kToolpackBox, kDriftBox, kShiftBox})
            if (f.box[b].shown) f.box[b] = SummaryFigure{true, false, true};
    f.worstStrokeDome = WorstStrokeDome(r, domeScale);
    return f;
}

}  // namespace qv
