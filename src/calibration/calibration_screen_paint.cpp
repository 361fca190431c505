// The drawing of the calibration screen.
#include <string>

#include "calibration/calibration_screen.h"
#include "calibration/gauge_ring_picture.h"
#include "display/graph_text.h"
#include "model/sensor_places.h"

namespace qv {

namespace {

constexpr Color kBackground = Rgb(0, 255, 255);
constexpr Color kLines = Rgb(100, 100, 100);
constexpr Color kValues = Rgb(0, 0, 180);
constexpr Color kDisc = Rgb(150, 150, 150);
constexpr Color kWhite = Rgb(255, 255, 255);

// The row is the zeroing method, 0 to 2. The first line of each row is drawn as a bold heading.
const char* const kMethodLines[3][3] = {
    {"Zeroing Method: On Calibration Cradle",
     "A Zero reading indicates that the gauge is correctly Zero Calibrated, but the",
     "reading displayed here is not the true alignment. Use Static Measurement for that."},
    {"Zeroing Method: In Bodymaker",
     "It is normal for the readings to be non-zero after Zero Calibrating",
     "The readings should be exactly opposite when the gauge ring is rotated 180 degrees"},
    {"Zeroing Method: Calibrate to known alignment",
     "After Zero Calibrating, the reading should match the known alignment",
     "reading obtained by other means"},
};

// Draws a white box with its text centred. Half of the height the font leaves over goes above the
// text: a box 30 high with a font of 20 starts it 5 pixels down.
void ValueBox(Dc& dc, const Font& font, const Rect& box, const std::string& text) {
    dc.SetPen(Pen{PenStyle::Solid, 1, kLines});
    dc.SetBrush(Brush{false, kWhite});
    dc.Rectangle(box);
    PutText(dc, font, kValues, kCentre, (box.left + box.right) / 2,
            box.top + (box.Height() - font.height) / 2, text);
}

// Outlines an area without filling it, so what is already painted inside stays visible.
void Frame(Dc& dc, const Rect& frame) {
    dc.SetPen(Pen{PenStyle::Solid, 1, kLines});
    dc.SetBrush(Brush{true, {}});
    dc.Rectangle(frame);
}

Rect Around(Point c, int radius) {
    // The right and bottom edges are exclusive, hence the extra 1: radius 10 around x = 100 gives
    // 90 to 111, which is 21 pixels with the centre pixel in the middle.
    return Rect{c.x - radius, c.y - radius, c.x + radius + 1, c.y + radius + 1};
}

}  // namespace

// Draws the unchanging part of the target once into an offscreen image, which Paint copies each
// time. The image is kept until End or OnInitDialog drops it, so a change of units or layout shows
// only after that.
void CalibrationScreen::PrepareImages(Dc& dc) {
    const CalibrationLayout& l = layout_;
    // Leaves 4 pixels around the disc so its 3-pixel outline is not cut off. A disc radius of 100
    // gives a side of 208 with the centre at 104.
    const int side = 2 * l.discRadius + 8;
    target_ = dc.CreateImage(Size{side, side});
    Dc& t = target_->Surface();
    t.FillRect(Rect{0, 0, side, side}, kBackground);
    const Point c{side / 2, side / 2};
    t.SetPen(Pen{PenStyle::Solid, 3, kLines});
    t.SetBrush(Brush{false, kDisc});
    t.Ellipse(Around(c, l.discRadius));
    t.SetPen(Pen{PenStyle::Solid, 1, kLines});
    t.SetBrush(Brush{false, kBackground});
    // Painting the plot area over the grey disc leaves a grey rim, so the order of the two
    // ellipses matters.
    t.Ellipse(Around(c, l.plotRadius));
    t.SetPen(Pen{PenStyle::Dot, 1, kLines});
    t.SetBrush(Brush{true, {}});
    // Dotted circles at 20, 40, 60 and 80 % of the plot radius; the plot's own edge is the 100 %
    // circle. For a radius of 200 they lie at 40, 80, 120 and 160 pixels.
    for (int k = 2; k <= 8; k += 2) t.Ellipse(Around(c, l.plotRadius * k / 10));

    const bool metric = ctx_.settings.Units == 0;
    const Font small{"Arial", std::max(10, l.fontHeight - 4), 400};
    for (int k = 2; k <= 10; k += 2) {
        // The scale runs from 2 to 10 thou, or from 50 to 250 µm at 25 µm for each thou.
        const std::string label = std::to_string(metric ? k * 25 : k);
        const int x = c.x + l.plotRadius * k / 10 + 2;
        // The last label starts just outside the plot edge, on the grey rim, and is therefore
        // white. The unit goes directly below it.
        PutText(t, small, k == 10 ? kWhite : kLines, kLeft, x, c.y - small.height, label);
        if (k == 10) PutText(t, small, kWhite, kLeft, x, c.y, metric ? "µm" : "thou");
    }
}

void CalibrationScreen::Paint(Dc& dc) {
    const CalibrationLayout& l = layout_;
    if (!target_) PrepareImages(dc);
    dc.FillRect(Rect{0, 0, l.width, l.height}, kBackground);
    const Size extent = target_->Extent();
    const Point origin{l.ringCentre.x - extent.cx / 2, l.ringCentre.y - extent.cy / 2};
    dc.DrawImage(origin, *target_);
    // The mark is drawn on the window after the image is copied, never into the image, so moving
    // it leaves no trace.
    mark_.Draw(dc, l.ringCentre, l.plotRadius, kValues);
    PaintTexts(dc);
    PaintStatus(dc);
    if (!startPosted_ && !running_ && !ended_) {
        // Set before the call so that later paints do not queue another start. Starting from the
        // first paint puts the screen in view before the live loop takes over.
        startPosted_ = true;
        if (window.postStart) window.postStart();
    }
}

void CalibrationScreen::PaintTexts(Dc& dc) {
    const CalibrationLayout& l = layout_;
    const Font text{"Arial", l.fontHeight, 400};
    const Font heading{"Arial", l.fontHeight, 700};
    // Keeps a setting outside 0 to 2 from indexing past the table.
    const int method = std::clamp(ctx_.settings.ZeroingMethod, 0, 2);
    for (int i = 0; i < 3; ++i)
        PutText(dc, i == 0 ? heading : text, kLines, kLeft, l.methodLines.x,
                l.methodLines.y + i * l.lineHeight, kMethodLines[method][i]);

    // The places run top, left, bottom, right, the order in which OnReading fills the voltage
    // texts. The sensor number at each place depends on the calibration orientation, so it is
    // looked up and not fixed.
    for (int i = 0; i < 4; ++i) {
        PutText(dc, heading, kLines, kCentre, l.sensorName[i].x, l.sensorName[i].y,
                "Sensor " + std::to_string(SensorAt(visit_.members.calibrationOrientation, i)));
        ValueBox(dc, text, l.voltageBox[i], voltageTexts_[static_cast<std::size_t>(i)]);
    }

    Frame(dc, l.setupFrame);
    const int x = l.setupLabelX;
    PutText(dc, heading, kLines, kLeft, x, l.setupRows[0], "Set-Up Settings");
    PutText(dc, text, kLines, kLeft, x, l.setupRows[1], "Gauge Ring:");
    PutText(dc, heading, kValues, kLeft, l.setupValueX, l.setupRows[1], visit_.members.ringName);
    PutText(dc, text, kLines, kLeft, x, l.setupRows[2], "Gain Calibration:");
    PutText(dc, heading, kValues, kLeft, l.setupValueX, l.setupRows[2], visit_.members.gainName);
    PutText(dc, text, kLines, kLeft, x, l.setupRows[3], "Gauge Orientation:");
    // The note depends on the set-up's orientation, whereas the picture shows the one used for
    // calibrating.
    if (ctx_.setup.GaugeOrientation == 2 || ctx_.setup.GaugeOrientation == 3)
        PutText(dc, text, kLines, kLeft, x, l.setupRows[3] + l.lineHeight, "(calibration only)");
    PaintOrientation(dc);

    Frame(dc, l.readingFrame);
    PutText(dc, heading, kLines, kLeft, x, l.readingFrame.top + l.lineHeight / 2, "Gauge Reading");
    PutText(dc, text, kLines, kLeft, x, l.verticalBox.top + 4, "Vertical");
    PutText(dc, text, kLines, kLeft, x, l.horizontalBox.top + 4, "Horizontal");
    ValueBox(dc, heading, l.verticalBox, readingTexts_.vertical);
    ValueBox(dc, heading, l.horizontalBox, readingTexts_.horizontal);
}

void CalibrationScreen::PaintOrientation(Dc& dc) {
    DrawGaugeRingPicture(dc, layout_.orientationPicture, layout_.pictureRadius,
                         visit_.members.calibrationOrientation, false, kBackground);
}

void CalibrationScreen::PaintStatus(Dc& dc) {
    // Once set, the flag holds until the screen is shown again, so the bar also stays up between
    // the two measurements of a procedure.
    if (!measuringShown_) return;
    const CalibrationLayout& l = layout_;
    const Font text{"Arial", l.fontHeight, 700};
    const Rect& f = l.progressFrame;
    PutText(dc, text, kValues, kCentre, (f.left + f.right) / 2, l.statusArea.top, "Measuring...");
    dc.SetPen(Pen{PenStyle::Solid, 1, kLines});
    dc.SetBrush(Brush{false, kWhite});
    dc.Rectangle(f);
    const int filled = procedures_.ProgressPixels();
    if (filled > 0)
        dc.FillRect(Rect{f.left + 1, f.top + 1, f.left + 1 + filled, f.bottom - 1}, kValues);
    const Font small{"Arial", std::max(10, l.fontHeight - 2), 400};
    PutText(dc, small, kLines, kRight, f.left - 4, f.top + (f.Height() - small.height) / 2, "0");
    PutText(dc, small, kLines, kLeft, f.right + 4, f.top + (f.Height() - small.height) / 2, "100%");
}

}  // namespace qv
