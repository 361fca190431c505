/*
 * Paints the measurement window and runs a whole capture inside one ARM TRIGGER event. The first
 * paint makes the two target backgrounds and the trace surface, then queues ARM TRIGGER;
 * OnArmTrigger stays in the capture loop until the run ends. Meanwhile PumpAndCheckStop gives the
 * window its turns, and each accepted stroke comes back through ShowStroke, which draws into the
 * kept surface. Stopping works by flags: OnOK and RepaintRequested set them, and the capture ends
 * when it next asks.
 */
#include "dynamic/dynamic_measure_screen.h"

#include "display/draw_helpers.h"
#include "display/graph_text.h"
#include "dynamic/acquisition_sources.h"
#include "dynamic/capture_loop.h"
#include "dynamic/dynamic_target.h"
#include "dynamic/headless_measurement.h"
#include "model/field_text.h"

namespace qv {

namespace {

constexpr Color kWindowColor = Rgb(240, 240, 240);
constexpr Color kLabelColor = Rgb(0, 0, 0);
constexpr Color kValueColor = Rgb(0, 0, 180);
constexpr Color kLineColor = Rgb(100, 100, 100);
constexpr Color kNoteColor = Rgb(200, 0, 0);

std::string PositionName(const SetupFile& setup, int index) {
    return FieldText(setup.Positions[index == 1 ? 1 : 0].Name);
}

}  // namespace

DynamicMeasureScreen::DynamicMeasureScreen(MeasurementParts app, int positionIndex)
    : app_(app), position_(positionIndex == 1 ? 1 : 0) {
    if (app.setup.AutoTrigger == 0) positionText_ = PositionName(app.setup, position_);
}

// Defined here because the header only declares the two source types, and a unique_ptr needs the
// complete type to delete what it holds.
DynamicMeasureScreen::~DynamicMeasureScreen() = default;

// Until capture_ exists, as when the hardware could not be prepared, callers get a default state;
// it is static so that the returned reference stays valid.
const CaptureState& DynamicMeasureScreen::Capture() const {
    static const CaptureState none{};
    return capture_ ? capture_->state : none;
}

void DynamicMeasureScreen::OnInitDialog(int width, int height) {
    firstPaintDone_ = false;
    stopRequested_ = false;
    started_ = false;
    layout_ = ComputeDynamicLayout(width, height);
}

void DynamicMeasureScreen::PrepareImages(Dc& dc) {
    const Rect& t = layout_.target;
    const Size extent{t.Width(), t.Height()};
    plot_ = RoundPlot{extent.cx / 2, extent.cy / 2, layout_.targetRadius, 10};
    const bool metric = app_.settings.Units == 0;
    for (int i = 0; i < 2; ++i) {
        const int radius = i == 0 ? 10 : 20;
        backgrounds_[i] = dc.CreateImage(extent);
        TargetPaint paint{extent, plot_,
                          DynamicTargetScale(radius, metric, app_.settings.AlarmForwardStroke),
                          layout_.fontHeight - 2, kWindowColor};
        // Each background needs its own scale: with plot_'s 10 left in place, the 18 thou ring of
        // the second image would be drawn at 1.8 times the disk's radius.
        paint.plot.scale = radius;
        DrawDynamicTarget(backgrounds_[i]->Surface(), paint);
    }
    surface_ = dc.CreateImage(extent);
    surface_->Surface().DrawImage(Point{0, 0}, *backgrounds_[0]);
}

void DynamicMeasureScreen::Paint(Dc& dc) {
    // The images are made once, before capture; a later paint shows the
    // traces kept in the surface.
    if (!surface_ && !started_) PrepareImages(dc);
    dc.FillRect(Rect{0, 0, layout_.width, layout_.height}, kWindowColor);
    PaintTexts(dc);
    if (surface_) dc.DrawImage(Point{layout_.target.left, layout_.target.top}, *surface_);
    // armPosted_ lets a single paint queue the command, however many paints come before it runs.
    if (!started_ && !armPosted_ && window.postArmTrigger) {
        armPosted_ = true;
        window.postArmTrigger();
    }
}

void DynamicMeasureScreen::PaintTexts(Dc& dc) {
    const DynamicLayout& l = layout_;
    const Font label{"Arial", l.fontHeight, 400};
    const Font value{"Arial", l.fontHeight, 700};
    auto pair = [&](int x, int y, std::string_view name, const std::string& text) {
        PutText(dc, label, kLabelColor, kLeft, x, y, name);
        PutText(dc, value, kValueColor, kLeft, x + TextWidth(dc, label, name) + l.valueOffset, y,
                text);
    };
    pair(l.leftColumn, l.row1, "Set-Up File:", app_.settings.SetupName);
    pair(l.leftColumn, l.row2, "Gauge Position:", positionText_);
    pair(l.rightColumn, l.row1, "Machine Speed (cpm):", speedText_);
    pair(l.rightColumn, l.row2, "Run Duration (min:sec):", durationText_);

    dc.SetPen(Pen{PenStyle::Solid, 2, kLineColor});
    dc.MoveTo(Point{0, l.headerLine});
    dc.LineTo(Point{l.width, l.headerLine});

    const std::string note = LowSpeedNote(app_.settings.FastBodymaker, app_.settings.HardwareType);
    if (!note.empty()) PutText(dc, value, kNoteColor, kCentre, l.width / 2, l.noteY, note);

    const SideLabels sides = SideLabelsFor(app_.setup.BodymakerType);
    PutText(dc, label, kLabelColor, kCentre, l.leftSideX, l.sideLabelY, sides.left);
    PutText(dc, label, kLabelColor, kCentre, l.leftSideX, l.sideLabelY + l.lineHeight, "Side");
    PutText(dc, label, kLabelColor, kCentre, l.rightSideX, l.sideLabelY, sides.right);
    PutText(dc, label, kLabelColor, kCentre, l.rightSideX, l.sideLabelY + l.lineHeight, "Side");

    int y = l.explanationY;
    for (const std::string& line : ExplanationLines()) {
        PutText(dc, label, kLabelColor, kCentre, l.width / 2, y, line);
        y += l.lineHeight;
    }

    const int buttonCentre = (l.stopButton.left + l.stopButton.right) / 2;
    y = l.autoStopY;
    for (const std::string& line :
         AutoStopLines(app_.settings.AutoStop, app_.settings.AutoStopSeconds)) {
        PutText(dc, label, kLabelColor, kCentre, buttonCentre, y, line);
        y += l.lineHeight;
    }
}

void DynamicMeasureScreen::OnArmTrigger() {
    // A stop can arrive between the paint that queued this command and the command itself; the
    // measurement then does not start.
    if (started_ || stopRequested_) return;
    started_ = true;
    if (!PrepareHardware(app_)) {
        // started_ stays true, so a later paint neither makes the images again nor queues another
        // ARM TRIGGER. StrokeCount is still 0, which makes FillRecord leave the records alone.
        surface_.reset();
        backgrounds_[0].reset();
        backgrounds_[1].reset();
        if (window.end) window.end(kIdCancel);
        return;
    }
    StrokeCount = 0;

    const Settings& s = app_.settings;
    auto pump = [this] { return PumpAndCheckStop(); };
    const CaptureContext context{
        app_.setup, app_.calibration, s, app_.clock, app_.ui, pump, [this] { return StopDue(); }};
    if (s.HardwareType == 1) {
        // The source is made before the capture that refers to it; capture_ is declared after both
        // sources, so it is also destroyed before them.
        usb_ = std::make_unique<UsbScanSource>(app_.acquisition, app_.clock, app_.ui, s.BoardNumber,
                                               s.FastBodymaker != 0, pump);
        capture_.emplace(context, *usb_);
    } else {
        card_ = std::make_unique<CardBlockReader>(app_.acquisition);
        capture_.emplace(context, *card_);
    }

    // The loop starts from an empty store, so the first stroke goes to the
    // first slot; each stroke's arrays are those the store offered before it.
    nextSlot_ = {&store.Forward[0][0], &store.Return[0][0], &store.Doming[0][0]};
    capturing_ = true;
    StrokeCount = RunCaptureLoop(*capture_, store, app_.setup, s, app_.clock, position_, pump,
                                 [this](const AcceptedStroke& a) { ShowStroke(a); });
    capturing_ = false;
    // A stop pressed during a pump has already been through OnOK, so window.end must accept a
    // second call with the same result.
    OnOK();
}

void DynamicMeasureScreen::ShowStroke(const AcceptedStroke& accepted) {
    // Taken before nextSlot_ moves on: store.Current() now offers the slot of the stroke to come,
    // not the one to draw.
    const StrokeSlot captured = nextSlot_;
    nextSlot_ = store.Current();
    ++strokesShown_;
    if (accepted.showPositionName) {
        positionText_ = PositionName(app_.setup, store.GaugePositionIndex);
        if (Capture().DomingOverrideUsed) positionText_ += kDomingOverrideNote;
    }
    if (accepted.showSpeed) {
        speedText_ = std::to_string(store.Speed.Average());
        durationText_ = FormatRunDuration(store.RunNow - store.RunStart);
    }
    DrawTrace(captured.forward->data());
    if (window.redraw) window.redraw();
}

void DynamicMeasureScreen::DrawTrace(const Alignment* points) {
    if (!surface_) return;
    // A nonzero answer asks for a fresh background, 20 for the larger scale; copying it over the
    // surface wipes the earlier traces. The display scale is read after this call, so that the new
    // trace matches the rings beneath it.
    const int background = traces_.Place(points, kStrokePoints);
    Dc& dc = surface_->Surface();
    if (background) dc.DrawImage(Point{0, 0}, *backgrounds_[background == 20 ? 1 : 0]);
    RoundPlot plot = plot_;
    plot.scale = traces_.DisplayScale();
    DrawXYTrace(dc, traces_.Colors(), points, plot, kStrokePoints);
}

// Changes no flag, unlike PumpAndCheckStop, so asking between strokes does not use up the
// allowance for the opening paints.
bool DynamicMeasureScreen::StopDue() const {
    return AutoStopDue(app_.settings, store, app_.clock.Milliseconds()) ||
           (repaintPending_ && firstPaintDone_) || stopRequested_;
}

bool DynamicMeasureScreen::PumpAndCheckStop() {
    if (AutoStopDue(app_.settings, store, app_.clock.Milliseconds())) return true;
    // The first call sees the paints of the window's opening.
    if (repaintPending_ && firstPaintDone_) return true;
    // Cleared before the pump: a repaint requested while the messages run stays set and ends the
    // capture at the next test, whereas a stop pressed in the same pump is reported by this call.
    repaintPending_ = false;
    firstPaintDone_ = true;
    app_.ui.PumpMessages();
    return stopRequested_;
}

void DynamicMeasureScreen::OnOK() {
    // Set before the window is told to close, so that a capture still running beneath this call
    // ends at its next test.
    stopRequested_ = true;
    if (window.end) window.end(kIdOk);
}

}  // namespace qv
