/*
 * Draws the button pictures through a Dc: a white background and the ring first, then sensor
 * labels or wear-bars on top. A number outside the known range leaves the common part alone. Y
 * grows downwards.
 */
#include "app/setup_pictures.h"

#include <cmath>
#include <string>

#include "model/sensor_places.h"

namespace qv {

namespace {

constexpr Color kRing = Rgb(90, 90, 90);
constexpr Color kSensor = Rgb(0, 0, 160);
constexpr Color kBar = Rgb(150, 110, 40);
constexpr Color kPaper = Rgb(255, 255, 255);

void Ring(Dc& dc, int cx, int cy, int r) {
    dc.SetPen({PenStyle::Solid, 3, kRing});
    dc.SetBrush({true, {}});
    dc.Ellipse({cx - r, cy - r, cx + r, cy + r});
}

void Background(Dc& dc) {
    dc.FillRect({0, 0, kSetupPictureSize.cx, kSetupPictureSize.cy}, kPaper);
}

}  // namespace

void DrawOrientationPicture(Dc& dc, int orientation) {
    Background(dc);
    // The centre is (36, 34), which puts the top label at y 5 and the bottom one at y 63, both
    // inside the 72 pixels.
    const int cx = kSetupPictureSize.cx / 2, cy = kSetupPictureSize.cy / 2 - 2, r = 20;
    Ring(dc, cx, cy, r);
    // The cable leaves the ring towards the viewer, below it.
    dc.SetPen({PenStyle::Solid, 2, Rgb(0, 0, 0)});
    dc.MoveTo({cx, cy + r});
    dc.LineTo({cx + 8, cy + r + 12});
    if (orientation < 0 || orientation > 3) return;
    // Top, left, bottom, right; the index goes to SensorAt, so the order must agree with it.
    const Point at[4] = {{cx, cy - r - 9}, {cx - r - 9, cy}, {cx, cy + r + 9}, {cx + r + 9, cy}};
    dc.SetFont({"Arial", 13, 700});
    dc.SetTextColor(kSensor);
    // The bottom label lies over the cable drawn above; the opaque background keeps its digit
    // readable.
    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColor(kPaper);
    for (int i = 0; i < 4; ++i) {
        const std::string label = std::to_string(SensorAt(orientation, i));
        const Size extent = dc.TextExtent(label);
        dc.TextOut({at[i].x - extent.cx / 2, at[i].y - extent.cy / 2}, label);
    }
}

void DrawWearBarPicture(Dc& dc, int position) {
    Background(dc);
    const int cx = kSetupPictureSize.cx / 2, cy = kSetupPictureSize.cy / 2 - 4, r = 20;
    Ring(dc, cx, cy, r);
    // The bars the ring rests on: below it, at 45° or at 30° either side.
    const double kPi = 3.14159265358979;
    const double angles[3] = {0.0, 45.0, 30.0};
    if (position < 0 || position > 2) return;
    const double a = angles[position] * kPi / 180.0;
    dc.SetPen({PenStyle::Solid, 1, kBar});
    dc.SetBrush({false, kBar});
    // At 0° both sides would land on the same spot, so one bar is drawn.
    const int sides = position == 0 ? 1 : 2;
    for (int s = 0; s < sides; ++s) {
        const double angle = s == 0 ? a : -a;
        // The angle counts from straight down, so sine moves sideways and cosine down. At 45°, 26
        // × 0.707 rounds to 18, and the bars centre on (54, 50) and (18, 50).
        const int bx = cx + static_cast<int>(std::lround((r + 6) * std::sin(angle)));
        const int by = cy + static_cast<int>(std::lround((r + 6) * std::cos(angle)));
        dc.Rectangle({bx - 6, by - 4, bx + 6, by + 4});
    }
}

}  // namespace qv
