#pragma once
// The figures derived from the stroke points of a record: the summary stored
// after a capture (means, spreads, profiles) and the run figures the report,
// the re-alignment and the graphs compute on demand. Everything is single
// precision, as the record; pairs are (horizontal, vertical) in thou.

#include <optional>
#include <span>

#include "record/measurement_record.h"

namespace qv {

// How many of the five stored strokes of the first and of the last window
// hold data, from StrokeCount.
struct StrokeWindowCounts {
    int nFirst = 0;
    int nLast = 0;
};
StrokeWindowCounts WindowCounts(const MeasurementRecord& record);

// Fills BlockMean, BlockSpread, BlockProfile and the two doming profiles.
// A block without valid strokes keeps its mean and spread, with a zero profile.
void ComputeSummary(MeasurementRecord& record);

// 200 − (ReturnWindowEnd − ForwardWindowStart), crank degrees.
float ZoneFactor(const MeasurementRecord& record);

// Maximum minus minimum of each element (the search starts at ±1000).
Alignment ProfileRange(std::span<const Alignment> points);

struct DriftFigures {
    Alignment Drift{};
    float DriftSquared = 0;
    float DriftAngle = 0;  // atan2(h, v), 0 for no drift
};
DriftFigures ComputeDrift(const MeasurementRecord& record);

struct ShiftFigures {
    Alignment ForwardReturnShift{};
    Alignment ReturnRange{};
    float StrokeSpread = 0;  // always of the last strokes' forward stroke
};
// useFirst: the first strokes (blocks 0 and 1), else the last (2 and 3).
ShiftFigures ComputeShift(const MeasurementRecord& record, bool useFirst);

struct LineFit {
    Alignment FitChange{};  // line at the first point minus line at the last
    float ResidualRange = 0;
    Alignment Slope{};  // per point index
    Alignment Mean{};
    bool Extended = false;  // the fit over the extrapolated ends was chosen
};
// A straight line through the points against their index. With `extend`,
// n/4 points extrapolated at each end are tried as well, and that fit wins
// when its slope is not steeper.
LineFit FitLine(std::span<const Alignment> points, bool extend);

struct ForwardFit {
    LineFit Fit;
    float FitMagnitude = 0;
    float FitAngle = 0;  // atan2(h, v) of FitChange; −1.57 for no change
};
ForwardFit FitForward(const MeasurementRecord& record, bool useFirst);

float ToolpackSquared(const MeasurementRecord& record);
float DomeSquared(const MeasurementRecord& record);
bool DomeAvailable(const MeasurementRecord& record);

// The dome-station scale: |first strokes' dome-station misalignment| over
// |first strokes' before-domer mean − in-domer mean|, the factor that turns a
// stroke's jump at the dome station into its misalignment. nullopt when the
// doming was not measured (the drawing then keeps its previous value).
// With a zero denominator, or a quotient that is negative or not a number,
// the scale is kDefaultDomeScale: a zero jump carries no scale of its own,
// and the default keeps crosses and worst-stroke figures finite in both
// displays.
inline constexpr float kDefaultDomeScale = 2.0f;
std::optional<float> DomeScale(const MeasurementRecord& record);
// The value the drawing holds before it has drawn a record with doming.
inline constexpr float kDomeScaleBeforeDrawing = 0.0f;

// The stroke with the largest |before-domer − in-domer| reading among the
// first (nFirst) or last (nLast) strokes; the first of equal ones wins.
// Stroke −1 and magnitude 0 when the window holds no stroke with a jump.
struct WorstStroke {
    int Stroke = -1;
    float Magnitude = 0;
    Alignment Difference{};
};
WorstStroke FindWorstStroke(const MeasurementRecord& record, bool firstStrokes);

// domeScale × the largest jump of the last strokes; 0 when the last strokes'
// dome-station result is missing.
float WorstStrokeDome(const MeasurementRecord& record, float domeScale);

// Whether the Primary Display's forward-return figure is of the first
// strokes: a short run, or a drift over its limit.
bool ShiftUsesFirstStrokes(const MeasurementRecord& record);

struct RunFigures {
    float ZoneFactor = 0;
    std::array<Alignment, 4> ProfileRange{};
    Alignment Drift{};
    float DriftSquared = 0;
    float DriftAngle = 0;
    Alignment ForwardReturnShift{};
    Alignment ReturnRange{};
    float StrokeSpread = 0;
    Alignment FitChange{};
    float FitMagnitude = 0;
    float FitAngle = 0;
    float ResidualRange = 0;
    float ToolpackSquared = 0;
    float DomeSquared = 0;
    float WorstStrokeDome = 0;
};
// All run figures of one record; useFirst selects the strokes of the shift
// and of the forward-stroke fit.
RunFigures ComputeRunFigures(const MeasurementRecord& record, bool useFirst, float domeScale);

}  // namespace qv
