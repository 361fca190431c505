// The calibration procedures end to end: the Calibration command and its
// screen against the simulated gauge ring on the virtual clock, the dialogs
// answered and the machine handled as their instructions say. Each procedure
// must recover the simulator's hidden truth, so that a static reading
// afterwards shows the tool-pack offset.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "acquisition/live_reading_loop.h"
#include "app/app_state.h"
#include "app/calibration_command.h"
#include "app/hardware_availability.h"
#include "app/startup.h"
#include "calibration/adapt_datums.h"
#include "calibration/calibration_dialogs.h"
#include "calibration/calibration_files.h"
#include "calibration/calibration_screen.h"
#include "hardware/hardware_rig.h"
#include "model/setup_codec.h"
#include "platform/form_screen.h"
#include "platform/recording_dc.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using Reply = ScriptedUi::Reply;

// What the simulated machine hides from the program.
struct Truth {
    const char* name;
    int orientation;  // the set-up's and the ring's in the bodymaker
    int wearBars;     // the set-up's wear-bar position
    double wear;      // the gauge ring's wear-bar compensation, thou
    double fixtureH, fixtureV;
    double datumH, datumV;  // volts, of the sensors
    double noise;           // volts
    // This is the offset a static reading must show in the end. The vertical value is displayed
    // with its sign reversed, so -0.8 reads as 0.8.
    double toolpackH, toolpackV;
};

// The rows cover each orientation from 0 to 3 once and the wear-bar positions 0, 1 and 2. The
// first has no compensation and no sensor datums, so a failure in the others alone points to those
// terms.
const Truth kTruths[] = {
    {"plain", 0, 0, 0.0, 0.5, -0.3, 0.0, 0.0, 0.004, 1.2, -0.8},
    {"offsets", 1, 1, -1.0605, -1.5, 2.0, -0.05, 0.04, 0.004, -0.7, 1.9},
    {"sensor4Top", 2, 2, 0.6, 2.4, -1.1, 0.08, -0.06, 0.006, 2.5, 0.6},
    {"sensor2Top", 3, 0, -0.4242, -0.9, -0.4, 0.1, 0.1, 0.01, -1.6, -2.2},
};

// Answers a form by filling its fields in order, making the choice if one is given, and pressing
// the button with that caption. The arguments are copied because the reply runs later. The cast to
// a reference throws if another kind of dialog comes up, so a script out of step does not pass
// unnoticed.
Reply Form(std::vector<std::string> fields, std::string button, int choice = -1) {
    return std::function<int(ModalScreen&)>([=](ModalScreen& s) {
        auto& f = dynamic_cast<FormScreen&>(s);
        for (std::size_t i = 0; i < fields.size(); ++i)
            f.Field(static_cast<int>(i))->value = fields[i];
        if (choice >= 0) f.Choose(choice);
        return f.ButtonNumber(button);
    });
}

// Four decimals round the typed value by at most 0.00005, far less than the 0.05 allowed when the
// reading is checked.
std::string Text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// Joins a simulated machine, a scripted user and an installation on disk. Run goes through the
// Calibration command, during which Handle moves the machine for each dialog shown and Press works
// the screen's buttons from the message pump. StaticReading then measures with the datums that
// were found.
class Bench {
  public:
    Bench(const Truth& t, int zeroingMethod) : truth(t), state(root.MakePaths(), clock, ui) {
        EXPECT_TRUE(CreateInstallationFolders(state.paths));
        state.settings.ZeroingMethod = zeroingMethod;
        state.settings.CalibrationNoticeSeen = 1;
        state.setup = DefaultSetup();
        state.setup.WearBarPosition = static_cast<std::int16_t>(t.wearBars);
        state.setup.GaugeOrientation = static_cast<std::int16_t>(t.orientation);
        state.calibration.wearBarCompensation = t.wear;

        HardwareConfig c;
        c.state = MachineState::Stopped;
        c.orientation = t.orientation;
        c.fixtureH = t.fixtureH;
        c.fixtureV = t.fixtureV;
        c.datumH = t.datumH;
        c.datumV = t.datumV;
        c.noiseVolts = t.noise;
        c.toolpackH = t.toolpackH;
        c.toolpackV = t.toolpackV;
        // On its wear-bars the ring sits where the compensation says.
        const WearBarShares shares = SharesOf(state.setup.WearBarPosition);
        // For the second row, -1.0605 times the shares of position 1, 0.5769 and 0.7384, puts the
        // ring at about -0.612 across and, with the sign reversed, 0.783 vertically.
        c.ringOffsetH = t.wear * shares.horizontal;
        c.ringOffsetV = -t.wear * shares.vertical;
        UseRig(state.acquisition, std::make_unique<HardwareRig>(c, clock));

        // Both hooks hold a pointer to this object, so a Bench has to stay where it was built.
        ui.onShow = [this](int id) { Handle(id); };
        ui.onPump = [this] { Press(); };
    }

    // Starts from the machine's present configuration, so whatever the change does not mention
    // stays as an earlier step left it.
    void Change(const std::function<void(HardwareConfig&)>& change) {
        BodymakerSimulator& m = state.acquisition.rig->Machine();
        HardwareConfig c = m.Config();
        change(c);
        m.Reconfigure(c);
    }

    // The Calibration command: the first showing of the screen presses
    // `press`, every later one CLOSE; `answers` go to the dialogs in order.
    CalibrationVisit Run(std::function<void(CalibrationScreen&)> press,
                         const std::vector<Reply>& answers, bool reopened = true) {
        press_ = std::move(press);
        // The queue follows the order of events: the screen, the dialogs opened from it, and the
        // screen once more unless the procedure closes it for good.
        ui.replies.push_back(Showing());
        ui.replies.insert(ui.replies.end(), answers.begin(), answers.end());
        if (reopened) ui.replies.push_back(Showing());
        CalibrationVisit visit = RunCalibrationCommand(
            CalibrationContext{state.paths, state.settings, state.setup, state.calibration, ui},
            CalibrationHardware{state.acquisition, clock}, true);
        // An answer left over means that an expected dialog did not come up, which the calibration
        // values alone might not reveal.
        EXPECT_TRUE(ui.replies.empty()) << ui.replies.size() << " answers left";
        return visit;
    }

    // What the static screen shows afterwards with the machine barred over
    // and the ring back in the set-up's orientation: (L − R − hD) / g and
    // −(T − B − vD) / g of the datums adapted to the set-up.
    std::pair<double, double> StaticReading() {
        Change([this](HardwareConfig& c) {
            c.state = MachineState::Stopped;
            c.rotated = 0;
            c.feelerThou = 0.0;
            c.orientation = truth.orientation;
        });
        // The datums are adapted in a copy, so reading the gauge does not alter the calibration
        // that the tests go on to compare.
        GaugeCalibration c = state.calibration;
        AdaptDatums(c, state.setup.WearBarPosition, state.setup.GaugeOrientation);
        const LiveSource source{1, 0, true, truth.orientation, 9.5f};
        StartLiveAcquisition(state.acquisition, source);
        double h = 0.0, v = 0.0;
        // At a gain of 0.159 the noisiest row's 0.01 volts is worth about 0.063, more than the
        // tolerance of 0.05. Averaging brings the noise well below it.
        constexpr int kReadings = 32;
        for (int i = 0; i < kReadings; ++i) {
            const LiveReading r = PlaceReading(TakeLiveReading(state.acquisition, clock, source),
                                               truth.orientation, 9.5f);
            h += (r.L - r.R - c.horizontalDatum) / c.punchGain;
            v += -(r.T - r.B - c.verticalDatum) / c.punchGain;
        }
        return {h / kReadings, v / kReadings};
    }

    void ExpectStaticReadsTheToolpack() {
        const auto [h, v] = StaticReading();
        EXPECT_NEAR(h, truth.toolpackH, 0.05) << truth.name;
        EXPECT_NEAR(v, -truth.toolpackV, 0.05) << truth.name;  // displayed: positive high
    }

    const Truth truth;
    // The state is built from root, clock and ui and goes on using the last two, so they have to
    // be declared before it and outlive it.
    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state;

  private:
    // Stands for showing the screen: it keeps the screen's address for Press and then runs its
    // loop, which lasts until a button or a procedure closes it.
    Reply Showing() {
        return std::function<int(ModalScreen&)>([this](ModalScreen& s) {
            screen_ = &static_cast<CalibrationScreen&>(s);
            return RunCalibrationScreenHeadless(*screen_, dc_);
        });
    }
    void Press() {
        // The pump also runs while a procedure is at work, so nothing is pressed unless the screen
        // is running with its buttons enabled.
        if (!screen_ || !screen_->Running() || !screen_->ButtonsEnabled()) return;
        if (press_) {
            // The action is moved out and cleared before it is called. The procedure it starts may
            // pump messages and enter Press again, and would otherwise be started twice.
            auto press = std::move(press_);
            press_ = nullptr;
            press(*screen_);
        } else {
            screen_->OnClose();
        }
    }
    // The operator does what each instruction asks.
    void Handle(int id) {
        // The ring may sit on the cradle in another orientation than in the bodymaker. The two are
        // kept apart here, and the datums are adapted later.
        const int onCradle = CalibrationOrientation(0, truth.orientation);
        switch (id) {
            case kCradleFirstDialog:
            case kSpecialZeroDialog:
                Change([&](HardwareConfig& c) {
                    c.state = MachineState::Cradle;
                    c.orientation = onCradle;
                    c.rotated = 0;
                });
                break;
            case kCradleRotateDialog:
            case kBodymakerRotateDialog:
                Change([](HardwareConfig& c) { c.rotated = 1; });
                break;
            case kBodymakerFirstDialog:
                Change([&](HardwareConfig& c) {
                    c.state = MachineState::Stopped;
                    c.orientation = truth.orientation;
                    c.rotated = 0;
                });
                break;
            case kGainFirstDialog:
                // The feeler goes in for the first measurement and comes out once its thickness is
                // asked for, so the second is taken without it.
                Change([this](HardwareConfig& c) { c.feelerThou = feelerThou; });
                break;
            case kGainThicknessDialog:
                Change([](HardwareConfig& c) { c.feelerThou = 0.0; });
                break;
            default:
                break;
        }
    }

  public:
    double feelerThou = 0.0;

  private:
    RecordingDc dc_;
    CalibrationScreen* screen_ = nullptr;
    std::function<void(CalibrationScreen&)> press_;
};

// Which procedure this starts depends on the zeroing method given to the Bench: 0 for the cradle,
// 1 for the bodymaker and 2 for a known alignment.
void ZeroCalibrate(CalibrationScreen& s) {
    s.OnZeroCalibrate();
}

TEST(CalibrationE2eTest, CradleRecoversTheFixtureAndZeroesTheGauge) {
    for (const Truth& t : kTruths) {
        Bench b(t, 0);
        b.Run(ZeroCalibrate, {kTakeMeasurement, kTakeMeasurement, Form({}, "FINISH")});
        const GaugeCalibration& c = b.state.calibration;
        EXPECT_NEAR(c.fixtureHorizontal, t.fixtureH, 0.05) << t.name;
        EXPECT_NEAR(c.fixtureVertical, -t.fixtureV, 0.05) << t.name;  // positive: high
        // The datums are stored for the orientation on the cradle, so the static check at the end
        // also depends on their being adapted to the set-up.
        EXPECT_EQ(c.calibratedOrientation, CalibrationOrientation(0, t.orientation)) << t.name;
        const auto datum = ReadWholeFile(b.state.paths.CalibrationFolder() / "datum.inf");
        ASSERT_TRUE(datum) << t.name;
        EXPECT_EQ(*datum, EncodeDatum(c.horizontalDatum, c.verticalDatum, t.wearBars,
                                      c.calibratedOrientation));
        EXPECT_EQ(*ReadWholeFile(b.state.paths.CalibrationFolder() / "compensation.inf"),
                  EncodeCompensation({c.fixtureHorizontal, c.fixtureVertical, t.wear}));
        b.ExpectStaticReadsTheToolpack();
    }
}

TEST(CalibrationE2eTest, SpecialZeroAfterTheCradleKeepsTheGaugeZeroed) {
    const Truth& t = kTruths[1];
    Bench b(t, 0);
    // This run has to come first: it finds the fixture's offsets, and the special zero that
    // follows has no rotating step to find them with.
    b.Run(ZeroCalibrate, {kTakeMeasurement, kTakeMeasurement, Form({}, "FINISH")});
    b.Run([](CalibrationScreen& s) { s.OnAdvancedFunctions(); },
          {Form({}, "SPECIAL ZERO CALIBRATION"), std::string("OK")});
    b.ExpectStaticReadsTheToolpack();
}

TEST(CalibrationE2eTest, InBodymakerZeroesTheGaugeAndClosesTheScreen) {
    for (const Truth& t : kTruths) {
        Bench b(t, 1);
        // The procedure closes the screen itself, so no second showing is queued.
        b.Run(ZeroCalibrate, {kTakeMeasurement, kTakeMeasurement, std::string("OK")}, false);
        EXPECT_EQ(b.ui.shown.back().id, kBodymakerCompleteDialog) << t.name;
        EXPECT_EQ(b.state.calibration.calibratedOrientation, t.orientation) << t.name;
        // No fixture is involved in the bodymaker, so no file with fixture offsets is written.
        EXPECT_FALSE(ReadWholeFile(b.state.paths.CalibrationFolder() / "compensation.inf"));
        b.ExpectStaticReadsTheToolpack();
    }
}

TEST(CalibrationE2eTest, KnownAlignmentMakesTheGaugeReadIt) {
    for (const bool metric : {false, true}) {
        for (const Truth& t : kTruths) {
            Bench b(t, 2);
            b.state.settings.Units = metric ? 0 : 1;
            const double k = metric ? 25.0 : 1.0;
            // The vertical value is typed first and with its sign reversed. The first row gives
            // 0.8000 and 1.2000, or 20.0000 and 30.0000 in metric units, at 25 to the thou.
            b.Run(ZeroCalibrate,
                  {Form({Text(-t.toolpackV * k), Text(t.toolpackH * k)}, "Continue")});
            b.ExpectStaticReadsTheToolpack();
        }
    }
}

TEST(CalibrationE2eTest, GainCalibrationRecoversPunchAndRamGains) {
    struct Case {
        double feeler;
        int loadAs;  // 0 punch sleeve, 1 ram
        double punchGain, ramGain;
        bool metric;
    };
    const Case cases[] = {
        {4.0, 0, 0.159, 0.113, false}, {10.0, 0, 0.171, 0.113, false},
        {6.5, 1, 0.159, 0.105, false}, {8.0, 1, 0.159, 0.121, true},
        {5.0, 0, 0.148, 0.113, true},
    };
    for (const Case& c : cases) {
        Bench b(kTruths[2], 0);
        b.state.settings.Units = c.metric ? 0 : 1;
        b.state.settings.SetupName = "Line 1";
        // The new gains are given to the simulator only; the program still holds its own and has
        // to find these by measuring.
        b.Change([&](HardwareConfig& h) {
            h.punchGain = c.punchGain;
            h.ramGain = c.ramGain;
            if (c.loadAs == 1) h.stoppedAngleDeg = 180.0;  // the ram in the ring
        });
        b.feelerThou = c.feeler;
        // In metric units the thickness is typed at 25 to the thou, so a feeler of 8.0 is entered
        // as 200.0000.
        const double typed = c.metric ? c.feeler * 25.0 : c.feeler;
        const CalibrationVisit visit =
            b.Run([](CalibrationScreen& s) { s.OnAdvancedFunctions(); },
                  {Form({}, "GAIN CALIBRATION"), kTakeMeasurement,
                   Form({Text(typed)}, kTakeMeasurement), Form({"Mine"}, "OK", c.loadAs)});
        // The choice made in the last form decides which of the two gains receives the result, so
        // only that one is compared.
        const double want = c.loadAs == 0 ? c.punchGain : c.ramGain;
        const float got =
            c.loadAs == 0 ? b.state.calibration.punchGain : b.state.calibration.ramGain;
        EXPECT_NEAR(got, want, want * 0.01) << c.feeler;
        EXPECT_EQ(visit.members.workingGain, got);
        EXPECT_EQ(*ReadWholeFile(b.state.paths.CalibrationFolder() / "Mine.cal"), EncodeGain(got));
        // Saving the gain also writes the set-up under its current name, so the file must match
        // the set-up in memory byte for byte.
        EXPECT_EQ(*ReadWholeFile(b.state.paths.SetupFolder() / "Line 1.stp"),
                  EncodeSetup(b.state.setup));
    }
}

}  // namespace
}  // namespace qv
