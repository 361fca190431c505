/*
 * Draws the pictures and arrows of an AdjustmentLayout on a device context; the texts are not
 * drawn here. PaintAdjustments moves each position down by `top` and hands it to the drawing
 * functions, which work outwards from a picture's centre along unit directions. The pen and brush
 * of the context are shared state: Circle and Block set only the brush, so their caller must have
 * chosen the pen.
 */
#include "analysis/adjustments_paint.h"

#include <cmath>

#include "platform/float_to_int.h"

namespace qv {

namespace {

constexpr Color kInk = Rgb(0, 0, 0);
constexpr Color kMetal = Rgb(200, 200, 200);
constexpr Color kOutline = Rgb(100, 100, 100);
constexpr Color kBar = Rgb(90, 90, 160);

Point Shift(Point p, int top) {
    return {p.x, p.y + top};
}

Point Along(Point c, double ux, double uy, double along, double across) {
    // `along` the unit direction (ux, uy), `across` to its left
    return {RoundSaturated(c.x + ux * along - uy * across),
            RoundSaturated(c.y + uy * along + ux * across)};
}

void Circle(Dc& dc, Point c, int r, Color fill) {
    dc.SetBrush(Brush{false, fill});
    // The extra 1 makes the box 2r + 1 wide, 13 for r = 6, with c as its middle pixel.
    dc.Ellipse({c.x - r, c.y - r, c.x + r + 1, c.y + r + 1});
}

// A wear-bar (or screw) lying across the direction (ux, uy) from the centre,
// its inner face `from` pixels out.
void Block(Dc& dc, Point c, double ux, double uy, double from, double thick, double halfLength) {
    const Point corners[4] = {
        Along(c, ux, uy, from, -halfLength), Along(c, ux, uy, from, halfLength),
        Along(c, ux, uy, from + thick, halfLength), Along(c, ux, uy, from + thick, -halfLength)};
    dc.SetBrush(Brush{false, kBar});
    dc.Polygon(corners);
}

// The tool-pack seen from the front: its housing with the punch bore.
void Toolpack(Dc& dc, Point c) {
    dc.SetPen(Pen{PenStyle::Solid, 1, kOutline});
    Circle(dc, c, 15, kMetal);
    Circle(dc, c, 6, Rgb(255, 255, 255));
}

struct BarDirections {
    double ax, ay, bx, by;  // from the centre towards wear-bar A and wear-bar B
};

}  // namespace

void DrawArrow(Dc& dc, Point from, Point to, Point head) {
    dc.SetPen(Pen{PenStyle::Solid, 2, kInk});
    dc.MoveTo(from);
    dc.LineTo(to);
    const Point tail = head == from ? to : from;
    const double dx = head.x - tail.x, dy = head.y - tail.y;
    const double length = std::hypot(dx, dy);
    // Equal ends have no direction, and the division below would be by zero.
    if (length == 0) return;
    const double ux = dx / length, uy = dy / length;
    // The head is a triangle with its tip on `head` and its base 10 pixels back, 4 to each side.
    // For an arrow down to (291, 240) the corners are (291, 240), (287, 230) and (295, 230).
    const Point points[3] = {head, Along(head, ux, uy, -10, 4), Along(head, ux, uy, -10, -4)};
    dc.SetPen(Pen{PenStyle::Solid, 1, kInk});
    dc.SetBrush(Brush{false, kInk});
    dc.Polygon(points);
}

void DrawToolpackPicture(Dc& dc, ToolpackPicture picture, Point topLeft) {
    const Point c{topLeft.x + 16, topLeft.y + 16};
    BarDirections bars{};
    switch (picture) {
        case ToolpackPicture::None:
            return;
        case ToolpackPicture::Plain:
            // No wear-bars: the two directions of a plain horizontal and vertical move.
            dc.SetPen(Pen{PenStyle::Dot, 1, kOutline});
            // The cross goes down before the housing, which then covers its middle. The far ends
            // are at 21 because LineTo leaves out the last pixel, so both arms reach 20.
            dc.MoveTo({c.x - 20, c.y});
            dc.LineTo({c.x + 21, c.y});
            dc.MoveTo({c.x, c.y - 20});
            dc.LineTo({c.x, c.y + 21});
            Toolpack(dc, c);
            return;
        case ToolpackPicture::WearBars0:
            bars = {0.7071, 0.7071, -0.7071, 0.7071};
            break;
        case ToolpackPicture::WearBars1:
            bars = {0.0523, 0.9986, -0.9816, 0.1908};
            break;
        case ToolpackPicture::WearBars2:
            bars = {0.2588, 0.9659, -0.9659, 0.2588};
            break;
    }
    Toolpack(dc, c);
    dc.SetPen(Pen{PenStyle::Solid, 1, kOutline});
    // The housing has a radius of 15, so an inner face at 16 sits just outside it; each bar is 5
    // thick and 18 long.
    Block(dc, c, bars.ax, bars.ay, 16, 5, 9);
    Block(dc, c, bars.bx, bars.by, 16, 5, 9);
}

void DrawDomePicture(Dc& dc, Point topLeft) {
    const Point c{topLeft.x + 16, topLeft.y + 16};
    dc.SetPen(Pen{PenStyle::Solid, 1, kOutline});
    dc.SetBrush(Brush{false, kMetal});
    // The corners of this square lie 13 * 1.414, about 18.4 pixels, from the centre, so the screws
    // that start at 19 just meet them.
    dc.Rectangle({c.x - 13, c.y - 13, c.x + 14, c.y + 14});
    Circle(dc, c, 8, Rgb(255, 255, 255));
    Circle(dc, c, 3, kOutline);
    // The two adjustment screws bear on the lower corners.
    Block(dc, c, 0.7071, 0.7071, 19, 8, 2);
    Block(dc, c, -0.7071, 0.7071, 19, 8, 2);
}

void PaintAdjustments(Dc& dc, const AdjustmentLayout& layout, int top) {
    // Two arrows over the same line with opposite heads make one double-headed arrow.
    DrawArrow(dc, Shift({274, 43}, top), Shift({324, 43}, top), Shift({274, 43}, top));
    DrawArrow(dc, Shift({274, 43}, top), Shift({324, 43}, top), Shift({324, 43}, top));
    // Pictures go first so that the arrows lie on top where they meet; ToolpackPicture::None draws
    // nothing.
    DrawToolpackPicture(dc, layout.toolpackPicture, Shift(kToolpackPictureAt, top));
    if (layout.domePicture) DrawDomePicture(dc, Shift(kDomePictureAt, top));
    for (const AdjustmentArrow& a : layout.arrows)
        DrawArrow(dc, Shift(a.from, top), Shift(a.to, top), Shift(a.head, top));
}

}  // namespace qv
