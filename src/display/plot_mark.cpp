/*
 * Turns a reading into a cross or a rim arrow, draws it, and limits how often a live mark is
 * redrawn. LivePlotMark passes readings to its tracker, which keeps the last one worth drawing;
 * Draw then builds the mark from that kept point, not from the newest reading. Small changes
 * therefore add up against the drawn point until they pass a threshold.
 */
#include "display/plot_mark.h"

#include <cmath>

namespace qv {

namespace {

Point Along(Point centre, double ux, double uy, double distance, double sideX = 0,
            double sideY = 0) {
    return Point{centre.x + static_cast<int>(std::lround(ux * distance + sideX)),
                 centre.y + static_cast<int>(std::lround(uy * distance + sideY))};
}

bool IsCross(double h, double v) {
    return h * h + v * v < kCrossLimitSquared;
}

}  // namespace

PlotMark PlotMarkFor(double h, double v, Point centre, int radius, const PlotMarkStyle& style,
                     double arrowAt) {
    PlotMark m;
    // The radius stands for 10 thou, hence 0.1: h = 5 on a radius of 100 lies 50 pixels right of
    // the centre. A zero reading must end here, as the arrow below divides by the length.
    if (h * h + v * v < arrowAt) {
        m.at = Point{centre.x + static_cast<int>(std::lround(0.1 * radius * h)),
                     centre.y - static_cast<int>(std::lround(0.1 * radius * v))};
        return m;
    }
    m.arrow = true;
    const double length = std::hypot(h, v);
    const double ux = h / length, uy = -v / length;  // screen y grows downwards
    const double r = radius;
    m.shaftFrom = Along(centre, ux, uy, kRimArrowShare * (r - style.shaftInset));
    m.shaftTo = Along(centre, ux, uy, kRimArrowShare * r);
    const double side = style.headHalfWidth;
    // With the static style, radius 200 and a reading of (20, 0), the shaft runs from 165 to 197
    // pixels right of the centre, and the head's side corners lie at 181, 8 pixels above and below
    // it.
    const double base = kRimArrowShare * (r - style.headInset);
    m.head = {m.shaftTo, Along(centre, ux, uy, base, -uy * side, ux * side),
              Along(centre, ux, uy, base, uy * side, -ux * side)};
    return m;
}

void DrawPlotMark(Dc& dc, const PlotMark& m, const PlotMarkStyle& style, Color color) {
    dc.SetPen(Pen{PenStyle::Solid, 1, color});
    if (m.arrow) {
        dc.MoveTo(m.shaftFrom);
        dc.LineTo(m.shaftTo);
        dc.SetBrush(Brush{false, color});
        dc.Polygon(m.head);
        return;
    }
    // Length 19 gives half 9, and the extra 1 lets a line whose end pixel is not drawn still cover
    // -9 to 9. Three lines run at offsets -1, 0 and 1.
    const int half = style.crossLength / 2;
    const int first = -(style.crossLines / 2);
    for (int i = first; i < first + style.crossLines; ++i) {
        dc.MoveTo(Point{m.at.x - half, m.at.y + i});
        dc.LineTo(Point{m.at.x + half + 1, m.at.y + i});
        dc.MoveTo(Point{m.at.x + i, m.at.y - half});
        dc.LineTo(Point{m.at.x + i, m.at.y + half + 1});
    }
}

bool PlotMarkTracker::Update(double h, double v) {
    bool redraw;
    if (!drawn_) {
        redraw = true;
    } else if (IsCross(h, v)) {
        redraw = std::fabs(h - lastH_) > style_->moveThreshold ||
                 std::fabs(v - lastV_) > style_->moveThreshold;
    } else if (IsCross(lastH_, lastV_)) {
        redraw = true;
    } else {
        // Angles jump by 2 pi at the negative h axis: going from 3.141 to -3.141 reads as a turn
        // of 6.282, which the static style's 6.278 rejects as the tiny turn it is.
        const double turn = std::fabs(std::atan2(v, h) - std::atan2(lastV_, lastH_));
        redraw = turn > style_->turnThreshold && turn < style_->turnWrap;
    }
    if (redraw) {
        lastH_ = h;
        lastV_ = v;
        drawn_ = true;
    }
    return redraw;
}

void PlotMarkTracker::Reset() {
    lastH_ = lastV_ = 100.0;
    drawn_ = false;
}

bool LivePlotMark::Update(bool noReading, double h, double v) {
    // Only the first missing reading after a shown mark asks for a redraw, to take the mark away;
    // further ones return false.
    if (noReading) {
        const bool wasShown = shown_;
        Clear();
        return wasShown;
    }
    if (!tracker_.Update(h, v)) return false;
    shown_ = true;
    return true;
}

void LivePlotMark::Clear() {
    tracker_.Reset();
    shown_ = false;
}

void LivePlotMark::Draw(Dc& dc, Point centre, int radius, Color color) const {
    if (!shown_) return;
    DrawPlotMark(dc, PlotMarkFor(tracker_.LastH(), tracker_.LastV(), centre, radius, *style_),
                 *style_, color);
}

}  // namespace qv
