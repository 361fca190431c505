#pragma once
// Small drawing routines of the graphs, shared with the dynamic measurement
// screen: round-plot disks, traces, dome-station crosses, profiles and the
// direction arrows of the summary figures.

#include "display/graph_palette.h"
#include "display/profile_scale.h"
#include "display/round_plot.h"
#include "display/stroke_colors.h"
#include "platform/dc.h"

namespace qv {

// A disk in the disk colour with a grey outline, 2 pixels when highlighted; a
// highlighted disk sits on a grey ellipse reaching 6 f beyond it on the left
// and right and f above and below.
void DrawDisk(Dc& dc, const GraphPalette& palette, int cx, int cy, int radius, bool highlighted,
              int highlightUnit);

// One stroke of n points in the plot, in the cycle's next colour: a dot at
// its first point and a line through all of them.
void DrawXYTrace(Dc& dc, StrokeCycle& colors, const Alignment* points, const RoundPlot& plot,
                 int n);
// count strokes of n points each, stored one after another; the cycle starts at red.
void DrawXYTraces(Dc& dc, StrokeCycle& colors, const Alignment* strokes, const RoundPlot& plot,
                  int count, int n);

// The dome-station cross of one stroke at domeScale × (a − b), in the cycle's
// next colour.
void DrawDomeCross(Dc& dc, StrokeCycle& colors, const Alignment& a, const Alignment& b,
                   const RoundPlot& plot, float domeScale);

// count strokes of n points each as lines across the graph: the vertical
// element downwards (upper row) or the horizontal element upwards (lower row).
void DrawProfileDown(Dc& dc, StrokeCycle& colors, const Alignment* strokes,
                     const ProfileGraph& graph, int count, int n);
void DrawProfileUp(Dc& dc, StrokeCycle& colors, const Alignment* strokes, const ProfileGraph& graph,
                   int count, int n);

// A 14-pixel arrow centred at (x, y + 5) along (h, v), v downwards; nothing
// for a direction too small to tell.
void DrawDirectionArrow(Dc& dc, Color color, int x, int y, float h, float v);

}  // namespace qv
