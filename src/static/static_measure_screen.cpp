/*
 * Runs the live static screen, from its first painting to CLOSE. Painting posts the start, the
 * start prepares the hardware and posts the draw message, and that handler stays in the reading
 * loop, which calls back with each reading and asks whether to go on. The buttons do not end the
 * loop themselves: they set the stop or restart flag, which the loop learns of through NextPass.
 * The posted and running flags keep repaints and repeated messages from starting a second
 * acquisition or loop.
 */
#include "static/static_measure_screen.h"

#include <cstdio>

#include "calibration/adapt_datums.h"
#include "display/graph_text.h"
#include "static/static_values.h"

namespace qv {

namespace {

constexpr Color kAlarmRed = Rgb(255, 0, 0);

std::string VoltsText(double volts) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f V", volts);
    return buf;
}

void Box(Dc& dc, const Rect& r, Color fill) {
    dc.SetPen(Pen{PenStyle::Solid, 1, kStaticLineColor});
    dc.SetBrush(Brush{false, fill});
    dc.Rectangle(r);
}

void TextInBox(Dc& dc, const Rect& r, const Font& font, const std::string& text) {
    PutText(dc, font, kStaticValueColor, kCentre, (r.left + r.right) / 2,
            (r.top + r.bottom - font.height) / 2, text);
}

}  // namespace

StaticMeasureScreen::StaticMeasureScreen(const StaticContext& context, SensorFaultWatch& faults)
    : ctx_(context), faults_(faults) {}

StaticMeasureScreen::~StaticMeasureScreen() = default;

void StaticMeasureScreen::OnInitDialog(int width, int height) {
    layout_ = ComputeStaticScreenLayout(width, height);
    // The image is sized for the old layout; the next Paint builds it again.
    plotImage_.reset();
}

// Used both to start the acquisition and to read from it, so the two agree on hardware and
// orientation.
LiveSource StaticMeasureScreen::Source() const {
    LiveSource s;
    s.hardwareType = ctx_.settings.HardwareType;
    s.boardNumber = ctx_.settings.BoardNumber;
    s.fastBodymaker = ctx_.settings.FastBodymaker != 0;
    s.orientation = ctx_.setup.GaugeOrientation;
    s.inRangeVolts = ctx_.setup.InRangeVolts;
    return s;
}

void StaticMeasureScreen::PrepareImages(Dc& dc) {
    const StaticScreenLayout& l = layout_;
    // Leaves a pixel of margin round the disc: a grey radius of 100 gives a side of 202 with the
    // centre at 101, and the disc covers 1 to 201. The rectangle starts the same 101 before the
    // layout's centre, so that the two centres meet on the screen.
    const int side = 2 * l.greyRadius + 2;
    plotRect_ = Rect{l.centre.x - l.greyRadius - 1, l.centre.y - l.greyRadius - 1,
                     l.centre.x - l.greyRadius - 1 + side, l.centre.y - l.greyRadius - 1 + side};
    plotImage_ = dc.CreateImage(Size{side, side});
    Dc& image = plotImage_->Surface();
    // The corners outside the grey disc are copied to the window too, so they need its background
    // colour.
    image.FillRect(Rect{0, 0, side, side}, kStaticBackground);
    StaticTargetPaint p;
    p.centre = Point{l.greyRadius + 1, l.greyRadius + 1};
    p.radius = l.radius;
    p.greyRadius = l.greyRadius;
    p.alarmLimit = ctx_.settings.AlarmStaticToolpack;
    p.metric = Metric();
    p.labelFont = Font{"Arial", l.labelFont, 400};
    DrawStaticTarget(image, p);
}

void StaticMeasureScreen::Paint(Dc& dc) {
    if (!plotImage_) PrepareImages(dc);
    // The fixed part fills the whole window, so it must come before the live boxes and the mark.
    PaintFixed(dc);
    PaintLive(dc);
    // Posted after the first painting rather than called from it, so the window is drawn before
    // the hardware is prepared. The flags cover each stage from here to the running loop, and a
    // stopped screen does not start again.
    if (!running_ && !startPosted_ && !drawPosted_ && !stop_ && window.postStart) {
        startPosted_ = true;
        window.postStart();
    }
}

void StaticMeasureScreen::PaintFixed(Dc& dc) {
    const StaticScreenLayout& l = layout_;
    const Font label{"Arial", l.labelFont, 400};
    const Font bold{"Arial", l.labelFont, 700};
    const Font heading{"Arial", l.headingFont, 700};
    dc.FillRect(Rect{0, 0, l.width, l.height}, kStaticBackground);
    dc.DrawImage(Point{plotRect_.left, plotRect_.top}, *plotImage_);

    const auto sensors = SensorsAtPlaces(ctx_.setup.GaugeOrientation);
    // Pairs name i with place i, so the layout's name positions must run top, left, bottom, right.
    for (std::size_t i = 0; i < 4; ++i)
        PutText(dc, bold, kWhite, kLeft, l.sensorNames[i].x, l.sensorNames[i].y,
                "Sensor " + std::to_string(sensors[i]));

    if (VerticalBodymaker()) {
        DrawViewFromAbove(dc, l.viewFromAbove, bold, kStaticLineColor);
        DrawFourWayArrow(dc, l.fourWayArrow, l.fourWayArm, bold, kStaticLineColor);
    } else {
        DrawSideArrow(dc, l.sideArrow, kScreenSideLabels, bold, kStaticLineColor);
    }

    // "Set-Up Settings".
    const Rect& s = l.settings;
    dc.SetPen(Pen{PenStyle::Solid, 1, kStaticLineColor});
    dc.SetBrush(Brush{true, {}});
    dc.Rectangle(s);
    const int x = s.left + l.labelFont;
    int y = s.top + l.labelFont / 2;
    PutText(dc, heading, kStaticLineColor, kLeft, x, y, "Set-Up Settings");
    y += l.headingFont * 3 / 2;
    // Writes one line and moves y down by one and a half font heights; the value starts after the
    // measured width of its name.
    const auto pair = [&](const char* name, const std::string& value) {
        PutText(dc, label, kStaticLineColor, kLeft, x, y, name);
        PutText(dc, bold, kStaticValueColor, kLeft,
                x + TextWidth(dc, label, name) + l.labelFont / 2, y, value);
        y += l.labelFont * 3 / 2;
    };
    pair("Gauge Ring:", TextOf(ctx_.setup.GaugeRingName));
    pair("Gain Calibration:", TextOf(ctx_.setup.PunchCalibrationName));
    PutText(dc, label, kStaticLineColor, kLeft, x, y, "Gauge Orientation:");
    DrawGaugeOrientation(dc, l.picture, ctx_.setup.BodymakerType, ctx_.setup.GaugeOrientation,
                         ctx_.setup.WearBarPosition, Font{"Arial", l.labelFont - 2, 700});

    const char* headings[2] = {VerticalBodymaker() ? "FRONT-BACK" : "VERTICAL",
                               VerticalBodymaker() ? "LEFT-RIGHT" : "HORIZONTAL"};
    for (std::size_t i = 0; i < 2; ++i)
        PutText(dc, heading, kStaticLineColor, kCentre, l.headings[i].x, l.headings[i].y,
                headings[i]);
}

// Filling the boxes wipes the old texts. The mark has no such fill: its old place is cleared by
// the plot image PaintFixed draws first.
void StaticMeasureScreen::PaintLive(Dc& dc) {
    const StaticScreenLayout& l = layout_;
    const Font volts{"Arial", l.labelFont, 700};
    for (std::size_t i = 0; i < 4; ++i) {
        Box(dc, l.voltageBoxes[i], kWhite);
        TextInBox(dc, l.voltageBoxes[i], volts, voltageTexts_[i]);
    }
    const Font value{"Arial", l.valueFont, 600};
    for (std::size_t i = 0; i < 2; ++i) {
        Box(dc, l.valueBoxes[i], valueAlarms_[i] ? kAlarmRed : kWhite);
        TextInBox(dc, l.valueBoxes[i], value, valueTexts_[i]);
    }
    mark_.Draw(dc, layout_.centre, layout_.radius, kStaticValueColor);
}

void StaticMeasureScreen::OnStartAcquisition() {
    startPosted_ = false;
    if (stop_ || running_) return;
    const LiveSource source = Source();
    if (!PrepareLiveHardware(ctx_.acquisition, ctx_.clock, ctx_.ui, source)) {
        // Without this the next Paint would post the start again and repeat the failed attempt.
        stop_ = true;
        if (window.end) window.end(kStaticHardwareLost);
        return;
    }
    // Must precede the loop, as OnReading subtracts these datums from each reading. They depend on
    // the wear bar position and the orientation.
    AdaptDatums(ctx_.calibration, ctx_.setup.WearBarPosition, ctx_.setup.GaugeOrientation);
    mark_.Clear();
    StartLiveAcquisition(ctx_.acquisition, source);
    // Set before posting, so a repaint before the message arrives does not post another start.
    drawPosted_ = true;
    if (window.postDrawPoint) window.postDrawPoint();
}

void StaticMeasureScreen::OnDrawPoint() {
    drawPosted_ = false;
    if (stop_ || running_) return;
    // The loop holds this call until it ends, and the flag turns away a draw or start message that
    // comes in meanwhile.
    running_ = true;
    LiveReadingLoop loop(ctx_.acquisition, ctx_.clock, ctx_.ui, Source(), faults_);
    const LivePassEnd end = loop.Run(*this);
    running_ = false;
    // The next loop is posted rather than called, so this one has returned before it begins. The
    // acquisition itself is not started again.
    if (end == LivePassEnd::Restart) {
        restart_ = false;
        drawPosted_ = true;
        if (window.postDrawPoint) window.postDrawPoint();
    }
}

std::int64_t StaticMeasureScreen::OnReading(const LiveReading& r, bool refreshTexts) {
    reading_ = r;
    const float gain = ctx_.calibration.punchGain;
    bool changed = false;
    // A zero gain would divide by zero, so the values are left alone and just the voltages are
    // shown. With T - B = 0.20, a datum of 0.05 and a gain of 0.1, the raw vertical is 1.5 thou,
    // displayed as -1.5.
    if (gain != 0.0f) {
        rawVertical_ = (r.T - r.B - ctx_.calibration.verticalDatum) / gain;
        horizontal_ = (r.L - r.R - ctx_.calibration.horizontalDatum) / gain;
    }
    if (refreshTexts) {
        voltageTexts_ = {VoltsText(r.T), VoltsText(r.L), VoltsText(r.B), VoltsText(r.R)};
        if (gain != 0.0f) UpdateTexts();
        changed = true;
    }
    std::int64_t pause = 0;
    if (gain != 0.0f) {
        // The vertical is negated here as in the texts, so mark and value agree in sign.
        if (mark_.Update(r.NoReading(), horizontal_, -rawVertical_)) changed = true;
        if (r.NoReading()) pause = kLiveNoReadingPauseMs;
    }
    // Passes that alter neither the texts nor the mark ask for no redraw.
    if (changed && window.redraw) window.redraw();
    return pause;
}

void StaticMeasureScreen::UpdateTexts() {
    // The status takes the place of both values, and the alarm colour is cleared so that an old
    // alarm does not stay behind it.
    if (reading_.NoReading()) {
        const char* text = ReadingStatusText(reading_.status);
        valueTexts_ = {text, text};
        valueAlarms_ = {false, false};
        return;
    }
    const double values[2] = {-rawVertical_, horizontal_};
    for (std::size_t i = 0; i < 2; ++i) {
        valueTexts_[i] = LiveValueText(values[i], Metric());
        // Compared in thou even when the text is metric, since the limit is in thou.
        valueAlarms_[i] = BeyondStaticLimit(values[i], ctx_.settings.AlarmStaticToolpack);
    }
}

LivePassEnd StaticMeasureScreen::NextPass() {
    // Stop is tested first, so closing wins when a restart is also waiting.
    if (stop_) return LivePassEnd::Stop;
    return restart_ ? LivePassEnd::Restart : LivePassEnd::Continue;
}

StaticSaveOutcome StaticMeasureScreen::OnSave() {
    // Without a gain no value was worked out: there is nothing to keep.
    StaticReading reading;
    reading.noReading = reading_.NoReading() || ctx_.calibration.punchGain == 0.0f;
    // The raw sign is kept for the file, while the text beside it is already negated. The texts
    // date from the last text refresh, so they can lag a little behind these numbers.
    reading.rawVertical = rawVertical_;
    reading.horizontal = horizontal_;
    reading.verticalText = valueTexts_[0];
    reading.horizontalText = valueTexts_[1];
    return SaveStaticPoint(
        reading, StaticSaveContext{ctx_.dataFolder, ctx_.selection, ctx_.setup.BodymakerType,
                                   ctx_.clock, ctx_.ui});
}

void StaticMeasureScreen::OnOpen() {
    // Set before browsing, which holds this call until it returns; the loop then ends at its next
    // check and OnDrawPoint posts a new one.
    restart_ = true;
    if (browse) browse();
}

void StaticMeasureScreen::OnClose() {
    // Comes first, so that a Paint or a posted message arriving during the close starts nothing.
    stop_ = true;
    plotImage_.reset();
    mark_.Clear();
    if (window.end) window.end(kIdOk);
}

}  // namespace qv
