/*
 * Runs the set-up screen without a window: its dialogs are answered from a queue of scripted
 * replies, and its files lie under a temporary root. The screen works on its own copy of the
 * set-up, and EditSetup hands the result to the caller's set-up and settings when OK succeeds.
 * Some tests build a screen and call its methods directly; others go through Edit and see the
 * whole command. Replies are used up in the order queued, so a list must match the dialogs that
 * come up. The record of shown dialogs grows until a test clears it.
 */
#include "app/setup_screen.h"

#include <gtest/gtest.h>

#include "app/markers_screen.h"
#include "calibration/calibration_files.h"
#include "calibration/setup_store.h"
#include "model/setup_codec.h"
#include "model/setup_name_file.h"
#include "platform/binio.h"
#include "platform/form_screen.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using Work = std::function<int(ModalScreen&)>;

// Types a name into the "Save Set-Up File" box and presses OK.
Work SaveAs(const std::string& name) {
    // The name is copied into the reply, because the reply runs when the box is shown, after
    // SaveAs has returned.
    return [name](ModalScreen& s) {
        auto& form = static_cast<FormScreen&>(s);
        EXPECT_EQ(form.DialogId(), kSaveSetupDialogId);
        form.items.at(0).value = name;
        return kIdOk;
    };
}

// Each test starts from a fresh installation holding the default set-up and its two gain files,
// with the same set-up already current in memory. The file that remembers the set-up's name is not
// there yet, which the cancel test relies on.
class SetupScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(paths.SetupFolder());
        std::filesystem::create_directories(paths.CalibrationFolder());
        CreateDefaultSetup(paths, setup, settings, calibration);
    }
    // The callback takes the place of the procedure behind Reset. It counts its calls and, when
    // told to succeed, stores a width of 200 and 8.8 volts, values a test can tell from the
    // defaults. DeriveZones has to come after the new width, since the ends of the zone are worked
    // out from it.
    SetupScreenServices Services() {
        return {paths, 0, ui, [this](int position, SetupFile& edited) {
                    ++resets;
                    if (!resetSucceeds) return false;
                    GaugePosition& p = edited.Positions[static_cast<std::size_t>(position)];
                    p.ZoneWidth = 200;
                    DeriveZones(p);
                    edited.InRangeVolts = 8.8f;
                    return true;
                }};
    }
    SetupScreen Screen() { return SetupScreen(setup, settings.SetupName, Services()); }
    // A missing file and one that cannot be decoded both give no value, so comparing the result
    // with an expected set-up fails in either case.
    std::optional<SetupFile> OnDisk(const std::string& name) const {
        const auto bytes = ReadWholeFile(paths.SetupFolder() / (name + ".stp"));
        if (!bytes) return std::nullopt;
        SetupFile s;
        if (!DecodeSetup(*bytes, 0, s)) return std::nullopt;
        return s;
    }
    // Runs the Set-Up command with `work` done on the screen, then OK.
    bool Edit(std::function<void(SetupScreen&)> work) {
        // The set-up screen is shown before the dialogs it opens, so its reply goes in front of
        // the answers the test has already queued.
        ui.replies.push_front(Work([work](ModalScreen& s) {
            work(static_cast<SetupScreen&>(s));
            return kIdOk;
        }));
        return EditSetup({settings, setup, calibration}, Services());
    }

    // Members are initialised in the order declared, so root has to stay ahead of paths, which is
    // made from it.
    test::TempRoot root;
    Paths paths = root.MakePaths();
    ScriptedUi ui;
    Settings settings;
    SetupFile setup;
    GaugeCalibration calibration;
    int resets = 0;
    bool resetSucceeds = true;
};

TEST_F(SetupScreenTest, OpensOnACopyWithTheListsFilled) {
    // Both files are written before the screen is built, because the constructor fills the lists
    // that are compared below.
    root.Write("Setup Files/Line 4.stp", EncodeSetup(DefaultSetup()));
    root.Write("Calibration Files/Ring 7/datum.inf", EncodeDatum(0, 0, 0, 0));
    SetupScreen s = Screen();
    EXPECT_EQ(s.fileName, "Default.stp");
    EXPECT_EQ(s.setupFiles, (std::vector<std::string>{"Default", "Line 4"}));
    EXPECT_EQ(s.gaugeRings, (std::vector<std::string>{"Ring 7", kNewGaugeRingEntry}));
    EXPECT_EQ(s.ramGains, (std::vector<std::string>{"Default Punch", "Default Ram"}));
    EXPECT_FALSE(s.changed);
    // The lower angle is padded to four characters: 70 shows after two spaces, and 7 would show
    // after three.
    EXPECT_EQ(s.ZoneText(0), "  70  to  290");
    EXPECT_EQ(s.BoxText(1035), "164");
    EXPECT_EQ(s.BoxText(1116), "1st IRON");
    // Auto capture: the windows are disabled, the position's own controls not.
    EXPECT_TRUE(s.Enabling(0).controls);
    EXPECT_FALSE(s.Enabling(0).windows);
    EXPECT_FALSE(s.CompensationEnabled());
}

TEST_F(SetupScreenTest, OffsetTextMovesTheZoneText) {
    SetupScreen s = Screen();
    struct Case {
        const char* text;
        const char* zone;
    };
    // Position 2 has a zone width of 146.
    const Case cases[] = {{"12", " 119  to  265"},  {"-100", "   7  to  153"},
                          {"100", " 207  to  353"}, {"101", " 107  to  253"},
                          {"-", " 107  to  253"},   {"1x", " 107  to  253"},
                          {"", " 107  to  253"},    {"+5", " 107  to  253"}};
    // The zone is centred on 180 plus the offset. An offset of 12 gives 192, and half the width,
    // 73, on either side gives 119 to 265. Text outside -100 to 100 or not a plain integer, a
    // leading plus included, shows the zone for offset 0, 107 to 253.
    for (const Case& c : cases) {
        s.TypeBox(1044, c.text);
        EXPECT_EQ(s.ZoneText(1), c.zone) << c.text;
    }
    EXPECT_TRUE(s.changed);
}

TEST_F(SetupScreenTest, VerticalBodymakerRemembersTheButtonsForTheNextType) {
    SetupScreen s = Screen();
    s.ChooseBodymakerType(kRagsdaleToolpack);
    s.TypeBox(1119, "1.5");
    s.ChooseOrientation(2);
    s.ChooseWearBars(1);
    s.ChooseBodymakerType(kVerticalBodymaker);
    EXPECT_EQ(s.orientationChecked, -1);
    EXPECT_EQ(s.wearBarsChecked, -1);
    EXPECT_FALSE(s.PicturesEnabled());
    EXPECT_FALSE(s.CompensationEnabled());
    // The factor typed above is put back to 1 as soon as a type without compensation is chosen, so
    // the box does not show a number that will not be used.
    EXPECT_EQ(s.BoxText(1119), "1");
    s.ChooseOrientation(3);  // disabled buttons cannot be checked
    EXPECT_EQ(s.orientationChecked, -1);
    // OK stores a vertical bodymaker with orientation 1 and wear-bars 0.
    EXPECT_EQ(s.Result().GaugeOrientation, 1);
    EXPECT_EQ(s.Result().WearBarPosition, 0);

    // The hidden buttons come back as 2 and 1, the choices made before the vertical type, and not
    // as the 1 and 0 that Result gave for it.
    s.ChooseBodymakerType(kRagsdaleToolpack);
    EXPECT_EQ(s.orientationChecked, 2);
    EXPECT_EQ(s.wearBarsChecked, 1);
    EXPECT_TRUE(s.CompensationEnabled());
    s.ChooseBodymakerType(kCmbOrStandun);
    EXPECT_EQ(s.orientationChecked, 2);
    EXPECT_FALSE(s.CompensationEnabled());
    EXPECT_EQ(s.Result().GaugeOrientation, 2);
    EXPECT_EQ(s.Result().WearBarPosition, 1);
    EXPECT_EQ(s.Result().CompensationFactor, 1.0f);
}

TEST_F(SetupScreenTest, AVerticalSetupOpensWithNoButtonCheckedAndItsValuesRemembered) {
    setup.BodymakerType = kVerticalBodymaker;
    setup.GaugeOrientation = 1;
    SetupScreen s = Screen();
    EXPECT_EQ(s.orientationChecked, -1);
    s.ChooseBodymakerType(kRagsdaleLetterbox);
    EXPECT_EQ(s.orientationChecked, 1);
    EXPECT_EQ(s.wearBarsChecked, 0);
}

// Three switches work together here. A position's controls need the position enabled, its windows
// need manual capture as well, and switching doming off takes away the doming part while the other
// windows stay enabled.
TEST_F(SetupScreenTest, EnablingFollowsCaptureModePositionAndDoming) {
    SetupScreen s = Screen();
    s.ChooseAutoTrigger(false);
    EXPECT_TRUE(s.Enabling(0).windows);
    EXPECT_TRUE(s.Enabling(0).doming);
    s.SetDomingEnabled(0, false);
    EXPECT_TRUE(s.Enabling(0).windows);
    EXPECT_FALSE(s.Enabling(0).doming);
    s.SetPositionEnabled(1, false);
    EXPECT_FALSE(s.Enabling(1).controls);
    EXPECT_FALSE(s.Enabling(1).windows);
    s.ChooseAutoTrigger(true);
    EXPECT_FALSE(s.Enabling(0).windows);
}

TEST_F(SetupScreenTest, NothingChangedWritesNoSetupFileButTheName) {
    const auto before = ReadWholeFile(paths.SetupFolder() / "Default.stp");
    // With the file deleted first, a needless save would show itself by bringing Default.stp back.
    // The name file is written all the same, and no name is asked for.
    std::filesystem::remove(paths.SetupFolder() / "Default.stp");
    ASSERT_TRUE(Edit([](SetupScreen&) {}));
    EXPECT_FALSE(std::filesystem::exists(paths.SetupFolder() / "Default.stp"));
    EXPECT_EQ(ReadSetupNameFile(paths), "Default.stp");
    EXPECT_EQ(ui.Last(kSaveSetupDialogId), nullptr);
}

TEST_F(SetupScreenTest, OkSavesEveryGroupOfControlsUnderTheNameGiven) {
    ui.replies = {SaveAs("Line 9")};
    ASSERT_TRUE(Edit([](SetupScreen& s) {
        s.ChooseBodymakerType(kRagsdaleLetterbox);
        s.ChooseOrientation(3);
        s.ChooseWearBars(2);
        // The window boxes are enabled only in manual capture, so this choice comes before their
        // text is typed.
        s.ChooseAutoTrigger(false);
        s.SetMakingCans(true);
        s.SetDomeMeasurementDisabled(true);
        s.TypeBox(1035, "150");
        s.TypeBox(1036, "200");
        s.TypeBox(1119, "1.25");
        s.TypeBox(1117, "DIE END");
        s.TypeBox(1044, "-10");
        // Windows in any order are taken.
        for (const auto& [control, text] : std::vector<std::pair<int, std::string>>{{1046, "300"},
                                                                                    {1048, "120"},
                                                                                    {1051, "0"},
                                                                                    {1053, "360"},
                                                                                    {1055, "250"},
                                                                                    {1057, "240"}})
            s.TypeBox(control, text);
        s.SetPositionEnabled(0, false);
    }));
    const auto saved = OnDisk("Line 9");
    ASSERT_TRUE(saved);
    // The file is decoded again and compared as a whole, so a field that was stored in memory but
    // lost on the way to disk would show here.
    EXPECT_EQ(*saved, setup);
    EXPECT_EQ(settings.SetupName, "Line 9");
    EXPECT_EQ(ReadSetupNameFile(paths), "Line 9.stp");
    EXPECT_EQ(setup.BodymakerType, kRagsdaleLetterbox);
    EXPECT_EQ(setup.GaugeOrientation, 3);
    EXPECT_EQ(setup.WearBarPosition, 2);
    EXPECT_EQ(setup.AutoTrigger, 0);
    EXPECT_EQ(setup.MakingCans, 1);
    EXPECT_EQ(setup.DomeMeasurementDisabled, 1);
    EXPECT_EQ(setup.BeforeDomerAngle, 150);
    EXPECT_EQ(setup.InDomerAngle, 200);
    EXPECT_EQ(setup.CompensationFactor, 1.25f);
    const GaugePosition& p = setup.Positions[1];
    EXPECT_EQ(TextOf(p.Name), "DIE END");
    EXPECT_EQ(p.ZoneOffset, -10);
    // Offset -10 moves the centre to 170, and half of the width of 146 on either side gives 97 to
    // 243.
    EXPECT_EQ(p.ZoneFrom, 97);
    EXPECT_EQ(p.ZoneTo, 243);
    EXPECT_EQ(p.ZoneWidth, 146);
    // A start above its end is stored as typed: 300 and 120 are neither swapped nor refused.
    EXPECT_EQ(p.ForwardStart, 300);
    EXPECT_EQ(p.ForwardEnd, 120);
    EXPECT_EQ(p.DomingEnd, 360);
    EXPECT_EQ(p.ReturnEnd, 240);
    EXPECT_EQ(setup.Positions[0].Enabled, 0);
    // The default set-up file is left as it was.
    EXPECT_EQ(OnDisk("Default"), DefaultSetup());
}

TEST_F(SetupScreenTest, PositionNamesShowAsUtf8AndKeepTheirBytesUntilEdited) {
    SetText(setup.Positions[0].Name, "IRON 1\xB0");  // Windows-1252
    ui.replies = {SaveAs("Line 9")};
    ASSERT_TRUE(Edit([](SetupScreen& s) {
        EXPECT_EQ(s.BoxText(1116), "IRON 1\u00B0");
        // Twenty characters, one byte each in the code page.
        s.TypeBox(1117, "DIE END 20\u00B0 AND XYZW");
    }));
    // The untouched name keeps its original byte. The typed name is 21 bytes long in UTF-8 but 20
    // in the code page, so the limit of 20 has to be applied to characters and not to the UTF-8
    // bytes.
    EXPECT_EQ(TextOf(setup.Positions[0].Name), "IRON 1\xB0");
    EXPECT_EQ(TextOf(setup.Positions[1].Name), "DIE END 20\xB0 AND XYZW");
}

TEST_F(SetupScreenTest, ValuesOutOfRangeKeepTheScreenOpen) {
    struct Case {
        int control;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {1035, "99", "Please enter an integer between 100 and 300."},
        {1036, "301", "Please enter an integer between 100 and 300."},
        {1027, "-101", "Please enter an integer between -100 and 100."},
        {1116, "A NAME OF TWENTY-ONE!", "Please enter no more than 20 characters."},
        {1028, "361", "Please enter an integer between 0 and 360."},
        {1034, "x", "Please enter an integer."},
    };
    for (const Case& c : cases) {
        // A new screen for each case keeps one refused value from causing the next refusal. Manual
        // capture is chosen so that the window boxes 1028 and 1034 are enabled, and the record is
        // cleared so that its first entry belongs to this case.
        SetupScreen s = Screen();
        s.ChooseAutoTrigger(false);
        s.TypeBox(c.control, c.text);
        ui.shown.clear();
        EXPECT_FALSE(s.OnOK()) << c.control;
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown[0].texts.at(0), c.message);
    }
    // The compensation factor is checked where it is enabled.
    SetupScreen s = Screen();
    // Of the bodymaker types tried in these tests, this is the one that enables the compensation
    // box, so 2.1 is refused here and the range of 1 to 2 is named.
    s.ChooseBodymakerType(kRagsdaleToolpack);
    s.TypeBox(1119, "2.1");
    EXPECT_FALSE(s.OnOK());
    EXPECT_EQ(ui.shown.back().texts.at(0), "Please enter a number between 1 and 2.");
}

TEST_F(SetupScreenTest, AnExistingNameAsksAndNoShowsTheNameBoxAgain) {
    root.Write("Setup Files/Line 4.stp", EncodeSetup(DefaultSetup()));
    ui.replies = {SaveAs("Line 4"), std::string("No"), SaveAs("Line 5")};
    ASSERT_TRUE(Edit([](SetupScreen& s) { s.SetMakingCans(true); }));
    // Entry 0 is the set-up screen itself, so the dialogs it opens are counted from 1.
    EXPECT_EQ(ui.shown[1].id, kSaveSetupDialogId);
    EXPECT_EQ(ui.shown[2].id, kSetupExistsDialogId);
    EXPECT_EQ(ui.shown[2].texts.at(0),
              "A file with that name already exists.\n\nDo you wish to replace it?");
    EXPECT_EQ(ui.shown[3].id, kSaveSetupDialogId);
    EXPECT_EQ(settings.SetupName, "Line 5");
    EXPECT_EQ(OnDisk("Line 4"), DefaultSetup());

    ui.replies = {SaveAs("Line 4"), std::string("Yes")};
    ASSERT_TRUE(Edit([](SetupScreen& s) { s.SetMakingCans(false); }));
    EXPECT_EQ(settings.SetupName, "Line 4");
    EXPECT_EQ(OnDisk("Line 4")->MakingCans, 0);
}

TEST_F(SetupScreenTest, TypedNamesAreCheckedAndCancelReturnsToTheScreen) {
    SetupScreen s = Screen();
    s.SetMakingCans(true);
    // OnOK is called directly here, so the first entry shown is the name box. The 0 answers the
    // message about the refused name, and the cancel answers the name box when it comes up a
    // second time.
    ui.replies = {SaveAs("../escape"), 0, kIdCancel};
    EXPECT_FALSE(s.OnOK());
    EXPECT_EQ(ui.shown[1].caption, "Save Set-Up File");
    EXPECT_EQ(ui.shown[2].id, kSaveSetupDialogId);  // asked again
    // The set-up folder lies directly under the root, so this is where the typed name would have
    // put the file.
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "escape.stp"));
    EXPECT_EQ(s.fileName, "Default.stp");
}

TEST_F(SetupScreenTest, CancelChangesNothing) {
    const SetupFile before = setup;
    ui.replies = {Work([](ModalScreen& s) {
        static_cast<SetupScreen&>(s).SetMakingCans(true);
        return kIdCancel;
    })};
    EXPECT_FALSE(EditSetup({settings, setup, calibration}, Services()));
    EXPECT_EQ(setup, before);
    // The fixture leaves the name file unwritten, so its absence shows that the cancelled command
    // did not record a name either.
    EXPECT_FALSE(ReadSetupNameFile(paths));
}

TEST_F(SetupScreenTest, AMissingGainFileIsToldAndKeepsTheScreenOpen) {
    SetupScreen s = Screen();
    // The file is removed only once the screen is open, because opening a screen makes missing
    // default gain files, as the gauge ring test below shows.
    std::filesystem::remove(paths.CalibrationFolder() / "Default Ram.cal");
    EXPECT_FALSE(s.OnOK());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_NE(ui.shown.back().texts.at(0).find("Default Ram.cal"), std::string::npos);
}

TEST_F(SetupScreenTest, AFailedSetupWriteIsToldAndKeepsTheScreenOpen) {
    SetupScreen s = Screen();
    s.SetMakingCans(true);
    // A folder where the file should go: nothing can replace it.
    root.Write("Setup Files/Line 9.stp/keep", Bytes{1});
    ui.replies = {SaveAs("Line 9"), std::string("Yes")};
    EXPECT_FALSE(s.OnOK());
    EXPECT_EQ(ui.shown.back().caption, "Save Set-Up File");
    // The screen goes on showing the old name, since the new one is taken over only after its file
    // has been written.
    EXPECT_EQ(s.fileName, "Default.stp");
    EXPECT_TRUE(std::filesystem::exists(paths.SetupFolder() / "Line 9.stp" / "keep"));
}

TEST_F(SetupScreenTest, GainBoxesFollowTheGaugeRingAndMakeTheDefaultFiles) {
    root.Write("Calibration Files/Ring 7/Ram 7.cal", EncodeGain(0.12f));
    SetText(setup.GaugeRingName, "ring 7");  // matched without regard to case
    SetText(setup.RamCalibrationName, "RAM 7");
    SetupScreen s = Screen();
    // The folder has no "Default Ram.cal": opening the screen makes one.
    const auto ring = paths.CalibrationFolder() / "Ring 7";
    EXPECT_EQ(ReadWholeFile(ring / "Default Ram.cal"), EncodeGain(0.113f));
    EXPECT_EQ(ReadWholeFile(ring / "Default Punch.cal"), EncodeGain(0.159f));
    EXPECT_EQ(s.ramGains, (std::vector<std::string>{"Default Ram", "Ram 7"}));
    // The name takes the spelling of the file on disk, RAM 7 becoming Ram 7. That correction does
    // not count as a change, so it alone would not make OK ask for a file name.
    EXPECT_EQ(TextOf(s.edited.RamCalibrationName), "Ram 7");
    EXPECT_FALSE(s.changed);

    // A gauge ring whose folder is gone falls back to the calibration root.
    s.ChooseGaugeRing("Scrapped");
    // An empty ring name means the calibration folder itself. There is no Ram 7 there, so the gain
    // selection falls back to the default as well.
    EXPECT_EQ(TextOf(s.edited.GaugeRingName), "");
    EXPECT_EQ(TextOf(s.edited.RamCalibrationName), "Default Ram");
    EXPECT_TRUE(s.changed);
}

TEST_F(SetupScreenTest, NewGaugeRingIsMadeWithTheScreensButtonsOrTold) {
    SetupScreen s = Screen();
    s.ChooseOrientation(2);
    s.ChooseWearBars(1);
    const auto naming = [](std::string name) {
        return Work([name](ModalScreen& m) {
            auto& form = static_cast<FormScreen&>(m);
            EXPECT_EQ(form.DialogId(), kNewGaugeRingDialogId);
            form.items.at(0).value = name;
            return kIdOk;
        });
    };
    ui.replies = {naming("211")};
    s.ChooseGaugeRing(kNewGaugeRingEntry);
    const auto ring = paths.CalibrationFolder() / "211";
    const auto datum = DecodeDatum(*ReadWholeFile(ring / "datum.inf"));
    ASSERT_TRUE(datum);
    // The new datum file takes 1 and 2 from the buttons checked on the screen; the set-up in
    // memory has not been given them yet.
    EXPECT_EQ(datum->calibratedWearBars, 1);
    EXPECT_EQ(datum->calibratedOrientation, 2);
    EXPECT_TRUE(std::filesystem::exists(ring / "compensation.inf"));
    EXPECT_EQ(TextOf(s.edited.GaugeRingName), "211");
    EXPECT_EQ(s.gaugeRings, (std::vector<std::string>{"211", kNewGaugeRingEntry}));
    EXPECT_TRUE(std::filesystem::exists(ring / "Default Ram.cal"));

    ui.replies = {naming("211")};  // exists already
    // Asking for the same name again must not touch the existing folder: the user is told that the
    // ring was not created.
    s.ChooseGaugeRing(kNewGaugeRingEntry);
    EXPECT_EQ(ui.shown.back().id, kGaugeRingNotCreatedDialogId);

    ui.replies = {naming("a/b"), 0};
    s.ChooseGaugeRing(kNewGaugeRingEntry);
    EXPECT_EQ(ui.shown.back().caption, "New Gauge Ring");
    // Taken as a path, the name would have made a folder a with b inside it, so the outer folder
    // is the one to look for.
    EXPECT_FALSE(std::filesystem::exists(paths.CalibrationFolder() / "a"));
}

TEST_F(SetupScreenTest, ResetTakesTheValuesFirstAndStoresTheZone) {
    SetupScreen s = Screen();
    // Reset first takes the boxes as OK does, and 50 lies below the lowest angle allowed, 100, so
    // the callback is not reached.
    s.TypeBox(1035, "50");
    s.Reset(0);
    EXPECT_EQ(resets, 0);  // the refused domer angle stops it
    s.TypeBox(1035, "170");
    // The offset typed just before the reset has to count: the centre moves to 190, and the
    // callback's width of 200 then gives 90 to 290.
    s.TypeBox(1027, "10");
    s.Reset(0);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(s.ZoneText(0), "  90  to  290");
    EXPECT_EQ(s.edited.InRangeVolts, 8.8f);
    EXPECT_EQ(s.Result().Positions[0].ZoneWidth, 200);

    SetupScreen failed = Screen();
    resetSucceeds = false;
    // A reset that fails must leave the screen unmarked, or OK would go on to ask for a file name
    // with nothing new to save.
    failed.Reset(1);
    EXPECT_FALSE(failed.changed);
}

TEST_F(SetupScreenTest, MarkersAndAdvancedComeBackOnlyWhenChanged) {
    SetupScreen s = Screen();
    ui.replies = {Work([](ModalScreen& m) {
        static_cast<MarkersScreen&>(m).list.push_back({120, "Dome"});
        return kIdCancel;
    })};
    s.EditMarkers();
    EXPECT_EQ(s.edited.MarkerCount, 0);
    ui.replies = {Work([](ModalScreen& m) {
        auto& markers = static_cast<MarkersScreen&>(m);
        InsertMarker(markers.list, {120, "Dome"});
        // The list is altered here directly and not through the screen's own controls, so the flag
        // has to be set by hand.
        markers.changed = true;
        return kIdOk;
    })};
    s.EditMarkers();
    EXPECT_EQ(s.edited.MarkerCount, 1);
    EXPECT_TRUE(s.changed);

    SetupScreen a = Screen();
    ui.replies = {Work([](ModalScreen& m) {
        auto& form = static_cast<FormScreen&>(m);
        EXPECT_EQ(form.caption, "Advanced Data Capture Settings");
        EXPECT_TRUE(form.items.at(1).enabled);  // Doming Override only in Auto
        form.items.at(0).checked = true;
        return kIdOk;
    })};
    a.Advanced();
    EXPECT_EQ(a.edited.SpecialDataCapture, 1);
    EXPECT_TRUE(a.changed);
    // The second item depends on the capture mode at the time the form is opened, so the form is
    // opened again after the switch to manual.
    a.ChooseAutoTrigger(false);
    ui.replies = {Work([](ModalScreen& m) {
        EXPECT_FALSE(static_cast<FormScreen&>(m).items.at(1).enabled);
        return kIdOk;
    })};
    a.Advanced();
}

TEST_F(SetupScreenTest, ChoosingAnotherSetupFileLoadsItUnchanged) {
    SetupFile other = DefaultSetup();
    other.BodymakerType = kVerticalBodymaker;
    other.BeforeDomerAngle = 170;
    root.Write("Setup Files/Line 4.stp", EncodeSetup(other));
    SetupScreen s = Screen();
    // This edit is not saved. Choosing another file clears the changed mark it had set.
    s.SetMakingCans(true);
    s.ChooseSetupFile("Line 4");
    EXPECT_FALSE(s.changed);
    EXPECT_EQ(s.fileName, "Line 4.stp");
    EXPECT_EQ(s.BoxText(1035), "170");
    EXPECT_EQ(s.orientationChecked, -1);
    EXPECT_EQ(setup, DefaultSetup());  // not current until OK
}

TEST_F(SetupScreenTest, AStartWithoutSetupNameKeepsAHandCalibratedDefaultGain) {
    // This replaces the file made by the fixture. The value 0.1234 differs from the default 0.113,
    // so an overwritten calibration would be noticed.
    root.Write("Calibration Files/Default Ram.cal", EncodeGain(0.1234f));
    std::filesystem::remove(paths.CalibrationFolder() / "Default Punch.cal");
    ASSERT_TRUE(CreateDefaultSetup(paths, setup, settings, calibration));
    EXPECT_EQ(ReadWholeFile(paths.CalibrationFolder() / "Default Ram.cal"), EncodeGain(0.1234f));
    EXPECT_EQ(calibration.ramGain, 0.1234f);
    EXPECT_EQ(ReadWholeFile(paths.CalibrationFolder() / "Default Punch.cal"), EncodeGain(0.159f));
    // An unreadable (too short) one is rewritten.
    root.Write("Calibration Files/Default Ram.cal", Bytes{1, 2});
    ASSERT_TRUE(CreateDefaultSetup(paths, setup, settings, calibration));
    EXPECT_EQ(ReadWholeFile(paths.CalibrationFolder() / "Default Ram.cal"), EncodeGain(0.113f));
}

}  // namespace
}  // namespace qv
