/*
 * Builds the wording, buttons and pictures of the zero and gain calibration dialogs. Plain step
 * dialogs are made by Steps(), and the cradle ones then get a ring picture from WithRing().
 * Screens with boxes to fill in are put together item by item, and where a caller passes a pointer
 * it gets back the numbers of the fields it has to read later. Nothing is measured, converted from
 * typed text or stored here, so running the dialogs in the right order is up to the caller.
 */
#include "calibration/calibration_dialogs.h"

#include <cmath>
#include <cstdio>

#include "calibration/gauge_ring_picture.h"
#include "calibration/zero_arithmetic.h"

namespace qv {

namespace {

constexpr const char* kZeroCaption = "Zero Calibration";
constexpr const char* kGainCaption = "Gain Calibration";
// Carries no step number, because it serves as step 3 of the first cradle dialog and step 5 of the
// second. Each puts its number in front through std::string, since two plain character pointers
// cannot be added.
constexpr const char* kRotatePunch =
    "Press <Take Measurement> and, whilst the measurement is in progress, continuously rotate "
    "the punch sleeve ";
// Shared in the same way by step 4 of the first bodymaker dialog and step 6 of the second, so a
// change of wording reaches both.
constexpr const char* kBodymakerMeasure =
    "Press <Take Measurement> and, whilst the measurement is in progress, continuously rotate "
    "the punch sleeve taking care not to deflect the ram. It may be necessary to hold the Gauge "
    "Ring down to ensure it is sitting squarely";

// The order of the buttons carries meaning: the first becomes the default and the last is what
// closing the dialog counts as. Callers therefore list the button that goes ahead first and the
// one that backs out last.
FixedDialog Steps(int id, const char* caption, std::vector<std::string> texts,
                  std::vector<std::string> buttons = {kTakeMeasurement, "Cancel"}) {
    FixedDialog d;
    d.id = id;
    d.caption = caption;
    d.texts = std::move(texts);
    d.buttons = std::move(buttons);
    d.defaultButton = 0;
    // Two buttons give 1, so closing means "Cancel"; a lone "OK" gives 0 and is both default and
    // close button. An empty list would give −1.
    d.closeButton = static_cast<int>(d.buttons.size()) - 1;
    return d;
}

const char* UnitText(bool metric) {
    return metric ? "µm" : "thou";
}

}  // namespace

std::string ThouOrMicronsText(double thou, bool metric) {
    char text[48];
    if (metric) {
        const double microns = std::trunc(thou * 25.0);
        const double limit = 2e9;
        // Converting a double that does not fit the integer type is undefined, so the value is
        // first held within ±2,000,000,000. That clamp does not cover NaN or infinity as wanted,
        // so both are caught beforehand and show as 0.
        const long long n =
            std::isfinite(microns)
                ? static_cast<long long>(std::fmax(-limit, std::fmin(limit, microns)))
                : 0;
        std::snprintf(text, sizeof text, "%lld µm", n);
    } else {
        // Never "-0.0": a value that shows as nothing shows without a sign.
        std::snprintf(text, sizeof text, "%.1f thou", std::fabs(thou) < 0.05 ? 0.0 : thou);
    }
    return text;
}

// The picture of the ring in a step dialog.
static void WithRing(FixedDialog& d, int orientation, bool rotated) {
    constexpr int kRadius = 50;
    // The size comes from the same radius the drawing uses, and the centre is derived from it, so
    // a change of kRadius carries through all three.
    d.pictureSize = GaugeRingPictureSize(kRadius);
    const Point centre{d.pictureSize.cx / 2, d.pictureSize.cy / 2};
    // The drawing happens after this function has returned, so the callback captures copies;
    // references to the centre or the parameters would dangle.
    d.picture = [=](Dc& dc) {
        DrawGaugeRingPicture(dc, centre, kRadius, orientation, rotated, Rgb(240, 240, 240));
    };
}

// The text names Sensor 1 at the top whatever orientation is passed, so the caller must pass one
// that has it there, or words and picture disagree.
FixedDialog CradleFirstDialog(int calibrationOrientation) {
    FixedDialog d =
        Steps(kCradleFirstDialog, kZeroCaption,
              {"Procedure",
               "1. To maximise accuracy, the gauge ring should first be warmed up to operating "
               "temperature by placing it in the tool-pack for a few minutes",
               "2. Place the Gauge Ring on the Calibration Cradle in this orientation (Sensor 1 "
               "at the top, cable position as shown in diagram):    ",
               std::string("3. ") + kRotatePunch, "Further instructions will follow "});
    WithRing(d, calibrationOrientation, false);
    return d;
}

// Expects the same orientation as the first cradle dialog. The half turn is conveyed by the
// rotated flag alone, so the caller should not turn the value itself.
FixedDialog CradleRotateDialog(int calibrationOrientation) {
    FixedDialog d =
        Steps(kCradleRotateDialog, kZeroCaption,
              {"Procedure continued...",
               "4. Rotate the Gauge Ring 180 degrees about its axis, to this position (Sensor 3 "
               "at the top, cable as shown in diagram):",
               std::string("5. ") + kRotatePunch});
    WithRing(d, calibrationOrientation, true);
    return d;
}

// Has no picture and so needs no orientation; the text asks for the normal one.
FixedDialog BodymakerFirstDialog() {
    return Steps(
        kBodymakerFirstDialog, kZeroCaption,
        {"Procedure to Zero Calibrate",
         "1. Loosen punch sleeve so that it can be freely rotated on the ram spigot\n(Note, "
         "this is not necessary if the variation in reading as the punch is rotated is "
         "minimal)",
         "2. To maximise accuracy, the Gauge Ring should first be warmed up to operating "
         "temperature by placing it in the tool-pack for a few minutes",
         "3. Place the Gauge Ring (normal orientation) in the bodymaker. Bar the ram to "
         "such a position that the punch sleeve is in the Gauge Ring",
         std::string("4. ") + kBodymakerMeasure, "Further instructions will  follow"});
}

// The numbering runs on from step 4 of BodymakerFirstDialog(), so a step added there means
// renumbering here.
FixedDialog BodymakerRotateDialog() {
    return Steps(kBodymakerRotateDialog, kZeroCaption,
                 {"Procedure to Zero Calibrate continued...",
                  "5. Rotate the Gauge Ring 180 degrees about its axis, i.e. so that the sensor "
                  "that was at the top is now at the bottom. (If this is not possible, it may help "
                  "to temporarilly use a different gauge orientation in the setup).",
                  std::string("6. ") + kBodymakerMeasure});
}

// With "OK" as the only button, closing the dialog cannot be told apart from confirming it.
FixedDialog BodymakerCompleteDialog() {
    return Steps(kBodymakerCompleteDialog, kZeroCaption,
                 {"Zero Calibration complete.\n\nIMPORTANT:  RE-TIGHTEN THE PUNCH NOSE\n\nRemember "
                  "to rotate the Gauge Ring back the right way up before making any alignment "
                  "measurements."},
                 {"OK"});
}

// Here the punch must stay still during the measurement, the opposite of the ordinary zero
// procedure, which is why the shared rotating text is not used.
FixedDialog SpecialZeroDialog() {
    return Steps(kSpecialZeroDialog, "Special Zero Calibration",
                 {"Procedure:",
                  "1. Do a normal Zero Calibration first. If necessary, go back and do this before "
                  "proceeding.",
                  "2. Make sure the gauge ring is oriented as indicated by the diagram in \"Set-Up "
                  "Settings\" on the Calibration page.",
                  "3. Mark the punch adjacent to the sensor that will be at the top when the gauge "
                  "is in the bodymaker.",
                  "4. Select <OK>. Do not rotate punch sleeve during measurement.",
                  "5. Calibration will then be complete. Fit the punch back on the ram with the "
                  "mark at the top."},
                 {"OK", "Cancel"});
}

// Holds steps 1 and 2 of one procedure; GainThicknessScreen() continues with 3 to 5 and
// GainNameScreen() with 6 and 7, so their numbers must be kept in line.
FixedDialog GainFirstDialog() {
    return Steps(kGainFirstDialog, kGainCaption,
                 {"The Default Gain Calibrations will be accurate enough in most cases, however, "
                  "this procedure can be used to create more precise Gain Calibrations.",
                  "Gain Calibrations for punch sleeves can be done on the Calibration Cradle or in "
                  "the bodymaker. Gain Calibrations for rams have to be done in the bodymaker",
                  "Procedure",
                  "1. Place some feeler stock between the gauge ring and ONE of the wear-bars "
                  "(rails). The thickness of the feeler stock should be around 4 to 10 thou (0.1 "
                  "to 0.25mm)",
                  "2. With the punch sleeve or ram (as appropriate) in the gauge ring, select "
                  "<Take Measurement>",
                  "Further instructions will follow"});
}

// "No" is the last button and so also the close button, which means that dismissing the question
// leaves the existing file alone.
FixedDialog GainFileExistsDialog() {
    FixedDialog d = Steps(kGainFileExistsDialog, kGainCaption,
                          {"A file with that name already exists.\n\nDo you wish to replace it?"},
                          {"Yes", "No"});
    d.caption = "File Exists";
    d.icon = DialogIcon::Question;
    d.defaultButton = 1;  // replacing a file is never the default
    return d;
}

// Tabs split each row into label, new value and old value. Both sets are expected in thou, and
// ThouOrMicronsText() turns them into the unit shown.
FormScreen CradleFinishScreen(const FixtureValues& now, const FixtureValues& before, bool metric) {
    FormScreen f(kCradleFinishDialog, kZeroCaption);
    f.AddText("Alignment of the Calibration Fixture");
    f.AddText("\tNew Values\tOld Values");
    f.AddText("Vertical\t" + ThouOrMicronsText(now.vertical, metric) + "\t" +
              ThouOrMicronsText(before.vertical, metric));
    f.AddText("Horizontal\t" + ThouOrMicronsText(now.horizontal, metric) + "\t" +
              ThouOrMicronsText(before.horizontal, metric));
    f.AddText("+  values indicate that the punch is high (vertical), or to the right (horizontal)");
    f.AddText("-  values indicate that the punch is low (vertical), or to the left (horizontal)");
    // Only the new values decide between warning and note; the old ones are there for comparison.
    // The arguments go horizontal first, although the rows above show vertical first.
    f.AddText(FixtureTooFarOff(now.horizontal, now.vertical) ? kFixtureWarning : kFixtureNote);
    f.AddText(
        "After selecting FINISH, the Zero Calibration should be confirmed by rotating the gauge "
        "ring back to its normal orientation (as shown in the Set-Up Settings section of the "
        "display) and checking that the reading obtained is Zero (or very close) .");
    f.AddFooterButton("FINISH");
    f.AddFooterButton("CANCEL");
    return f;
}

// Both boxes start at "0" and are labelled in the unit chosen by metric. What is typed stays in
// that unit, so whoever reads it must convert with the same flag.
FormScreen KnownAlignmentScreen(bool metric, KnownAlignmentItems* items) {
    FormScreen f(kKnownAlignmentDialog, kZeroCaption);
    f.AddText("Zero Calibration Procedure");
    f.AddText("1. Measure the static alignment using an alternative method");
    f.AddText(
        "2. Enter the static alignment readings below. The values should represent the "
        "misalignment of the punch sleeve relative to the tooling");
    f.AddText("Units");
    const int v = f.AddField(
        "Vertical Misalignment\n+ value if the punch sleeve is high\n- value if the punch sleeve "
        "is low",
        "0", UnitText(metric));
    const int h = f.AddField(
        "Horizontal Misalignment\n+ value if the punch sleeve is towards the operator side\n- "
        "value if the punch sleeve is towards the trimmer side",
        "0", UnitText(metric));
    f.AddText(
        "3. Place the Gauge Ring in the bodymaker in the same position as the static alignment "
        "was measured in (1) above");
    f.AddText("4. Select <Continue> to calibrate the Quorvane to these values");
    f.AddFooterButton("Continue");
    f.AddFooterButton("Cancel");
    // Filled by position, vertical before horizontal, so the order must match the members of
    // KnownAlignmentItems. A null pointer skips this.
    if (items) *items = {v, h};
    return f;
}

FormScreen AdvancedFunctionsScreen(bool specialAllowed) {
    FormScreen f(kAdvancedFunctionsDialog, "Advanced Calibration functions");
    f.AddButton("GAIN CALIBRATION");
    f.AddText(
        "The Default Gain Calibrations will be accurate enough in most cases, however exact gain "
        "calibrations can be obtained using this function.");
    f.AddText(
        "Different gain calibrations are required for punch sleeve and ram. Different grades of "
        "punch sleeve material may also need different gain calibrations.");
    // The same flag goes to this button and to both texts that explain it, so the three change
    // together.
    f.AddButton("SPECIAL ZERO CALIBRATION", specialAllowed);
    f.AddText(
        "If the reading changes a lot when the punch is rotated, this function can be used to "
        "reduce measurement error. However, it would be better to change the punch for one that "
        "gives little such error.",
        specialAllowed);
    f.AddText(
        "Using this function gives an exact Zero at a particular position of the punch sleeve, "
        "but it is necessary to use the same punch sleeve for making measurements and "
        "calibration.",
        specialAllowed);
    f.AddFooterButton("Cancel");
    // Counted from 0 in the order added, the gain button is 0, the special zero button 1 and
    // "Cancel" 2. A button inserted before "Cancel" would shift this number.
    f.defaultButton = 2;
    return f;
}

// The caller supplies the starting text of the thickness, which must already be in the unit that
// metric selects, because it is shown as given.
FormScreen GainThicknessScreen(bool metric, const std::string& thickness, int* field) {
    FormScreen f(kGainThicknessDialog, kGainCaption);
    f.AddText("Procedure continued...");
    f.AddText("3.   REMOVE THE FEELER STOCK. Take care not to move the Gauge Ring.");
    const int t =
        f.AddField("4.   Enter the thickness of the feeler stock:", thickness, UnitText(metric));
    f.AddText("5.   Select <Take Measurement>");
    f.AddText("Further instructions will follow");
    f.AddFooterButton(kTakeMeasurement);
    f.AddFooterButton("Cancel");
    if (field) *field = t;
    return f;
}

FormScreen GainNameScreen(const std::string& name, const std::string& setupName,
                          GainNameItems* items) {
    FormScreen f(kGainNameDialog, kGainCaption);
    f.AddText("Procedure continued...");
    const int n = f.AddField("6.   Enter a name for this Gain Calibration :", name, {}, 45);
    f.AddText(
        "7.   To load this new Gain Calibration into the currently loaded Set-Up file,\n      "
        "check the appropriate box below:");
    const int s = f.AddField("Currently loaded Set-Up file:", setupName, {}, 0, true);
    f.AddChoice("Use as Gain Calibration for Punch Sleeve");
    f.AddChoice("Use as Gain Calibration for Ram");
    f.AddFooterButton("OK");
    f.AddFooterButton("Cancel");
    // Only the numbers of the two text fields are handed back. The punch sleeve and ram choices
    // are not, so code that finds them by position depends on the order in which they are added
    // above.
    if (items) *items = {n, s};
    return f;
}

// The tick is not acted on here; the caller reads it through the number stored in checkBox, or
// passes null when it has no use for it.
FormScreen CalibrationNoticeScreen(int* checkBox) {
    FormScreen f(kCalibrationNoticeDialog, "ATTENTION");
    f.AddText("Zero Calibration procedure has changed (version 2.10).");
    f.AddText(
        "Calibration is now done with sensor 1 at the top, even when the gauge orientation "
        "selected is with sensor 2 or 4 at the top. This will make calibration safer as it does "
        "not need to be done on the edge of a surface.");
    f.AddText(
        "Always orient the gauge ring as indicated by the diagram in the Set-Up Settings part of "
        "the display. ");
    const int c = f.AddCheck("Don't show this message again");
    f.AddText("(only tick after all users know about this change)");
    f.AddFooterButton("OK");
    if (checkBox) *checkBox = c;
    return f;
}

}  // namespace qv
