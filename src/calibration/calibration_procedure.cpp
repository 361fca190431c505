/*
 * Runs the zero and gain calibrations as a state machine fed with sensor readings. A Start method
 * shows the opening dialog and calls Begin; OnReading then averages a pass and MeasurementComplete
 * hands the means to the step that is due. A step that needs another pass sets restartPending and
 * returns Continue, while one that ends the run clears s_ and returns Restart or Close. s_ lives
 * for one run only; the calibration and set-up in ctx_ and the working gain in m_ outlast it.
 */
#include "calibration/calibration_procedure.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "calibration/adapt_datums.h"
#include "calibration/calibration_dialogs.h"
#include "calibration/calibration_store.h"
#include "calibration/setup_store.h"
#include "model/setup_name_file.h"
#include "platform/files.h"
#include "platform/form_screen.h"

namespace qv {

namespace {

constexpr const char* kZeroCaption = "Zero Calibration";
constexpr const char* kGainCaption = "Gain Calibration";
constexpr const char* kNotANumber = "Please enter a number.";

// A number typed into a field: blanks around it allowed, nothing else.
std::optional<double> TypedNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing stops at the first character that does not fit, so the end test is what refuses "5
    // mm". The finite test is needed because "inf" and "nan" parse as numbers.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

// Serves as the length of a pass, the divisor of its mean and the full scale of the progress bar.
// It depends on the procedure alone, so it stays the same throughout a run.
int CalibrationProcedures::ReadingsNeeded() const {
    return s_.procedure == Procedure::Cradle || s_.procedure == Procedure::Bodymaker
               ? kZeroReadings
               : kShortReadings;
}

int CalibrationProcedures::ProgressPixels() const {
    return s_.readingCount * kProgressWidth / ReadingsNeeded();
}

// Recognises the cradle and bodymaker runs by their reading count; a short procedure given
// kZeroReadings would start to wait as well.
bool CalibrationProcedures::WaitsBeforeMeasuring() const {
    return s_.measuring != 0 && ReadingsNeeded() == kZeroReadings;
}

// Built anew on each call from the values in force, so a step must call it before it changes the
// fixture alignment. The single wear-bar compensation is split into a horizontal and a vertical
// part by the current wear-bar position.
ZeroTerms CalibrationProcedures::Terms() const {
    const WearBarShares shares = SharesOf(ctx_.setup.WearBarPosition);
    const GaugeCalibration& c = ctx_.calibration;
    return {m_.workingGain, c.fixtureHorizontal, c.fixtureVertical,
            c.wearBarCompensation * shares.horizontal, c.wearBarCompensation * shares.vertical};
}

// Replaces the whole state, so values that belong to a run, such as the known alignment, must be
// set after this call.
void CalibrationProcedures::Begin(Procedure procedure) {
    s_ = {};
    s_.procedure = procedure;
    s_.measuring = 1;
    s_.cradleStep = procedure == Procedure::Cradle ? 1 : 0;
    s_.gainStep = procedure == Procedure::Gain ? 1 : 0;
    s_.restartPending = true;
}

void CalibrationProcedures::Problem(const std::string& text) {
    ctx_.ui.Ask(FixedDialog{kCalibrationProblemDialog,
                            s_.procedure == Procedure::Gain ? kGainCaption : kZeroCaption,
                            {text},
                            {"OK"},
                            0,
                            0,
                            DialogIcon::Warning});
}

bool CalibrationProcedures::StartZero() {
    // Without a gain no pass could finish, since OnReading ignores readings while the gain is
    // zero; hence the refusal before any dialog.
    if (m_.workingGain == 0.0f) return false;
    switch (ctx_.settings.ZeroingMethod) {
        case 0:
            if (ctx_.ui.Ask(CradleFirstDialog(m_.calibrationOrientation)) != 0) return false;
            Begin(Procedure::Cradle);
            return true;
        case 1:
            if (ctx_.ui.Ask(BodymakerFirstDialog()) != 0) return false;
            Begin(Procedure::Bodymaker);
            return true;
        case 2: {
            KnownAlignmentItems items{};
            FormScreen form = KnownAlignmentScreen(Metric(), &items);
            for (;;) {
                if (form.Run(ctx_.ui) != 0) return false;
                const auto v = TypedNumber(form.items[items.vertical].value);
                const auto h = TypedNumber(form.items[items.horizontal].value);
                if (v && h) {
                    Begin(Procedure::Known);
                    // Kept in the unit in which they were typed; KnownComplete supplies the
                    // matching factor.
                    s_.knownVertical = *v;
                    s_.knownHorizontal = *h;
                    return true;
                }
                ctx_.ui.Tell("Quorvane", kNotANumber, DialogIcon::Warning);
            }
        }
        default:
            return false;
    }
}

bool CalibrationProcedures::StartSpecial() {
    if (ctx_.ui.Ask(SpecialZeroDialog()) != 0) return false;
    Begin(Procedure::Special);
    return true;
}

bool CalibrationProcedures::StartGain() {
    if (ctx_.ui.Ask(GainFirstDialog()) != 0) return false;
    Begin(Procedure::Gain);
    return true;
}

PassEnd CalibrationProcedures::OnReading(const SensorMeans& r) {
    if (s_.measuring == 0 || m_.workingGain == 0.0f) return PassEnd::Continue;
    // The call that finds the count full closes the pass, and its own reading is not added: with
    // 10 readings needed, the 11th call delivers the mean.
    if (s_.readingCount < ReadingsNeeded()) {
        s_.sums[0] += r.top;
        s_.sums[1] += r.left;
        s_.sums[2] += r.bottom;
        s_.sums[3] += r.right;
        ++s_.readingCount;
        return PassEnd::Continue;
    }
    const double scale = 1.0 / ReadingsNeeded();
    const SensorMeans means{s_.sums[0] * scale, s_.sums[1] * scale, s_.sums[2] * scale,
                            s_.sums[3] * scale};
    // Cleared before the step runs, because a step that returns Continue for a second pass does
    // not clear them itself.
    s_.sums = {};
    s_.readingCount = 0;
    return MeasurementComplete(means);
}

PassEnd CalibrationProcedures::MeasurementComplete(const SensorMeans& means) {
    // Cradle and gain runs have a step field of their own, whereas the bodymaker run tells its
    // passes apart by measuring being 1 or 2.
    switch (s_.procedure) {
        case Procedure::Cradle:
            return s_.cradleStep == 1 ? CradleFirst(means) : CradleSecond(means);
        case Procedure::Bodymaker:
            return s_.measuring == 1 ? BodymakerFirst(means) : BodymakerSecond(means);
        case Procedure::Known:
            return KnownComplete(means);
        case Procedure::Special:
            return SpecialComplete(means);
        case Procedure::Gain:
            return s_.gainStep == 1 ? GainFirst(means) : GainSecond(means);
        case Procedure::None:
            break;
    }
    return PassEnd::Continue;
}

// False means that the datums were not finite and the calibration is unchanged. A failed write is
// reported but still returns true, because the new datums are already in force in memory.
bool CalibrationProcedures::StoreDatums(const DatumPair& d) {
    if (!Finite(d)) {
        Problem(
            "The Zero Calibration could not be completed: the measurement gave no usable datums. "
            "Nothing was saved.");
        return false;
    }
    GaugeCalibration& c = ctx_.calibration;
    c.horizontalDatum = d.horizontal;
    c.verticalDatum = d.vertical;
    c.calibratedWearBars = ctx_.setup.WearBarPosition;
    c.calibratedOrientation = m_.calibrationOrientation;
    if (const FileResult r = WriteDatum(ctx_.paths, ctx_.setup, c, m_.calibrationOrientation); !r)
        Problem("The Zero Calibration was not saved.\n\n" + r.error);
    return true;
}

PassEnd CalibrationProcedures::CradleFirst(const SensorMeans& means) {
    GaugeCalibration& c = ctx_.calibration;
    // The first-pass result takes the place of the datums in the calibration, where CradleSecond
    // picks it up. The previous pair is kept here so that it can be put back when the run ends.
    s_.savedDatums = {c.horizontalDatum, c.verticalDatum};
    const DatumPair d = DatumsAtFixture(means, Terms());
    c.horizontalDatum = d.horizontal;
    c.verticalDatum = d.vertical;
    c.calibratedWearBars = ctx_.setup.WearBarPosition;
    c.calibratedOrientation = m_.calibrationOrientation;
    s_.cradleStep = 2;
    if (ctx_.ui.Ask(CradleRotateDialog(m_.calibrationOrientation)) == 0) {
        s_.restartPending = true;
        return PassEnd::Continue;
    }
    c.horizontalDatum = s_.savedDatums.horizontal;
    c.verticalDatum = s_.savedDatums.vertical;
    s_ = {};
    return PassEnd::Restart;
}

PassEnd CalibrationProcedures::CradleSecond(const SensorMeans& means) {
    GaugeCalibration& c = ctx_.calibration;
    // Needs the first-pass datums still held in the calibration and the old fixture alignment used
    // by Terms, so it comes before either is replaced.
    const TwoPositionResult r =
        FromRotatedPosition({c.horizontalDatum, c.verticalDatum}, means, Terms());
    const DatumPair saved = s_.savedDatums;
    // With measuring at 0, OnReading ignores any reading that arrives while the finish screen is
    // open.
    s_.measuring = 0;
    s_.cradleStep = 0;

    FormScreen finish = CradleFinishScreen({r.fixtureHorizontal, r.fixtureVertical},
                                           {c.fixtureHorizontal, c.fixtureVertical}, Metric());
    const bool confirmed = finish.Run(ctx_.ui) == 0;
    // The first-pass datums are removed whatever the answer; a confirmed run then sets the final
    // pair through StoreDatums.
    c.horizontalDatum = saved.horizontal;
    c.verticalDatum = saved.vertical;
    if (confirmed) {
        // Datums and fixture alignment are tested together before anything is assigned, so an
        // unusable result changes neither.
        if (!Finite(r.datums) || !std::isfinite(r.fixtureHorizontal) ||
            !std::isfinite(r.fixtureVertical)) {
            Problem(
                "The Zero Calibration could not be completed: the measurement gave no usable "
                "datums. Nothing was saved.");
        } else {
            c.fixtureHorizontal = r.fixtureHorizontal;
            c.fixtureVertical = r.fixtureVertical;
            // A failure here is reported and does not stop the datums from being stored.
            if (const FileResult w = WriteCompensation(ctx_.paths, ctx_.setup, c); !w)
                Problem("The alignment of the Calibration Fixture was not saved.\n\n" + w.error);
            StoreDatums(r.datums);
        }
    }
    s_ = {};
    return PassEnd::Restart;
}

// Keeps the first result in s_ and not in the calibration, so a cancel has nothing to put back.
PassEnd CalibrationProcedures::BodymakerFirst(const SensorMeans& means) {
    s_.firstResult = DatumsAtFixture(means, Terms());
    if (ctx_.ui.Ask(BodymakerRotateDialog()) == 0) {
        s_.measuring = 2;
        s_.restartPending = true;
        return PassEnd::Continue;
    }
    s_ = {};
    return PassEnd::Restart;
}

PassEnd CalibrationProcedures::BodymakerSecond(const SensorMeans& means) {
    // Must be worked out before s_ is cleared, which drops firstResult. Only the datums of the
    // result are used; the fixture alignment in the calibration stays as it is.
    const TwoPositionResult r = FromRotatedPosition(s_.firstResult, means, Terms());
    s_ = {};
    if (!StoreDatums(r.datums)) return PassEnd::Restart;
    ctx_.ui.Ask(BodymakerCompleteDialog());
    return PassEnd::Close;
}

PassEnd CalibrationProcedures::KnownComplete(const SensorMeans& means) {
    // The factor is in thou per unit typed: 125 µm × 0.04 = 5 thou.
    const DatumPair d = DatumsForKnownAlignment(means, m_.workingGain, s_.knownVertical,
                                                s_.knownHorizontal, Metric() ? 0.04 : 1.0);
    s_ = {};
    StoreDatums(d);
    return PassEnd::Restart;
}

PassEnd CalibrationProcedures::SpecialComplete(const SensorMeans& means) {
    // With a single position there is no new fixture alignment; the one already in the calibration
    // enters through Terms.
    const DatumPair d = DatumsAtFixture(means, Terms());
    s_ = {};
    StoreDatums(d);
    return PassEnd::Restart;
}

PassEnd CalibrationProcedures::GainFirst(const SensorMeans& means) {
    // Only the two differences of this pass are kept, since GainSecond needs no more than the
    // shift from them.
    s_.firstVertical = means.Dv();
    s_.firstHorizontal = means.Dh();
    int field = 0;
    // Both defaults are the same thickness at 25 µm to the thou: 200 / 25 = 8.
    FormScreen form = GainThicknessScreen(Metric(), Metric() ? "200.0" : "8.0", &field);
    for (;;) {
        if (form.Run(ctx_.ui) != 0) {
            s_ = {};
            return PassEnd::Restart;
        }
        const auto t = TypedNumber(form.items[field].value);
        // The thickness stays in the unit on display, which is why GainSecond passes Metric()
        // along with it.
        if (t && *t > 0.0) {
            m_.thickness = *t;
            break;
        }
        Problem(t ? "Please enter a thickness greater than 0." : kNotANumber);
    }
    s_.gainStep = 2;
    s_.restartPending = true;
    return PassEnd::Continue;
}

PassEnd CalibrationProcedures::GainSecond(const SensorMeans& means) {
    // Subtracting the first pass cancels any offset that is the same in both, leaving the shift
    // between them.
    const double dV = means.Dv() - s_.firstVertical;
    const double dH = means.Dh() - s_.firstHorizontal;
    // Stops OnReading from taking readings while the name form or a message is open.
    s_.measuring = 0;
    s_.gainStep = 0;
    const auto gain = GainFromShift(dH, dV, m_.thickness, Metric());
    PassEnd end = PassEnd::Restart;
    if (gain)
        end = SaveGain(*gain);
    else
        Problem(
            "The Gain Calibration could not be completed: the readings did not change with the "
            "feeler stock. Nothing was saved.");
    s_ = {};
    return end;
}

PassEnd CalibrationProcedures::SaveGain(float gain) {
    GainNameItems items{};
    FormScreen form = GainNameScreen("", ctx_.settings.SetupName, &items);
    std::string name;
    for (;;) {
        if (form.Run(ctx_.ui) != 0) return PassEnd::Restart;
        name = form.items[items.name].value;
        if (const auto refused = CheckTypedName(name)) {
            Problem(*refused);
            continue;
        }
        const auto folder = GaugeRingFolder(ctx_.paths, TextOf(ctx_.setup.GaugeRingName));
        std::error_code ec;
        // Declining to overwrite leads back to the name form. The error code keeps exists from
        // throwing, and a failed check counts as no such file.
        if (folder && fs::exists(*folder / (name + ".cal"), ec) &&
            ctx_.ui.Ask(GainFileExistsDialog()) != 0)
            continue;
        break;
    }
    // The new gain is in use from here on, even if the write fails. The punch and ram gains and
    // their names change only once the gain file is written.
    m_.workingGain = gain;
    if (const FileResult r = WriteGainFile(ctx_.paths, ctx_.setup, name, gain); !r) {
        Problem("The Gain Calibration was not saved.\n\n" + r.error);
        return PassEnd::Restart;
    }
    const int use = form.Chosen();
    // With neither choice made, the gain file is kept but the set-up is not changed.
    if (use < 0) return PassEnd::Restart;
    if (use == 0) {
        ctx_.calibration.punchGain = gain;
        SetText(ctx_.setup.PunchCalibrationName, name);
    } else {
        ctx_.calibration.ramGain = gain;
        SetText(ctx_.setup.RamCalibrationName, name);
    }
    // The set-up now holds a gain of its own: it is named in setupname.ini, so the next start
    // reads it back instead of writing the default set-up over it.
    FileResult r = WriteSetup(ctx_.paths, ctx_.setup, ctx_.settings.SetupName);
    // Done only after the set-up file is written, so setupname.ini is not pointed at a set-up that
    // failed to save.
    if (r) r = SaveSetupName(ctx_.paths, ctx_.settings.SetupName);
    if (!r) Problem("The Set-Up file was not saved.\n\n" + r.error);
    return PassEnd::Restart;
}

}  // namespace qv
