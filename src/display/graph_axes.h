#pragma once
// The furniture of the plots and graphs: frames, alarm disks and bands, the
// domer bands, scale rings with their labels, value axes and crank-angle axes
// with the marker lines.

#include "display/profile_scale.h"
#include "display/round_plot.h"
#include "display/view_layout.h"
#include "display/view_paint.h"
#include "model/graph_state.h"
#include "platform/dc.h"
#include "record/measurement_record.h"

namespace qv {

// The two graphs of one column, upper (vertical element) and lower
// (horizontal element), in view pixels.
struct ColumnGraphs {
    ProfileGraph upper, lower;
    int Left() const { return lower.left; }
    int Right() const { return lower.left + lower.width; }
};
ColumnGraphs MakeColumnGraphs(int x0, const ViewLayout& layout, StrokePart part,
                              const ProfileScale& scale);

// The frames of the columns and the grey lines continuing each row's edges
// from x0 to the first graph and across the gaps between them.
void DrawGraphFrames(Dc& dc, const ViewPaint& paint, int x0, const ColumnGraphs* columns,
                     int count);

void DrawAlarmDisk(Dc& dc, const ViewPaint& paint, const RoundPlot& plot, float limit);
// The band −limit … +limit in both graphs of a column, clipped to them.
void DrawAlarmBands(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs, float limit);

// Whether the 'IN DOMER' and the 'JUST BEFORE DOMER' band lie within a
// doming graph at left, width wide.
struct DomerBandsShown {
    bool inDomer = false, beforeDomer = false;
};
DomerBandsShown DomerBandsWithin(const MeasurementRecord& r, int left, int width);

// The 'IN DOMER' and 'JUST BEFORE DOMER' bands with their labels; returns
// whether both were drawn.
bool DrawDomerBands(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs,
                    const MeasurementRecord& r);
// The text shown in place of the doming graphs when the doming was not measured.
void DrawNoDomingData(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs);

void DrawScaleRings(Dc& dc, const ViewPaint& paint, const RoundPlot& plot);

// Ticks, grid lines and labels of both graphs of a column; lowerTick is the
// tick length of the lower graph.
void DrawValueAxes(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs, int lowerTick);

// The crank-angle axis of a column over the window start…end, with the
// record's markers when they are shown; drawn markers go to state.
void DrawCrankAxis(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs, float start,
                   float end, bool split, const MeasurementRecord& r, int record,
                   GraphState& state);

// The window of a stroke part in a record.
struct CrankWindow {
    float start = 0, end = 0;
};
CrankWindow PartWindow(const MeasurementRecord& r, StrokePart part);

}  // namespace qv
