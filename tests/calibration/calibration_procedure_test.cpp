/*
 * Drives the zero and gain calibration procedures through whole runs without a window or sensors,
 * and checks the resulting calibration, the files on disk and the dialogs shown. A test queues its
 * dialog answers in ui.replies in the order they will be asked for, starts a procedure, then feeds
 * sensor means through Measure, which hands back how the pass ended. Settings, set-up and
 * calibration are shared with the procedures object, so a test sets them before the start and
 * reads the results from them afterwards. The gain tests go through Run, which makes both
 * measurements.
 */
#include "calibration/calibration_procedure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calibration/calibration_dialogs.h"
#include "calibration/calibration_files.h"
#include "model/setup_codec.h"
#include "model/setup_name_file.h"
#include "platform/files.h"
#include "platform/form_screen.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using Reply = ScriptedUi::Reply;

// Answers a form: fills its fields in order, chooses a radio button, presses a button.
Reply Form(std::vector<std::string> fields, std::string button, int choice = -1) {
    // Copies its arguments, since the reply is called after Form has returned. Fields beyond the
    // given ones keep their preset text, and a choice of -1 leaves the radio buttons as the form
    // set them.
    return std::function<int(ModalScreen&)>([=](ModalScreen& s) {
        auto& f = dynamic_cast<FormScreen&>(s);
        for (std::size_t i = 0; i < fields.size(); ++i)
            f.Field(static_cast<int>(i))->value = fields[i];
        if (choice >= 0) f.Choose(choice);
        return f.ButtonNumber(button);
    });
}

// Members are built in the order declared: root before paths, which is made from it, and
// procedures last, because its context takes in the others.
class ProcedureTest : public ::testing::Test {
  protected:
    ProcedureTest() : paths(root.MakePaths()) {
        fs::create_directories(paths.CalibrationFolder());
        fs::create_directories(paths.SetupFolder());
        calibration.fixtureHorizontal = 0.2;
        calibration.fixtureVertical = -0.1;
        members.workingGain = 0.159f;
    }

    // One measurement: N readings of `m`, then the pass that completes it.
    PassEnd Measure(const SensorMeans& m) {
        // Completion takes one call more than ReadingsNeeded. For 8, the first eight calls return
        // Continue and fill the progress bar, and the ninth returns the outcome.
        const int n = procedures.ReadingsNeeded();
        for (int i = 0; i < n; ++i) EXPECT_EQ(procedures.OnReading(m), PassEnd::Continue);
        EXPECT_EQ(procedures.ProgressPixels(), kProgressWidth);
        return procedures.OnReading(m);
    }
    std::optional<Bytes> File(const char* name) const {
        return ReadWholeFile(paths.CalibrationFolder() / name);
    }
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (const auto& s : ui.shown) ids.push_back(s.id);
        return ids;
    }

    test::TempRoot root;
    Paths paths;
    Settings settings;
    SetupFile setup;
    GaugeCalibration calibration;
    ScriptedUi ui;
    CalibrationMembers members;
    CalibrationProcedures procedures{CalibrationContext{paths, settings, setup, calibration, ui},
                                     members};
};

// Means with D_h = left − right, D_v = top − bottom.
SensorMeans Diff(double dH, double dV) {
    // Top comes first and left second; the other two stay at 2.0. Diff(0.10, -0.05) therefore
    // gives top 1.95 and left 2.10.
    return SensorMeans{2.0 + dV, 2.0 + dH, 2.0, 2.0};
}

TEST_F(ProcedureTest, CradleMeasuresTwiceAndWritesBothFilesOnFinish) {
    setup.WearBarPosition = 2;
    calibration.wearBarCompensation = -1.0605;
    members.calibrationOrientation = 1;
    // Used up in order: StartZero takes the first answer, the end of the first measurement takes
    // the second, and the end of the second measurement takes the form.
    ui.replies = {kTakeMeasurement, kTakeMeasurement, Form({}, "FINISH")};
    ASSERT_TRUE(procedures.StartZero());
    EXPECT_EQ(procedures.ReadingsNeeded(), 128);
    EXPECT_TRUE(procedures.WaitsBeforeMeasuring());
    EXPECT_EQ(Measure(Diff(0.10, -0.05)), PassEnd::Continue);
    EXPECT_EQ(procedures.State().cradleStep, 2);
    EXPECT_TRUE(procedures.State().restartPending);
    EXPECT_FALSE(File("datum.inf"));  // nothing before the end
    EXPECT_EQ(Measure(Diff(0.04, 0.03)), PassEnd::Restart);
    EXPECT_EQ(ShownIds(),
              (std::vector<int>{kCradleFirstDialog, kCradleRotateDialog, kCradleFinishDialog}));

    // g is the float widened to double. Writing 0.159 as a double would be off by about 5.6e-9,
    // enough to break the 1e-9 comparisons below.
    const double g = 0.159f, w = -1.0605;
    // The two measurements average to 0.07 and -0.01. Wear bar position 2 then shifts them by g·w
    // = -0.1686 times 0.5 and 0.866, giving about 0.1543 and -0.1560.
    const double h = 0.07 - g * w * 0.5, v = -0.01 + g * w * 0.866;
    EXPECT_NEAR(calibration.horizontalDatum, h, 1e-9);
    EXPECT_NEAR(calibration.verticalDatum, v, 1e-9);
    // Half the difference between the two measurements, over the gain, is the fixture.
    // Horizontally it is first minus second, 0.10 - 0.04 = 0.06, giving about 0.189; vertically
    // second minus first, 0.03 + 0.05 = 0.08, giving about 0.252.
    EXPECT_NEAR(calibration.fixtureHorizontal, 0.06 / (2 * g), 1e-9);
    EXPECT_NEAR(calibration.fixtureVertical, 0.08 / (2 * g), 1e-9);
    EXPECT_EQ(*File("datum.inf"),
              EncodeDatum(calibration.horizontalDatum, calibration.verticalDatum, 2, 1));
    EXPECT_EQ(*File("compensation.inf"),
              EncodeCompensation({calibration.fixtureHorizontal, calibration.fixtureVertical, w}));
    EXPECT_EQ(calibration.calibratedOrientation, 1);
    EXPECT_FALSE(procedures.Running());
}

TEST_F(ProcedureTest, CancellingAnyCradleStepRestoresTheDatumsAndWritesNothing) {
    struct Case {
        std::vector<Reply> replies;
        bool started;
        int measurements;
    };
    const Case cases[] = {
        {{std::string("Cancel")}, false, 0},
        {{kTakeMeasurement, std::string("Cancel")}, true, 1},
        {{kTakeMeasurement, kTakeMeasurement, Form({}, "CANCEL")}, true, 2},
    };
    for (const Case& c : cases) {
        // Set anew for each case, and not to zero, so that restored datums can be told from
        // cleared ones. The same procedures object serves all three cases, so state left by a
        // cancelled run would disturb the next.
        calibration.horizontalDatum = 0.3;
        calibration.verticalDatum = -0.4;
        const GaugeCalibration before = calibration;
        ui.replies.assign(c.replies.begin(), c.replies.end());
        ASSERT_EQ(procedures.StartZero(), c.started);
        PassEnd end = PassEnd::Continue;
        for (int i = 0; i < c.measurements; ++i) end = Measure(Diff(0.1 * (i + 1), 0.02));
        // A start that was cancelled makes no measurement, so end still holds its initial value
        // and says nothing.
        if (c.measurements > 0) {
            EXPECT_EQ(end, PassEnd::Restart);
        }
        EXPECT_EQ(calibration.horizontalDatum, before.horizontalDatum);
        EXPECT_EQ(calibration.verticalDatum, before.verticalDatum);
        EXPECT_EQ(calibration.fixtureHorizontal, before.fixtureHorizontal);
        EXPECT_FALSE(procedures.Running());
        EXPECT_FALSE(File("datum.inf"));
        EXPECT_FALSE(File("compensation.inf"));
    }
}

TEST_F(ProcedureTest, FinishTextWarnsBeyondFiveThou) {
    for (const bool far : {false, true}) {
        ui.shown.clear();
        std::vector<std::string> finishTexts;
        ui.replies = {kTakeMeasurement, kTakeMeasurement,
                      std::function<int(ModalScreen&)>([&](ModalScreen& s) {
                          for (const auto& item : dynamic_cast<FormScreen&>(s).items)
                              finishTexts.push_back(item.text);
                          return 1;
                      })};
        ASSERT_TRUE(procedures.StartZero());
        // Half the change over g: 2·g·(3.1, 4) apart gives (3.1, 4), 5.06 thou.
        const double g = 0.159f;
        // With 4 vertically, 2.9 gives √(8.41 + 16) = 4.94, just inside the limit, and 3.1 lands
        // just beyond it.
        const double off = far ? 3.1 : 2.9;
        Measure(Diff(0.0, 0.0));
        // The fixture is first minus second horizontally but second minus first vertically, hence
        // the opposite signs for a result of (off, 4).
        Measure(Diff(-2 * g * off, 2 * g * 4.0));
        const char* message = far ? kFixtureWarning : kFixtureNote;
        EXPECT_NE(std::find(finishTexts.begin(), finishTexts.end(), message), finishTexts.end());
    }
}

// ZeroingMethod 1 averages two measurements like the cradle run, but ends with Close instead of
// Restart and writes datum.inf alone.
TEST_F(ProcedureTest, InBodymakerWritesTheDatumsAndCloses) {
    settings.ZeroingMethod = 1;
    ui.replies = {kTakeMeasurement, kTakeMeasurement, std::string("OK")};
    ASSERT_TRUE(procedures.StartZero());
    EXPECT_EQ(Measure(Diff(0.10, -0.05)), PassEnd::Continue);
    EXPECT_EQ(procedures.State().measuring, 2);
    EXPECT_EQ(Measure(Diff(0.04, 0.03)), PassEnd::Close);
    EXPECT_NEAR(calibration.horizontalDatum, 0.07, 1e-9);
    EXPECT_NEAR(calibration.verticalDatum, -0.01, 1e-9);
    EXPECT_EQ(*File("datum.inf"),
              EncodeDatum(calibration.horizontalDatum, calibration.verticalDatum, 0, 0));
    EXPECT_FALSE(File("compensation.inf"));
    EXPECT_EQ(calibration.fixtureHorizontal, 0.2);  // the fixture only served the sums
    EXPECT_EQ(ui.shown.back().id, kBodymakerCompleteDialog);

    // Cancelled at the rotation: nothing written, the screen restarts.
    fs::remove(paths.CalibrationFolder() / "datum.inf");
    // The first run's file was removed above, so finding one afterwards would mean that the
    // cancelled run wrote it.
    ui.replies = {kTakeMeasurement, std::string("Cancel")};
    ASSERT_TRUE(procedures.StartZero());
    EXPECT_EQ(Measure(Diff(0.1, 0.1)), PassEnd::Restart);
    EXPECT_FALSE(File("datum.inf"));
}

TEST_F(ProcedureTest, KnownAlignmentTakesEightReadingsOfTheEnteredValues) {
    settings.ZeroingMethod = 2;
    settings.Units = 0;
    // The text "abc" brings up a message; once that is answered, the form comes back and takes the
    // second pair.
    ui.replies = {Form({"abc", "1"}, "Continue"), std::string("OK"),
                  Form({"100", "-50"}, "Continue")};
    ASSERT_TRUE(procedures.StartZero());
    EXPECT_EQ(ui.shown[1].texts, std::vector<std::string>{"Please enter a number."});
    EXPECT_EQ(procedures.ReadingsNeeded(), 8);
    EXPECT_FALSE(procedures.WaitsBeforeMeasuring());
    const SensorMeans m = Diff(0.2, -0.1);
    EXPECT_EQ(Measure(m), PassEnd::Restart);
    const double g = 0.159f;
    // 100 µm is 100 / 25 = 4 thou and -50 µm is -2 thou. The datums are placed so that this very
    // measurement reads as those values: vertical -0.1 + 4g = 0.536, as its sign is turned, and
    // horizontal 0.2 + 2g = 0.518.
    EXPECT_NEAR(-(m.Dv() - calibration.verticalDatum) / g, 4.0, 1e-9);
    EXPECT_NEAR((m.Dh() - calibration.horizontalDatum) / g, -2.0, 1e-9);
    EXPECT_TRUE(File("datum.inf"));

    ui.replies = {Form({"1", "1"}, "Cancel")};
    EXPECT_FALSE(procedures.StartZero());
}

TEST_F(ProcedureTest, SpecialZeroUsesTheFixtureAndCurrentWearBars) {
    setup.WearBarPosition = 1;
    calibration.wearBarCompensation = 0.5;
    ui.replies = {std::string("OK")};
    ASSERT_TRUE(procedures.StartSpecial());
    EXPECT_EQ(Measure(Diff(0.1, 0.2)), PassEnd::Restart);
    const double g = 0.159f;
    // With a single measurement there is no pair to average, so the stored fixture, 0.2 and -0.1,
    // is taken out instead. Wear bar position 1 adds 0.5 × 0.5769 and 0.5 × 0.7384, giving about
    // 0.0223 and 0.2428.
    EXPECT_NEAR(calibration.horizontalDatum, 0.1 - g * (0.2 + 0.5 * 0.5769), 1e-9);
    EXPECT_NEAR(calibration.verticalDatum, 0.2 + g * (-0.1 + 0.5 * 0.7384), 1e-9);
    EXPECT_EQ(*File("datum.inf"),
              EncodeDatum(calibration.horizontalDatum, calibration.verticalDatum, 1, 0));
    ui.replies = {std::string("Cancel")};
    EXPECT_FALSE(procedures.StartSpecial());
}

TEST_F(ProcedureTest, DatumsThatAreNotNumbersAreNeverWritten) {
    // The gain is a factor in both datums, so a NaN gain makes both NaN. The run still ends with
    // Restart, but it reports a problem and leaves the calibration in memory as it was.
    members.workingGain = std::numeric_limits<float>::quiet_NaN();
    ui.replies = {std::string("OK")};
    ASSERT_TRUE(procedures.StartSpecial());
    EXPECT_EQ(Measure(Diff(0.1, 0.2)), PassEnd::Restart);
    EXPECT_FALSE(File("datum.inf"));
    EXPECT_EQ(ui.shown.back().id, kCalibrationProblemDialog);
    EXPECT_EQ(calibration.horizontalDatum, 0.0);
}

TEST_F(ProcedureTest, AFailedWriteIsTold) {
    // The gauge ring's "folder" is a file: nothing can be written into it.
    SetText(setup.GaugeRingName, "Ring");
    root.Write("Calibration Files/Ring", EncodeGain(0.1f));
    ui.replies = {std::string("OK")};
    ASSERT_TRUE(procedures.StartSpecial());
    EXPECT_EQ(Measure(Diff(0.1, 0.2)), PassEnd::Restart);
    ASSERT_EQ(ui.shown.back().id, kCalibrationProblemDialog);
    // rfind from position 0 can match only at the very start, so this checks the opening sentence
    // and leaves the rest of the text free.
    EXPECT_EQ(ui.shown.back().texts[0].rfind("The Zero Calibration was not saved.", 0), 0u);
    // The file standing in the way must survive the failed write unchanged.
    EXPECT_EQ(*ReadWholeFile(paths.CalibrationFolder() / "Ring"), EncodeGain(0.1f));
}

class GainTest : public ProcedureTest {
  protected:
    GainTest() {
        settings.SetupName = "Line 1";
        setup = DefaultSetup();
    }
    // The first measurement with the feeler stock, the second without.
    PassEnd Run(std::vector<Reply> replies) {
        ui.replies.assign(replies.begin(), replies.end());
        // Continue also comes back when the start itself is refused, so a test that expects
        // Restart fails in that case.
        if (!procedures.StartGain()) return PassEnd::Continue;
        EXPECT_EQ(procedures.ReadingsNeeded(), 8);
        // From here to the second measurement the differences change by 0.6 and 0.8, so √(0.36 +
        // 0.64) = 1.0, and the gain is simply 1 over the thickness in thou.
        const PassEnd first = Measure(Diff(1.0, 2.0));
        // Cancelling at the thickness form ends the run here, and no second measurement may
        // follow.
        if (first != PassEnd::Continue) return first;
        return Measure(Diff(1.6, 2.8));  // magnitude 1.0 V
    }
    std::optional<Bytes> SetupBytes() const {
        return ReadWholeFile(paths.SetupFolder() / "Line 1.stp");
    }
};

TEST_F(GainTest, GainGoesToItsFileTheSetUpAndTheScreen) {
    const PassEnd end =
        Run({kTakeMeasurement, Form({"8.0"}, kTakeMeasurement), Form({"Sleeve A"}, "OK", 0)});
    EXPECT_EQ(end, PassEnd::Restart);
    // 1.0 over 8 thou is 0.125. Exact comparison works because the tiny errors of the double
    // arithmetic vanish in the float.
    EXPECT_EQ(*File("Sleeve A.cal"), EncodeGain(0.125f));
    EXPECT_EQ(members.workingGain, 0.125f);
    EXPECT_EQ(calibration.punchGain, 0.125f);
    EXPECT_EQ(TextOf(setup.PunchCalibrationName), "Sleeve A");
    EXPECT_EQ(*SetupBytes(), EncodeSetup(setup));
    // Named, so that the next start reads this set-up instead of the default.
    EXPECT_EQ(ReadSetupNameFile(paths), std::optional<std::string>("Line 1.stp"));

    // For the ram, in metric units: 1.0 × 25 / 200 µm.
    settings.Units = 0;
    // The radio choice decides where the gain goes besides its own file: 0 sets the punch gain and
    // name, 1 those of the ram.
    Run({kTakeMeasurement, Form({"200"}, kTakeMeasurement), Form({"Ram B"}, "OK", 1)});
    EXPECT_EQ(calibration.ramGain, 0.125f);
    EXPECT_EQ(TextOf(setup.RamCalibrationName), "Ram B");
    EXPECT_EQ(calibration.punchGain, 0.125f);
}

TEST_F(GainTest, ThicknessPresetByUnitsAndRefusedUnlessPositive) {
    std::vector<std::string> presets;
    auto thickness = [&](std::string typed) {
        // typed is copied because the parameter is gone once thickness returns; presets outlives
        // the replies and is shared by reference.
        return std::function<int(ModalScreen&)>([&presets, typed](ModalScreen& s) {
            auto& f = dynamic_cast<FormScreen&>(s);
            presets.push_back(f.Field(0)->value + " " + f.Field(0)->unit);
            f.Field(0)->value = typed;
            return 0;
        });
    };
    Run({kTakeMeasurement, thickness("0"), std::string("OK"), thickness("-3"), std::string("OK"),
         thickness("x"), std::string("OK"), thickness("4"), Form({"G"}, "OK")});
    // A refused entry comes back as it was typed, not as the preset. Only the last one, 4, is
    // accepted, and 1.0 / 4 gives the 0.25 below.
    EXPECT_EQ(presets, (std::vector<std::string>{"8.0 thou", "0 thou", "-3 thou", "x thou"}));
    EXPECT_EQ(*File("G.cal"), EncodeGain(0.25f));
    settings.Units = 0;
    presets.clear();
    Run({kTakeMeasurement, thickness("100"), Form({"H"}, "OK")});
    EXPECT_EQ(presets, std::vector<std::string>{"200.0 µm"});
}

TEST_F(GainTest, CancelsAndNamesSaveNothingUnwanted) {
    // Cancel at the thickness: the screen restarts, nothing is written.
    EXPECT_EQ(Run({kTakeMeasurement, Form({"8"}, "Cancel")}), PassEnd::Restart);
    // A name that cannot be a file name is refused and asked again; Cancel
    // then saves nothing and leaves the working gain.
    EXPECT_EQ(Run({kTakeMeasurement, Form({"8"}, kTakeMeasurement), Form({"a/b"}, "OK"),
                   std::string("OK"), Form({}, "Cancel")}),
              PassEnd::Restart);
    // Neither run above got as far as an accepted name, so this is still the gain set by the
    // fixture's constructor.
    EXPECT_EQ(members.workingGain, 0.159f);
    EXPECT_TRUE(ListFiles(paths.CalibrationFolder(), ".cal").empty());
    EXPECT_FALSE(SetupBytes());

    // An existing name: "No" asks again with the name kept, "Yes" replaces.
    root.Write("Calibration Files/Old.cal", EncodeGain(0.2f));
    std::string nameShown;
    // The name form appears twice. The second time its field is left untouched, so nameShown holds
    // what the procedure itself put there.
    Run({kTakeMeasurement, Form({"8"}, kTakeMeasurement), Form({"Old"}, "OK"), std::string("No"),
         std::function<int(ModalScreen&)>([&](ModalScreen& s) {
             nameShown = dynamic_cast<FormScreen&>(s).Field(0)->value;
             return 0;
         }),
         std::string("Yes")});
    EXPECT_EQ(nameShown, "Old");
    EXPECT_EQ(*File("Old.cal"), EncodeGain(0.125f));
    // Neither choice: only the gain file.
    EXPECT_FALSE(SetupBytes());
    // Without a radio choice the punch gain keeps its old value, while the working gain takes the
    // new one all the same.
    EXPECT_EQ(calibration.punchGain, 0.159f);
    EXPECT_EQ(members.workingGain, 0.125f);
}

}  // namespace
}  // namespace qv
