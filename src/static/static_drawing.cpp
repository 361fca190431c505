/*
 * Draws each picture straight onto the Dc it is given, from sizes and positions the caller has
 * worked out, and keeps nothing between calls. Later shapes cover earlier ones, so the order of
 * the calls decides what stays visible. The small helpers share the Dc's current pen and brush:
 * discs and rings set both, while lines and arrow heads take the pen their caller has set. Places
 * round the ring run top, left, bottom, right throughout.
 */
#include "static/static_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "acquisition/signal_conversion.h"
#include "calibration/adapt_datums.h"
#include "display/graph_text.h"

namespace qv {

namespace {

// About 30°, so the two bars stand some 60° apart.
constexpr double kWearBarSpread = 0.52;  // radians either side
// The ring labels lie along this direction, 20° above the horizontal.
constexpr double kLabelCos = 0.9397, kLabelSin = 0.3420;

// The box is 2r + 1 wide, an odd number, so that c is its middle pixel: r = 10 about 50 gives 40
// to 61.
Rect Around(Point c, int r) {
    return Rect{c.x - r, c.y - r, c.x + r + 1, c.y + r + 1};
}

void Disc(Dc& dc, Point c, int r, Color fill, Pen outline) {
    dc.SetPen(outline);
    dc.SetBrush(Brush{false, fill});
    dc.Ellipse(Around(c, r));
}

void Ring(Dc& dc, Point c, int r, Pen pen) {
    dc.SetPen(pen);
    dc.SetBrush(Brush{true, {}});
    dc.Ellipse(Around(c, r));
}

void Line(Dc& dc, Point a, Point b) {
    dc.MoveTo(a);
    dc.LineTo(b);
}

// A filled arrow head with its tip at `tip`, pointing along (dx, dy).
void Head(Dc& dc, Point tip, int dx, int dy, int length, Color color) {
    // The two back corners are found by swapping dx and dy, which is square to the arrow just for
    // the four axis directions, with one of dx and dy zero and the other 1 or -1. The outline uses
    // the caller's pen.
    const int half = std::max(2, length / 2);
    const Point base{tip.x - dx * length, tip.y - dy * length};
    const std::array<Point, 3> corners = {tip, Point{base.x - dy * half, base.y - dx * half},
                                          Point{base.x + dy * half, base.y + dx * half}};
    dc.SetBrush(Brush{false, color});
    dc.Polygon(corners);
}

}  // namespace

// Gives sensor numbers, not channel indexes: channel 1 is sensor 3 and channel 2 is sensor 2. An
// orientation without a channel table is shown as orientation 0.
std::array<int, 4> SensorsAtPlaces(int orientation) {
    static constexpr int kSensorOfChannel[kChannels] = {1, 3, 2, 4};
    const SensorChannels at =
        ChannelsForOrientation(orientation).value_or(*ChannelsForOrientation(0));
    return {kSensorOfChannel[at.top], kSensorOfChannel[at.left], kSensorOfChannel[at.bottom],
            kSensorOfChannel[at.right]};
}

int AlarmDiscRadius(int radius, float alarmLimit) {
    // Written as a negation so that a NaN limit also gives the full radius. With radius 200 a
    // limit of 1.5 gives 30, and a negative limit gives 0.
    if (!(alarmLimit < 10.0f)) return radius;
    return static_cast<int>(std::lround(radius * std::max(0.0f, alarmLimit) / 10.0));
}

std::string RingLabel(int thou, bool metric) {
    // A thou is taken as 25 µm, not 25.4, which keeps the labels round: 10 thou reads "250".
    return std::to_string(metric ? thou * 25 : thou);
}

void DrawStaticTarget(Dc& dc, const StaticTargetPaint& p) {
    const Pen none{PenStyle::Null, 1, {}};
    const Pen line{PenStyle::Solid, 1, kStaticLineColor};
    // From the largest disc to the smallest, then the rings: the grey disc drawn any later would
    // hide the plot, and the rings have no fill, so the alarm colour shows through them.
    if (p.greyRadius > 0) Disc(dc, p.centre, p.greyRadius, kStaticGrey, none);
    if (p.plotFilled) Disc(dc, p.centre, p.radius, p.plotColor, none);
    Disc(dc, p.centre, AlarmDiscRadius(p.radius, p.alarmLimit), p.alarmColor, none);
    for (int k = 2; k <= 8; k += 2)
        Ring(dc, p.centre, p.radius * k / 10, Pen{PenStyle::Dot, 1, kStaticLineColor});
    Ring(dc, p.centre, p.radius, line);

    // Labels up and to the right of the centre, clear of the voltage boxes
    // on the axes; the last one lies outside the plot, in white on the grey
    // disc (on paper, without the disc, in the ring colour).
    const Color outside = p.greyRadius > 0 ? kWhite : kStaticLineColor;
    // The vertical part is subtracted because y grows downwards: a distance of 100 lands 94 right
    // of the centre and 34 above it.
    const auto at = [&](int distance) {
        return Point{p.centre.x + static_cast<int>(std::lround(distance * kLabelCos)),
                     p.centre.y - static_cast<int>(std::lround(distance * kLabelSin))};
    };
    for (int k = 2; k <= 10; k += 2) {
        const Point q = at(p.radius * k / 10);
        PutText(dc, p.labelFont, k == 10 ? outside : kStaticLineColor, kLeft, q.x + 2,
                q.y - p.labelFont.height, RingLabel(k, p.metric));
    }
    const Point q = at(p.radius);
    // The unit follows the "10 thou" label on the same line, so this start must use the same
    // offset of 2, font and label text as the last turn of the loop above.
    const int unitX =
        q.x + 2 + TextWidth(dc, p.labelFont, RingLabel(10, p.metric)) + p.labelFont.height / 3;
    PutText(dc, p.labelFont, outside, kLeft, unitX, q.y - p.labelFont.height,
            p.metric ? "\xC2\xB5m" : "thou");
}

void DrawSideArrow(Dc& dc, const SideArrow& a, const SideLabelTexts& texts, const Font& font,
                   Color color) {
    dc.SetPen(Pen{PenStyle::Solid, 2, color});
    Line(dc, Point{a.left, a.y}, Point{a.right, a.y});
    // Back to a thin pen, since the heads are outlined with the current pen and the shaft's width
    // would blunt their tips.
    dc.SetPen(Pen{PenStyle::Solid, 1, color});
    Head(dc, Point{a.left, a.y}, -1, 0, a.head, color);
    Head(dc, Point{a.right, a.y}, 1, 0, a.head, color);
    PutText(dc, font, color, kCentre, a.leftLabelX, a.labelY, texts.left);
    PutText(dc, font, color, kCentre, a.leftLabelX, a.labelY + a.lineHeight, texts.side);
    PutText(dc, font, color, kCentre, a.rightLabelX, a.labelY, texts.right);
    PutText(dc, font, color, kCentre, a.rightLabelX, a.labelY + a.lineHeight, texts.side);
}

void DrawViewFromAbove(Dc& dc, const Rect& box, const Font& font, Color color) {
    dc.SetPen(Pen{PenStyle::Solid, 1, color});
    dc.SetBrush(Brush{true, {}});
    dc.Rectangle(box);
    // The box is cut into three equal lines with a word centred in each: a height of 60 and a font
    // of 14 put the words 3, 23 and 43 below the top.
    const int line = box.Height() / 3;
    const int x = (box.left + box.right) / 2;
    const int first = box.top + (line - font.height) / 2;
    PutText(dc, font, color, kCentre, x, first, "VIEW");
    PutText(dc, font, color, kCentre, x, first + line, "FROM");
    PutText(dc, font, color, kCentre, x, first + 2 * line, "ABOVE");
}

void DrawFourWayArrow(Dc& dc, Point c, int arm, const Font& font, Color color) {
    dc.SetPen(Pen{PenStyle::Solid, 2, color});
    Line(dc, Point{c.x, c.y - arm}, Point{c.x, c.y + arm});
    Line(dc, Point{c.x - arm, c.y}, Point{c.x + arm, c.y});
    dc.SetPen(Pen{PenStyle::Solid, 1, color});
    // The tips lie at the ends of the shafts, so a head takes its length from the arm and adds
    // nothing to it: an arm of 40 has heads of 10.
    const int head = std::max(6, arm / 4);
    Head(dc, Point{c.x, c.y - arm}, 0, -1, head, color);
    Head(dc, Point{c.x, c.y + arm}, 0, 1, head, color);
    Head(dc, Point{c.x - arm, c.y}, -1, 0, head, color);
    Head(dc, Point{c.x + arm, c.y}, 1, 0, head, color);
    const int gap = font.height / 3;
    // Aligned by its bottom edge, so the word grows upwards, away from the arrow tip.
    PutText(dc, font, color, kAlignCenter | kAlignBottom, c.x, c.y - arm - gap, "BACK");
    PutText(dc, font, color, kCentre, c.x, c.y + arm + gap, "FRONT");
    PutText(dc, font, color, kAlignRight | kAlignTop, c.x - arm - gap, c.y - font.height / 2,
            "LEFT");
    PutText(dc, font, color, kLeft, c.x + arm + gap, c.y - font.height / 2, "RIGHT");
}

void DrawGaugeOrientation(Dc& dc, const Rect& box, int bodymakerType, int orientation,
                          int wearBarPosition, const Font& font) {
    const Point c{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    // Three tenths of the shorter side leaves room outside the ring for the wear bars and sensor
    // numbers. A box of 100 gives r = 30 and pad = 6, with the bars running from 33 to 42 from the
    // centre.
    const int r = std::min(box.Width(), box.Height()) * 3 / 10;
    const int pad = std::max(3, r / 5);
    const bool vertical = bodymakerType == 3;

    if (!vertical) {
        // The two wear bars the ring rests on, either side of the direction
        // its compensation acts in.
        const WearBarShares s = SharesOf(static_cast<std::int16_t>(wearBarPosition));
        // The angle is measured with y downwards, as the points below add the sine to c.y. Equal
        // positive shares give 45° down to the right, with bars at about 15° and 75°.
        const double towards = std::atan2(s.vertical, s.horizontal);
        dc.SetPen(Pen{PenStyle::Solid, std::max(3, pad), kStaticLineColor});
        for (const double angle : {towards - kWearBarSpread, towards + kWearBarSpread}) {
            const auto at = [&](double d) {
                return Point{c.x + static_cast<int>(std::lround(std::cos(angle) * d)),
                             c.y + static_cast<int>(std::lround(std::sin(angle) * d))};
            };
            Line(dc, at(r + pad / 2.0), at(r + 2.0 * pad));
        }
    }
    // Drawn after the bars so that the white disc covers any part of their thick ends reaching
    // inside the ring, and before the sensors, which sit across its edge.
    Disc(dc, c, r, kWhite, Pen{PenStyle::Solid, 2, kStaticLineColor});
    Ring(dc, c, r / 2, Pen{PenStyle::Solid, 1, kStaticLineColor});

    // A vertical bodymaker has one picture, whatever the orientation.
    const std::array<int, 4> sensors = SensorsAtPlaces(orientation);
    // Same order as the sensor numbers, since one index serves both arrays.
    const std::array<Point, 4> places = {Point{c.x, c.y - r}, Point{c.x - r, c.y},
                                         Point{c.x, c.y + r}, Point{c.x + r, c.y}};
    for (int i = 0; i < 4; ++i) {
        const Point p = places[static_cast<std::size_t>(i)];
        dc.SetPen(Pen{PenStyle::Solid, 1, kStaticLineColor});
        dc.SetBrush(Brush{false, kStaticValueColor});
        dc.Rectangle(Rect{p.x - pad, p.y - pad, p.x + pad + 1, p.y + pad + 1});
        if (vertical) continue;
        const std::string n = std::to_string(sensors[static_cast<std::size_t>(i)]);
        // The unit step outwards from the ring for place i, so that each number lies beyond its
        // square.
        const int dx = i == 1 ? -1 : i == 3 ? 1 : 0, dy = i == 0 ? -1 : i == 2 ? 1 : 0;
        const int gap = pad + font.height * 2 / 3;
        // Half the font height is taken off because the text is placed by its top edge. With pad 6
        // and font height 12 the number is centred 14 outside the sensor's place.
        PutText(dc, font, kStaticValueColor, kCentre, p.x + dx * gap,
                p.y + dy * gap - font.height / 2, n);
    }
    if (vertical) {
        PutText(dc, font, kStaticLineColor, kCentre, c.x, box.top, "BACK");
        PutText(dc, font, kStaticLineColor, kCentre, c.x, box.bottom - font.height, "FRONT");
    }
}

}  // namespace qv
