/*
 * Draws everything around the measured curves: frames, alarm areas, domer bands, rings and both
 * kinds of axis. MakeColumnGraphs first turns the layout and scale into a pair of graphs, and the
 * other column routines place their lines through that same pair, by ProfileY vertically and
 * CrankX horizontally, so they line up with the profiles. Filled areas paint over what is already
 * there, so they belong before the grid lines and strokes. DrawCrankAxis also records the markers
 * it drew in the GraphState.
 */
#include "display/graph_axes.h"

#include "display/pixel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "display/crank_axis.h"
#include "display/graph_text.h"

namespace qv {

namespace {

void Line(Dc& dc, Point a, Point b) {
    dc.MoveTo(a);
    dc.LineTo(b);
}

// Starts one pixel below the top edge so that the frame line there stays visible.
void Band(Dc& dc, const ProfileGraph& g, int left, int right, Color color) {
    dc.FillRect(Rect{left, g.top + 1, right, g.top + g.height}, color);
}

}  // namespace

// The upper graph is centred on element 1 and the lower on element 0, the elements that
// DrawProfileDown and DrawProfileUp plot. Both share one range, so their values can be compared by
// eye when the rows are equally high.
ColumnGraphs MakeColumnGraphs(int x0, const ViewLayout& l, StrokePart part, const ProfileScale& s) {
    const GraphColumn& c = l.columns[part];
    ColumnGraphs g;
    g.upper = ProfileGraph{x0 + c.left, l.upper.top, c.width, l.upper.bottom - l.upper.top,
                           s.centre[1], s.range};
    g.lower = ProfileGraph{x0 + c.left, l.lower.top, c.width, l.lower.bottom - l.lower.top,
                           s.centre[0], s.range};
    return g;
}

CrankWindow PartWindow(const MeasurementRecord& r, StrokePart part) {
    switch (part) {
        case kForwardPart:
            return {r.ForwardWindowStart, r.ForwardWindowEnd};
        case kReturnPart:
            return {r.ReturnWindowStart, r.ReturnWindowEnd};
        // Doming leaves the switch for the final return, which also gives any unexpected part
        // value the doming window.
        case kDomingPart:
            break;
    }
    return {r.DomingWindowStart, r.DomingWindowEnd};
}

void DrawGraphFrames(Dc& dc, const ViewPaint& paint, int x0, const ColumnGraphs* columns,
                     int count) {
    dc.SetBrush(Brush{true});
    dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.frame});
    for (int i = 0; i < count; ++i)
        for (const ProfileGraph* g : {&columns[i].upper, &columns[i].lower})
            dc.Rectangle(Rect{g->left, g->top, g->left + g->width + 1, g->top + g->height + 1});
    dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.secondary});
    // The first connecting line starts at x0, each later one just past the previous column's right
    // edge. The columns must therefore be passed from left to right.
    int from = x0;
    for (int i = 0; i < count; ++i) {
        for (const ProfileGraph* g : {&columns[i].upper, &columns[i].lower})
            for (int y : {g->top, g->top + g->height}) Line(dc, Point{from, y}, Point{g->left, y});
        from = columns[i].Right() + 1;
    }
}

void DrawAlarmDisk(Dc& dc, const ViewPaint& paint, const RoundPlot& plot, float limit) {
    // A limit at or beyond the plot's scale fills the whole plot instead of spilling out of it.
    // Below that the radius is proportional: plot radius 100, scale 10 and limit 4 give 40.
    const int r = limit >= static_cast<float>(plot.scale)
                      ? plot.radius
                      : ToPixel(static_cast<double>(plot.radius) * limit / plot.scale);
    dc.SetPen(Pen{PenStyle::Null});
    dc.SetBrush(Brush{false, paint.palette.withinLimit});
    dc.Ellipse(Rect{plot.cx - r, plot.cy - r, plot.cx + r + 1, plot.cy + r + 1});
}

void DrawAlarmBands(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs, float limit) {
    for (const auto& [g, down] : {std::pair{graphs.upper, true}, std::pair{graphs.lower, false}}) {
        int a = ProfileY(g, -limit, down), b = ProfileY(g, limit, down);
        // The two graphs run in opposite directions, so which limit lies higher on the screen
        // differs between them. The swap puts the upper edge in a before clipping.
        if (a > b) std::swap(a, b);
        a = std::max(a, g.top + 1);
        b = std::min(b, g.top + g.height);
        // After clipping, a band wholly above or below the visible range has its edges crossed or
        // equal, and there is nothing to fill.
        if (a >= b) continue;
        dc.FillRect(Rect{g.left + 1, a, g.left + g.width, b}, paint.palette.withinLimit);
    }
}

DomerBandsShown DomerBandsWithin(const MeasurementRecord& r, int left, int width) {
    const auto x = [&](float a) {
        return CrankX(a, r.DomingWindowStart, r.DomingWindowEnd, left, width);
    };
    // CrankX divides by the window's span, so an empty, reversed or NaN window reports neither
    // band before any position is worked out.
    if (!(r.DomingWindowEnd > r.DomingWindowStart)) return {};
    // Each band is tested by its inner edge alone. For a window of 100 to 200 drawn 500 wide from
    // 0, an in-domer start of 180 lands at 400 and shows, while a before-domer end of 100 lands at
    // 0 and does not.
    return {x(r.InDomerStart) < left + width, x(r.BeforeDomerEnd) > left};
}

bool DrawDomerBands(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs,
                    const MeasurementRecord& r) {
    const int left = graphs.Left(), right = graphs.Right();
    const auto x = [&](float a) {
        return CrankX(a, r.DomingWindowStart, r.DomingWindowEnd, left, graphs.lower.width);
    };
    const int W = paint.W(), H = paint.H();
    const int labelY = At(0.5208, H) - paint.fh() / 2 - 1;
    const int lineY = At(0.5208, H), tipY = At(0.5342, H);
    // The x lambda is called only for a band reported here, which also guarantees a window with
    // end beyond start and so no division by zero.
    const DomerBandsShown shown = DomerBandsWithin(r, left, graphs.lower.width);
    const auto band = [&](int from, int to, bool inDomer) {
        for (const ProfileGraph* g : {&graphs.upper, &graphs.lower})
            Band(dc, *g, from, to, paint.palette.domerBand);
        // The leader and arrow point at the middle of the clipped band, not of the full angle
        // range, so they stay inside the visible part.
        const int centre = (from + to) / 2;
        // The labels lead away from each other: "In Domer" runs rightwards from a point right of
        // its band, "Just Before Domer" ends at a point left of its own. Neighbouring bands thus
        // keep their texts apart.
        const int labelX = inDomer ? centre + At(0.03526, W) : centre - At(0.01078, W);
        dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.secondary});
        dc.MoveTo(Point{centre, tipY});
        dc.LineTo(Point{centre, lineY});
        dc.LineTo(Point{labelX, lineY});
        dc.SetBrush(Brush{false, paint.palette.secondary});
        const std::array<Point, 3> head{Point{centre - 2, tipY - 5}, Point{centre + 2, tipY - 5},
                                        Point{centre, tipY}};
        dc.Polygon(head);
        PutText(dc, paint.smallFont, paint.palette.secondary, inDomer ? kLeft : kRight, labelX,
                labelY, inDomer ? "In Domer" : "Just Before Domer");
    };
    // Each band is clipped only on the side where it can leave the graph once it is shown: this
    // one at the right edge, the other one pixel inside the left edge.
    if (shown.inDomer) band(x(r.InDomerStart), std::min(x(r.InDomerEnd), right), true);
    if (shown.beforeDomer)
        band(std::max(x(r.BeforeDomerStart), left + 1), x(r.BeforeDomerEnd), false);
    return shown.inDomer && shown.beforeDomer;
}

void DrawNoDomingData(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs) {
    const int H = paint.H();
    const Font& f = paint.smallFont;
    // Only this one line is centred in the column; the others share its left edge, so the text
    // reads as one block.
    const int x = graphs.Left() +
                  (graphs.lower.width - TextWidth(dc, f, "This happens when the ram doesn't")) / 2 +
                  1;
    const int y1 = At(0.5638, H), y2 = y1 + At(0.0371, H), y3 = y2 + At(0.02523, H);
    const int y4 = At(0.716, H), y5 = y4 + At(0.02523, H), y6 = y5 + At(0.0371, H);
    const Color c = paint.palette.secondary;
    PutText(dc, f, c, kLeft, x, y1, "No data.");
    PutText(dc, f, c, kLeft, x, y2, "This happens when the ram doesn't");
    PutText(dc, f, c, kLeft, x, y3, "pass far enough through the gauge.");
    PutText(dc, f, c, kLeft, x, y4, "AUTO mode can be overridden to");
    PutText(dc, f, c, kLeft, x, y5, "force it to capture DOMING.");
    PutText(dc, f, c, kLeft, x, y6, "To do this go to Setup/Advanced.");
}

void DrawScaleRings(Dc& dc, const ViewPaint& paint, const RoundPlot& plot) {
    const RingScale rings = RingScaleFor(plot.scale, paint.metric);
    const auto radius = [&](int k) { return plot.radius * k / plot.scale; };
    dc.SetPen(Pen{PenStyle::Dot, 1, paint.palette.secondary});
    dc.SetBrush(Brush{true});
    // The ring at the full scale is left out here, but the label loop below includes it. With
    // scale 10, step 5 and radius 80 there is one dotted ring at 40, and labels at 40 and 80. The
    // step must be positive, as both loops advance by it.
    for (int k = rings.step; k < plot.scale; k += rings.step) {
        const int r = radius(k);
        dc.Ellipse(Rect{plot.cx - r, plot.cy - r, plot.cx + r + 1, plot.cy + r + 1});
    }
    dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.secondary});
    Line(dc, Point{plot.cx - 2, plot.cy}, Point{plot.cx + 3, plot.cy});
    Line(dc, Point{plot.cx, plot.cy - 2}, Point{plot.cx, plot.cy + 3});
    const int fh = paint.fh();
    int outer = 0;
    std::string last;
    for (int k = rings.step; k <= plot.scale; k += rings.step) {
        last = std::to_string(RingLabelValue(k, paint.metric));
        outer = k;
        PutText(dc, paint.smallFont, paint.palette.secondary, kCentre, plot.cx,
                plot.cy - radius(k) - fh - 1, last);
    }
    // When the step is larger than the scale no label was drawn, so there is nothing to put the
    // unit beside.
    if (outer == 0) return;
    // The labels are centred on the plot, so half the width of the outermost one plus 4 pixels
    // places the unit just to its right, on the same line.
    const int half = TextWidth(dc, paint.smallFont, last) / 2;
    PutText(dc, paint.smallFont, paint.palette.secondary, kLeft, plot.cx + half + 4,
            plot.cy - radius(outer) - fh - 1, rings.unit);
}

void DrawValueAxes(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs, int lowerTick) {
    const int fh = paint.fh();
    // Room enough for any 32-bit int with its sign, the trailing space and the terminator.
    char text[16];
    for (const auto& [g, down] : {std::pair{graphs.upper, true}, std::pair{graphs.lower, false}}) {
        const int tick = down ? 6 : lowerTick;
        // Wide ranges keep their labels apart.
        const int step =
            ReadableLabelStep(ValueLabelStep(g.range, paint.metric), g.range, g.height, fh);
        for (int v : ValueAxisValues(g, step)) {
            const int y = ProfileY(g, static_cast<float>(v), down);
            dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.frame});
            Line(dc, Point{g.left - tick, y}, Point{g.left, y});
            // The zero line takes the darker frame colour to stand out from the other grid lines.
            dc.SetPen(
                Pen{PenStyle::Dot, 1, v == 0 ? paint.palette.frame : paint.palette.secondary});
            Line(dc, Point{g.left + 1, y}, Point{g.left + g.width, y});
            // The upper graph plots downwards, so its labels are negated to make them grow
            // upwards. In metric, v = 4 is labelled -100 in the upper graph and 100 in the lower;
            // otherwise -4 and 4.
            const int shown = (paint.metric ? 25 : 1) * (down ? -v : v);
            std::snprintf(text, sizeof text, "%d ", shown);
            PutTextOn(dc, paint.smallFont, paint.palette.frame, paint.palette.background, kRight,
                      g.left - 5, y - fh / 2, text);
        }
    }
}

void DrawCrankAxis(Dc& dc, const ViewPaint& paint, const ColumnGraphs& graphs, float start,
                   float end, bool split, const MeasurementRecord& r, int record,
                   GraphState& state) {
    const ProfileGraph& lo = graphs.lower;
    const ProfileGraph& up = graphs.upper;
    const int bottom = lo.top + lo.height;
    // The count comes from the record, so it is bounded before it becomes the length of a span; a
    // negative one would otherwise turn into a huge size.
    const int markerCount = std::clamp<int>(r.MarkerCount, 0, kRecordMarkers);
    // Hidden markers are passed on as an empty span, so the plan then holds ticks only and nothing
    // is added to drawnMarkers.
    const std::span<const std::int16_t> markers(
        r.MarkerAngle.data(), paint.showMarkers ? static_cast<std::size_t>(markerCount) : 0);
    char text[16];
    for (const CrankAxisItem& item : PlanCrankAxis(start, end, lo.left, lo.width, split, markers)) {
        const int x = item.x;
        const bool marker = item.marker >= 0;
        // A marker replaces the dotted grid line at its angle, but a tick and label due there are
        // still drawn below.
        if (marker) {
            dc.SetPen(Pen{PenStyle::Dash, 1, paint.palette.frame});
            Line(dc, Point{x, up.top + 1}, Point{x, up.top + up.height});
            Line(dc, Point{x, lo.top + 1}, Point{x, bottom});
            // Keeps the position, the record and marker indices and the vertical extent in both
            // graphs. Entries are appended and never cleared here, so calls for several columns
            // build up one list.
            state.drawnMarkers.push_back(DrawnMarker{
                x, record, item.marker, {up.top, lo.top}, {up.top + up.height, bottom}});
        } else if (item.tick == CrankTick::Major) {
            dc.SetPen(Pen{PenStyle::Dot, 1, paint.palette.secondary});
            Line(dc, Point{x, bottom - 2}, Point{x, lo.top});
            Line(dc, Point{x, up.top + up.height - 2}, Point{x, up.top});
        }
        // A marker between ticks gets its dashed lines but no tick or label on the axis.
        if (item.tick == CrankTick::None) continue;
        const int length = item.tick == CrankTick::Major ? 7 : 4;
        dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.frame});
        Line(dc, Point{x, bottom}, Point{x, bottom + length});
        if (item.tick == CrankTick::Major) {
            std::snprintf(text, sizeof text, "%d", item.angle);
            PutText(dc, paint.smallFont, paint.palette.frame, kCentre, x, bottom + 8, text);
        }
    }
}

}  // namespace qv
