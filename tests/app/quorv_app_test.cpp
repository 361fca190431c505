/*
 * Runs CQuorvApp::InitInstance() over temporary installations and checks the order of its steps
 * and the state it leaves. RecordingFramework takes the place of the window layer and appends a
 * line per call to events; the site profile callback appends to the same list, so the two
 * interleave in real order. Tests put files under the root, call Start(), then read events,
 * problems, the AppState and the files on disk.
 */
#include "app/quorv_app.h"

#include <gtest/gtest.h>

#include "calibration/calibration_files.h"
#include "model/setup_codec.h"
#include "model/setup_name_file.h"
#include "model/units_file.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// Records the framework's steps, and what the settings held when each came.
class RecordingFramework final : public AppFramework {
  public:
    // Keeps references, so an event's text shows the settings at the moment of the call; both
    // objects must outlive the framework.
    explicit RecordingFramework(std::vector<std::string>& events, const AppState& state)
        : events_(events), state_(state) {}

    void LoadRecentFileList(std::string_view key, int entries) override {
        events_.push_back("recent " + std::string(key) + " " + std::to_string(entries));
    }
    void RegisterDocumentTemplate() override { events_.push_back("template"); }
    bool ProcessCommandLine() override {
        events_.push_back("command line, units " + std::to_string(state_.settings.Units));
        return commandLineOk;
    }
    void ShowMainWindow() override {
        events_.push_back("show, units " + std::to_string(state_.settings.Units) + ", set-up " +
                          state_.settings.SetupName + ", notice " +
                          std::to_string(state_.settings.CalibrationNoticeSeen));
    }

    bool commandLineOk = true;

  private:
    std::vector<std::string>& events_;
    const AppState& state_;
};

class QuorvAppTest : public ::testing::Test {
  protected:
    // Member order matters: root, clock and ui are built before state, and events before
    // framework, which refers to it.
    QuorvAppTest() : state(root.MakePaths(), clock, ui), framework(events, state) {}

    // Builds a new app for the call, but state and events live in the fixture and carry over to a
    // second Start(). The problems are copied out because the app ends with the call.
    bool Start(int siteProfile = 0) {
        CQuorvApp app(state, framework, [this, siteProfile] {
            events.push_back("site profile");
            return siteProfile;
        });
        const bool ok = app.InitInstance();
        problems = app.StartupProblems();
        return ok;
    }
    void PutSetup(const std::string& name, const Bytes& bytes) {
        root.Write("Setup Files/" + name + ".stp", bytes);
        root.Write("setupname.ini", EncodeSetupNameFile(name));
    }
    std::filesystem::path Cal(const std::string& relative) const {
        return state.paths.CalibrationFolder() / relative;
    }

    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state;
    std::vector<std::string> events;
    RecordingFramework framework;
    std::vector<std::string> problems;
};

// Units is 1 at the command line although units.ini holds 0, and 0 when the window is shown: the
// units file is read between the two steps. The name Something gives way to Default, as no
// setupname.ini exists.
TEST_F(QuorvAppTest, StartsInItsOrderOnAnEmptyRoot) {
    Settings units;
    units.Units = 0;
    root.Write("units.ini", EncodeUnits(units));
    root.Write("preferences.ini", {1, 0, 0, 0});
    state.settings.SetupName = "Something";

    ASSERT_TRUE(Start());
    EXPECT_EQ(events, (std::vector<std::string>{
                          "recent Local AppWizard-Generated Applications 4",
                          "template",
                          "command line, units 1",
                          "site profile",
                          "show, units 0, set-up Default, notice 1",
                      }));
    EXPECT_TRUE(problems.empty()) << problems.front();

    for (const auto& folder : {state.paths.SetupFolder(), state.paths.CalibrationFolder(),
                               state.paths.DefaultDataFolder()})
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(ReadWholeFile(state.paths.SetupFolder() / "Default.stp"),
              EncodeSetup(DefaultSetup()));
    EXPECT_EQ(ReadWholeFile(Cal("Default Ram.cal")), EncodeGain(0.113f));
    EXPECT_EQ(ReadWholeFile(Cal("Default Punch.cal")), EncodeGain(0.159f));
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "setupname.ini"));
    EXPECT_EQ(state.setup, DefaultSetup());
    EXPECT_EQ(state.calibration.ramGain, 0.113f);
    EXPECT_EQ(state.calibration.punchGain, 0.159f);
}

// The three events are the recent list, the template and the command line. Start-up ends there, so
// the site profile is not asked for, no window is shown and Default.stp is not written.
TEST_F(QuorvAppTest, CommandLineFailureEndsStartUp) {
    framework.commandLineOk = false;
    EXPECT_FALSE(Start());
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(state.paths.SetupFolder() / "Default.stp"));
}

// The gains come from the folder named after the ring. The punch name is left at its default, yet
// 0.15 is read and not 0.159, so Default Punch.cal is also taken from Ring 4.
TEST_F(QuorvAppTest, LoadsTheNamedSetupAndItsGaugeRing) {
    SetupFile s = DefaultSetup();
    SetText(s.GaugeRingName, "Ring 4");
    SetText(s.RamCalibrationName, "Ram 4");
    s.BodymakerType = 3;
    PutSetup("Line 3", EncodeSetup(s));
    root.Write("Calibration Files/Ring 4/Ram 4.cal", EncodeGain(0.1f));
    root.Write("Calibration Files/Ring 4/Default Punch.cal", EncodeGain(0.15f));

    ASSERT_TRUE(Start());
    EXPECT_EQ(state.settings.SetupName, "Line 3");
    EXPECT_EQ(state.setup.BodymakerType, 3);
    EXPECT_EQ(TextOf(state.setup.GaugeRingName), "Ring 4");
    EXPECT_EQ(state.calibration.ramGain, 0.1f);
    EXPECT_EQ(state.calibration.punchGain, 0.15f);
    EXPECT_FALSE(std::filesystem::exists(state.paths.SetupFolder() / "Default.stp"));
}

// The fallback changes the loaded copy: the ring name is emptied, the ram name returns to Default
// Ram and the gain to 0.113. None of this is listed among the problems.
TEST_F(QuorvAppTest, MissingGaugeRingFolderOrGainFileFallsBackQuietly) {
    SetupFile s = DefaultSetup();
    SetText(s.GaugeRingName, "Scrapped Ring");
    SetText(s.RamCalibrationName, "Old Ram");
    PutSetup("Line 5", EncodeSetup(s));

    ASSERT_TRUE(Start());
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(state.settings.SetupName, "Line 5");
    EXPECT_EQ(TextOf(state.setup.GaugeRingName), "");
    EXPECT_EQ(TextOf(state.setup.RamCalibrationName), "Default Ram");
    EXPECT_EQ(state.calibration.ramGain, 0.113f);
    EXPECT_TRUE(std::filesystem::exists(Cal("Default Ram.cal")));
    EXPECT_TRUE(std::filesystem::exists(Cal("Default Punch.cal")));
    // The set-up file keeps naming what it named.
    EXPECT_EQ(ReadWholeFile(state.paths.SetupFolder() / "Line 5.stp"), EncodeSetup(s));
}

// A file of 44 bytes is accepted. Its bytes are all zero, so the 1 in WearBarPosition and
// GaugeOrientation is filled in by loading, and the site profile is the 3 passed to Start().
TEST_F(QuorvAppTest, OldestSetupTakesTheSiteProfileGivenAtStartUp) {
    Bytes oldest(44, 0);
    PutSetup("Old", oldest);
    ASSERT_TRUE(Start(3));
    EXPECT_EQ(state.settings.SiteProfile, 3);
    EXPECT_EQ(state.settings.SetupName, "Old");
    EXPECT_EQ(state.setup.WearBarPosition, 1);
    EXPECT_EQ(state.setup.GaugeOrientation, 1);
    EXPECT_EQ(ReadWholeFile(Cal("Default Ram.cal")), EncodeGain(0.113f));
}

TEST_F(QuorvAppTest, RefusedOrUnsafeSetupGivesTheDefaultSetup) {
    // 100 bytes are refused although 44 are accepted, so being longer than the oldest file is not
    // enough. The refusal is reported once, and start-up still succeeds.
    PutSetup("Broken", Bytes(100, 0));
    ASSERT_TRUE(Start());
    EXPECT_EQ(state.settings.SetupName, "Default");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("shorter"), std::string::npos) << problems[0];

    // With ../ in it the name would lead outside the set-up folder, so start-up falls back to
    // Default again.
    root.Write("setupname.ini", EncodeSetupNameFile("../units"));
    events.clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(state.settings.SetupName, "Default");
}

}  // namespace
}  // namespace qv
