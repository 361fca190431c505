/*
 * Draws a ring as a disc with a hole, four sensor numbers and a cable stub. The place found for
 * Sensor 1 while the numbers are drawn then sets the cable's angle. The size function must keep
 * room for the cable, which reaches 1.6 radii from the centre.
 */
#include "calibration/gauge_ring_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "display/graph_text.h"
#include "model/sensor_places.h"

namespace qv {

namespace {

constexpr Color kLines = Rgb(100, 100, 100);
constexpr Color kDisc = Rgb(150, 150, 150);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kCable = Rgb(0, 0, 0);

Rect Around(Point c, int radius) {
    // The extra 1 makes the box 2 * radius + 1 wide, so that the centre is its middle pixel.
    return Rect{c.x - radius, c.y - radius, c.x + radius + 1, c.y + radius + 1};
}

}  // namespace

Size GaugeRingPictureSize(int radius) {
    // Radius 100 gives 2 * 160 + 4 = 324; the 4 leaves room for the cable's pen width.
    const int side = 2 * (radius * 16 / 10) + 4;
    return Size{side, side};
}

void DrawGaugeRingPicture(Dc& dc, Point c, int r, int orientation, bool rotated, Color background) {
    dc.SetPen(Pen{PenStyle::Solid, 2, kLines});
    dc.SetBrush(Brush{false, kDisc});
    dc.Ellipse(Around(c, r));
    dc.SetBrush(Brush{false, background});
    dc.Ellipse(Around(c, r / 2));
    const Font number{"Arial", std::max(10, r * 2 / 5), 700};
    // Three quarters of the radius is midway between the hole's edge and the rim.
    const int inset = (3 * r) / 4;
    const Point at[4] = {
        {c.x, c.y - inset}, {c.x - inset, c.y}, {c.x, c.y + inset}, {c.x + inset, c.y}};
    int sensor1 = 0;
    for (int i = 0; i < 4; ++i) {
        // Turned 180 degrees, each sensor sits at the opposite place.
        const int place = rotated ? (i + 2) % 4 : i;
        PutText(dc, number, kWhite, kCentre, at[place].x, at[place].y - number.height / 2,
                std::to_string(SensorAt(orientation, i)));
        if (SensorAt(orientation, i) == 1) sensor1 = place;
    }
    // The cable leaves the ring 45 degrees clockwise of Sensor 1.
    const double placeAngle[4] = {90.0, 180.0, 270.0, 0.0};
    // Sensor 1 at the top is 90 degrees, so its cable leaves at 45, towards the upper right.
    const double a = (placeAngle[sensor1] - 45.0) * std::numbers::pi / 180.0;
    auto along = [&](double share) {
        return Point{c.x + static_cast<int>(std::lround(share * r * std::cos(a))),
                     c.y - static_cast<int>(std::lround(share * r * std::sin(a)))};
    };
    dc.SetPen(Pen{PenStyle::Solid, 4, kCable});
    dc.MoveTo(along(1.0));
    dc.LineTo(along(1.6));
}

}  // namespace qv
