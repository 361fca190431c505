/*
 * Paints one complete target background from a scale given in thou. Order matters, since later
 * parts cover earlier ones: disk, rings, axes, alarm circle, then labels. Every thou value passes
 * through Pixels, so rings, alarm circle and labels agree for either display radius.
 */
#include "dynamic/dynamic_target.h"

#include "display/draw_helpers.h"
#include "display/graph_text.h"
#include "display/pixel.h"

namespace qv {

namespace {

// With a plot radius of 240 and a scale of 10, 4 thou becomes 96 pixels; at scale 20 it becomes
// 48. The scale must not be zero.
int Pixels(const RoundPlot& plot, float thou) {
    return ToPixel(static_cast<float>(plot.radius) * thou / static_cast<float>(plot.scale));
}

void Circle(Dc& dc, const RoundPlot& plot, int r) {
    dc.Ellipse(Rect{plot.cx - r, plot.cy - r, plot.cx + r, plot.cy + r});
}

}  // namespace

void DrawDynamicTarget(Dc& dc, const TargetPaint& p) {
    const RoundPlot& plot = p.plot;
    dc.FillRect(Rect{0, 0, p.extent.cx, p.extent.cy}, p.background);
    DrawDisk(dc, p.palette, plot.cx, plot.cy, plot.radius, false, 0);

    dc.SetBrush(Brush{true, {}});
    const Pen first{PenStyle::Solid, 1, p.palette.secondary};
    const Pen second{PenStyle::Dot, 1, p.palette.secondary};
    for (const TargetRing& ring : p.scale.rings) {
        dc.SetPen(ring.secondPen ? second : first);
        Circle(dc, plot, Pixels(plot, ring.thou));
    }
    dc.SetPen(Pen{PenStyle::Solid, 1, p.palette.frame});
    dc.MoveTo(Point{plot.cx - plot.radius, plot.cy});
    // The extra pixel makes up for LineTo leaving out its end point.
    dc.LineTo(Point{plot.cx + plot.radius + 1, plot.cy});
    dc.MoveTo(Point{plot.cx, plot.cy - plot.radius});
    dc.LineTo(Point{plot.cx, plot.cy + plot.radius + 1});

    dc.SetPen(Pen{PenStyle::Solid, 2, kAlarmCircleColor});
    Circle(dc, plot, Pixels(plot, p.scale.alarmThou));

    // Each label just inside its ring, beside the vertical axis.
    const Font font{"Arial", p.fontHeight, 400};
    for (const TargetLabel& label : p.scale.labels) {
        const int y = plot.cy - Pixels(plot, label.thou) + 2;
        PutTextOn(dc, font, label.last ? kLastLabelColor : p.palette.frame, p.palette.disk, kLeft,
                  plot.cx + 4, y, label.text);
    }
}

}  // namespace qv
