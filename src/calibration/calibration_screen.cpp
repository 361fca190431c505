/*
 * Carries the screen from its first paint to its end code. The first paint asks the window to
 * queue OnStartAcquisition, which prepares the hardware and datums and then stays inside the live
 * loop until the screen ends. The loop calls back into OnPassStart, OnReading and NextPass. The
 * zero and advanced buttons act only while that loop is on the stack: they start a procedure, and
 * later readings feed it. The shared stop signal is ended_: End sets it once, and NextPass turns
 * it into Stop.
 */
#include "calibration/calibration_screen.h"

#include <cstdio>

#include "calibration/adapt_datums.h"
#include "calibration/calibration_store.h"
#include "model/preferences_file.h"

namespace qv {

namespace {

// While the 2-second wait runs, the window gets a turn this often to stay painted.
constexpr std::int64_t kWaitSliceMs = 20;

std::string VoltsText(double volts) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f V", volts);
    return text;
}

}  // namespace

CalibrationScreen::CalibrationScreen(CalibrationContext context, CalibrationHardware hardware,
                                     CalibrationVisit& visit)
    : ctx_(context), hw_(hardware), visit_(visit), procedures_(context, visit.members) {}

// Resets what the previous showing left behind. lastStamp_ and stampFailureTold_ are left alone,
// so a failure to save the zero time is told once per screen object, not once per restart.
void CalibrationScreen::OnInitDialog(int width, int height) {
    layout_ = ComputeCalibrationLayout(width, height);
    startPosted_ = false;
    ended_ = false;
    result_ = kIdCancel;
    buttonsEnabled_ = true;
    measuringShown_ = false;
    voltageTexts_ = {};
    readingTexts_ = {};
    mark_.Clear();
    target_.reset();
    procedures_.Clear();
}

LiveSource CalibrationScreen::Source() const {
    const Settings& s = ctx_.settings;
    return LiveSource{s.HardwareType, s.BoardNumber, s.FastBodymaker != 0,
                      visit_.members.calibrationOrientation, ctx_.setup.InRangeVolts};
}

void CalibrationScreen::OnStartAcquisition() {
    // A second start would nest one live loop inside another, and an ended screen must not touch
    // the hardware again.
    if (running_ || ended_) return;
    const LiveSource source = Source();
    if (!PrepareLiveHardware(hw_.acquisition, hw_.clock, ctx_.ui, source)) {
        // Restarting would only find the hardware missing again.
        End(kIdOk);
        return;
    }
    // The datums must fit the present wear-bar position and orientation before the first reading
    // is computed from them.
    AdaptDatums(ctx_.calibration, ctx_.setup.WearBarPosition,
                visit_.members.calibrationOrientation);
    procedures_.Clear();
    StartLiveAcquisition(hw_.acquisition, source);
    running_ = true;
    LiveReadingLoop loop(hw_.acquisition, hw_.clock, ctx_.ui, source, visit_.faults);
    loop.Run(*this);
    running_ = false;
}

void CalibrationScreen::OnPassStart() {
    if (visit_.noticePending && ctx_.settings.ZeroingMethod == 0) {
        // Cleared before the dialog runs, so the notice appears once per visit even if the screen
        // restarts.
        visit_.noticePending = false;
        int check = 0;
        FormScreen notice = CalibrationNoticeScreen(&check);
        notice.Run(ctx_.ui);
        if (notice.items[static_cast<std::size_t>(check)].checked) {
            ctx_.settings.CalibrationNoticeSeen = 1;
            if (const FileResult r = SavePreferences(ctx_.paths, ctx_.settings); !r)
                ctx_.ui.Tell("Quorvane", r.error, DialogIcon::Warning);
        }
        mark_.Clear();
    }
    // "last.zcd" holds whole seconds: within the second it last got, writing
    // it again would change nothing but wear the disk.
    const std::int64_t now = hw_.clock.UnixSeconds();
    if (now == lastStamp_) return;
    // Set before the write, so a failed stamp is tried again in the next second, not on every
    // pass. The initial -1 makes the first pass write.
    lastStamp_ = now;
    if (const FileResult r = StampLastZero(ctx_.paths, ctx_.setup, hw_.clock);
        !r && !stampFailureTold_) {
        stampFailureTold_ = true;
        ctx_.ui.Tell("Quorvane", "The time of the zero calibration was not saved.\n\n" + r.error,
                     DialogIcon::Warning);
    }
}

// Turns one reading into texts, the plot mark and procedure progress, and returns how long the
// loop should pause. With a gain of 0 the gauge reading stays at its default values and the mark
// is not moved, but the voltages are still shown.
std::int64_t CalibrationScreen::OnReading(const LiveReading& r, bool refreshTexts) {
    const SensorMeans means{r.T, r.L, r.B, r.R};
    const float gain = visit_.members.workingGain;
    const GaugeReading reading =
        gain != 0.0f ? CalibrationReading(means, ctx_.calibration, gain, ctx_.setup.WearBarPosition,
                                          ctx_.settings.ZeroingMethod)
                     : GaugeReading{};
    bool changed = false;
    if (refreshTexts) {
        voltageTexts_ = {VoltsText(r.T), VoltsText(r.L), VoltsText(r.B), VoltsText(r.R)};
        readingTexts_ = CalibrationReadingTexts(
            reading, gain, r.NoReading() ? ReadingStatusText(r.status) : nullptr,
            ctx_.settings.Units == 0);
        changed = true;
    }
    std::int64_t pause = 0;
    if (gain != 0.0f) {
        if (mark_.Update(r.NoReading(), reading.horizontal, reading.vertical)) changed = true;
        if (r.NoReading()) pause = kLiveNoReadingPauseMs;
    }
    // A measurement takes every reading, whether or not the texts are refreshed on this pass, and
    // the redraw lets the progress bar advance.
    if (procedures_.State().measuring != 0) {
        const PassEnd end = procedures_.OnReading(means);
        changed = true;
        if (end == PassEnd::Restart) End(kIdCancel);
        if (end == PassEnd::Close) End(kIdOk);
    }
    // The procedure may just have ended the screen, and then no redraw is asked for.
    if (changed && !ended_ && window.redraw) window.redraw();
    return ended_ ? 0 : pause;
}

// Holds the loop between passes when a measurement is about to start, so that "Measuring..." is
// painted before any reading counts.
LivePassEnd CalibrationScreen::NextPass() {
    if (ended_) return LivePassEnd::Stop;
    if (!procedures_.State().restartPending) return LivePassEnd::Continue;
    measuringShown_ = true;
    if (window.redraw) window.redraw();
    if (procedures_.WaitsBeforeMeasuring()) {
        const std::int64_t until = hw_.clock.Milliseconds() + kMeasureWaitMs;
        // PumpMessages can deliver a cancel that ends the screen, so ended_ is tested in each
        // slice and again after the wait.
        while (!ended_ && hw_.clock.Milliseconds() < until) {
            hw_.clock.Sleep(kWaitSliceMs);
            ctx_.ui.PumpMessages();
        }
    }
    procedures_.MeasuringShown();
    return ended_ ? LivePassEnd::Stop : LivePassEnd::Continue;
}

void CalibrationScreen::Started(bool started) {
    if (!started) return;
    // Only OnInitDialog enables the buttons again, so a started procedure has to finish by ending
    // the screen.
    buttonsEnabled_ = false;
    if (window.buttonsChanged) window.buttonsChanged();
}

void CalibrationScreen::OnZeroCalibrate() {
    if (!running_ || !buttonsEnabled_ || procedures_.Running()) return;
    if (visit_.members.workingGain == 0.0f) return;
    Started(procedures_.StartZero());
}

void CalibrationScreen::OnAdvancedFunctions() {
    if (!running_ || !buttonsEnabled_ || procedures_.Running()) return;
    if (visit_.members.workingGain == 0.0f) return;
    FormScreen form = AdvancedFunctionsScreen(ctx_.settings.ZeroingMethod == 0);
    switch (form.Run(ctx_.ui)) {
        case 0:
            Started(procedures_.StartGain());
            break;
        // A cancelled special zero restarts the screen, while a gain calibration that did not
        // start leaves it running as it was.
        case 1:
            if (procedures_.StartSpecial())
                Started(true);
            else
                End(kIdCancel);
            break;
        default:
            End(kIdCancel);
            break;
    }
}

void CalibrationScreen::OnClose() {
    // CLOSE is ignored during a procedure; OnCancel has no such test and can break one off.
    if (!buttonsEnabled_) return;
    End(kIdOk);
}

void CalibrationScreen::OnCancel() {
    End(kIdCancel);
}

void CalibrationScreen::End(int result) {
    // The first end wins: a later call can't change the result or tell the window twice.
    if (ended_) return;
    ended_ = true;
    result_ = result;
    target_.reset();
    mark_.Clear();
    if (window.end) window.end(result);
}

int RunCalibrationScreenHeadless(CalibrationScreen& screen, Dc& dc, int width, int height) {
    screen.OnInitDialog(width, height);
    screen.Paint(dc);
    screen.OnStartAcquisition();
    return screen.Result();
}

}  // namespace qv
