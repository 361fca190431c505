/*
 * Turns measured alignments into pixels and strokes them onto the drawing context: disks,
 * round-plot traces, dome crosses, profile lines and small arrows. The callers own the
 * StrokeCycle, and each drawn stroke takes one colour from it, so the order of calls decides the
 * colours. Only DrawXYTraces restarts the cycle; crosses and profiles carry on from wherever it
 * stands.
 */
#include "display/draw_helpers.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/float_to_int.h"

namespace qv {

void DrawDisk(Dc& dc, const GraphPalette& palette, int cx, int cy, int radius, bool highlighted,
              int f) {
    // The grey ellipse goes first so that the disk covers its middle. With radius 50 and f = 2 it
    // reaches 62 pixels sideways and 52 up and down.
    if (highlighted) {
        dc.SetPen(Pen{PenStyle::Solid, 3, palette.frame});
        dc.SetBrush(Brush{false, Rgb(180, 180, 180)});
        dc.Ellipse(
            Rect{cx - radius - 6 * f, cy - radius - f, cx + radius + 6 * f, cy + radius + f});
    }
    dc.SetPen(Pen{PenStyle::Solid, highlighted ? 2 : 1, palette.frame});
    dc.SetBrush(Brush{false, palette.disk});
    dc.Ellipse(Rect{cx - radius, cy - radius, cx + radius, cy + radius});
}

void DrawXYTrace(Dc& dc, StrokeCycle& colors, const Alignment* points, const RoundPlot& plot,
                 int n) {
    // The colour is taken before the empty check, so a stroke without points still uses up its
    // colour and the later strokes keep theirs.
    const Color c = colors.Take();
    if (n <= 0) return;
    dc.SetPen(Pen{PenStyle::Solid, 1, c});
    dc.SetBrush(Brush{false, c});
    const Point first = PlotPoint(plot, points[0]);
    const int dot = plot.radius > 120 ? 5 : 3;
    dc.Ellipse(Rect{first.x - dot, first.y - dot, first.x + dot, first.y + dot});
    std::vector<Point> line(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) line[static_cast<std::size_t>(i)] = PlotPoint(plot, points[i]);
    dc.Polyline(line);
}

void DrawXYTraces(Dc& dc, StrokeCycle& colors, const Alignment* strokes, const RoundPlot& plot,
                  int count, int n) {
    colors.Restart();
    for (int k = 0; k < count; ++k) DrawXYTrace(dc, colors, strokes + k * n, plot, n);
}

void DrawDomeCross(Dc& dc, StrokeCycle& colors, const Alignment& a, const Alignment& b,
                   const RoundPlot& plot, float domeScale) {
    const Alignment d{(a[0] - b[0]) * domeScale, (a[1] - b[1]) * domeScale};
    const Point p = PlotPoint(plot, d);
    dc.SetPen(Pen{PenStyle::Solid, 1, colors.Take()});
    dc.MoveTo(Point{p.x - 5, p.y});
    dc.LineTo(Point{p.x + 6, p.y});
    dc.MoveTo(Point{p.x, p.y - 5});
    dc.LineTo(Point{p.x, p.y + 6});
}

namespace {

void DrawProfiles(Dc& dc, StrokeCycle& colors, const Alignment* strokes, const ProfileGraph& g,
                  int count, int n, bool downwards) {
    // The x formula divides by n - 1, so a single point cannot be drawn. Returning here takes no
    // colours from the cycle.
    if (n < 2) return;
    const int element = downwards ? 1 : 0;
    std::vector<Point> line(static_cast<std::size_t>(n));
    for (int s = 0; s < count; ++s) {
        const Alignment* p = strokes + s * n;
        // Multiplying before dividing spreads the points over the full width: 5 points across 200
        // pixels land at 0, 50, 100, 150 and 200. The buffer is overwritten for each stroke.
        for (int k = 0; k < n; ++k)
            line[static_cast<std::size_t>(k)] =
                Point{g.left + g.width * k / (n - 1), ProfileY(g, p[k][element], downwards)};
        dc.SetPen(Pen{PenStyle::Solid, 1, colors.Take()});
        dc.Polyline(line);
    }
}

}  // namespace

void DrawProfileDown(Dc& dc, StrokeCycle& colors, const Alignment* strokes, const ProfileGraph& g,
                     int count, int n) {
    DrawProfiles(dc, colors, strokes, g, count, n, true);
}

void DrawProfileUp(Dc& dc, StrokeCycle& colors, const Alignment* strokes, const ProfileGraph& g,
                   int count, int n) {
    DrawProfiles(dc, colors, strokes, g, count, n, false);
}

void DrawDirectionArrow(Dc& dc, Color color, int x, int y, float h, float v) {
    const float m2 = h * h + v * v;
    // The limit is on the squared length, so directions shorter than 0.05 draw nothing. This also
    // keeps the division below away from zero, and a NaN or infinite component is turned away too.
    if (!std::isfinite(m2) || m2 < 0.0025f) return;
    const float m = std::sqrt(m2);
    const float ux = h / m, uy = v / m;
    constexpr float kHalf = 7.0f;
    const float cx = static_cast<float>(x), cy = static_cast<float>(y + 5);
    // Maps a position along and across the direction to pixels. For (1, 0) at x = 100, y = 50 the
    // centre is (100, 55), the tail (93, 55), the tip (107, 55) and the barbs, before rounding,
    // (101.4, 57.8) and (101.4, 52.2).
    const auto at = [&](float along, float across) {
        return Point{RoundSaturated(cx + along * ux - across * uy),
                     RoundSaturated(cy + along * uy + across * ux)};
    };
    const Point tip = at(kHalf, 0.0f);
    const float back = kHalf - 0.8f * kHalf, side = 0.4f * kHalf;
    dc.SetPen(Pen{PenStyle::Solid, 1, color});
    dc.MoveTo(at(-kHalf, 0.0f));
    dc.LineTo(tip);
    dc.LineTo(at(back, side));
    dc.MoveTo(tip);
    dc.LineTo(at(back, -side));
}

}  // namespace qv
