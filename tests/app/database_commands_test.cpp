/*
 * Runs the save and open commands of the measurement database against a temporary folder tree,
 * with a scripted UI standing in for the user. A test queues its replies before it calls the
 * command, because the command blocks on its screens and takes the replies in the order in which
 * the screens come. Afterwards the test looks at three results: the files on disk, the dialogs
 * recorded by the UI, and the document state. The folder for BM3 and a non-empty record zero come
 * from the fixture, so a test that needs something else changes them first.
 */
#include "app/database_commands.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "database/capture_time.h"
#include "database/load_screen.h"
#include "database/save_screen.h"
#include "platform/files.h"
#include "platform/scripted_ui.h"
#include "record/data_file.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

class DatabaseCommandsTest : public ::testing::Test {
  protected:
    // AppState is built on the paths, clock and UI of the fixture, so these members have to be
    // declared before it. The empty .keep file is there to make the BM3 folder exist.
    DatabaseCommandsTest() : state(root.MakePaths(), clock, ui) {
        root.Write("Data Files/P/L/BM3/.keep", {});
        state.document.records[0] = test::RecordBuilder()
                                        .GaugePosition(0, "1st IRON")
                                        .DateTime("05/03/24", "14:07")
                                        .Build();
    }

    // A reply that fills the Save screen and confirms it.
    static ScriptedUi::Reply FillSave(bool makingCans, std::string info) {
        // The lambda holds copies of both arguments, because it runs long after FillSave has
        // returned, when the Save screen is shown.
        return std::function<int(ModalScreen&)>([makingCans, info](ModalScreen& s) {
            // The cast is unchecked, so this reply must be queued at the place where the Save
            // screen is the next screen to come.
            auto& save = static_cast<SaveScreen&>(s);
            save.makingCans = makingCans;
            if (save.EditAdditionalInfo(info)) save.TellForbiddenCharacters();
            return kIdOk;
        });
    }

    // The folders nest as P, L, BM3, while the record's location text names them from the inside
    // out: "BM3,  L,  P".
    fs::path Bodymaker() const { return root.Dir() / "Data Files/P/L/BM3"; }

    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state;
};

// The file name is put together from the bodymaker, the gauge position, the date and the remarks
// made in the Save screen. The same text without ".dat" becomes the file title.
TEST_F(DatabaseCommandsTest, SaveFilesRecordZeroUnderItsComposedNameWithTheCaptureTime) {
    ui.replies.push_back(FillSave(true, "trial"));
    SaveToDatabase(state, {});
    const fs::path file = Bodymaker() / "BM3 ~1st IRON 05-03-24 ~making cans, trial.dat";
    ASSERT_TRUE(fs::exists(file));
    // The date is read day first: 05/03/24 14:07 becomes 5 March 2024, 14:07:00 local time, and is
    // set as the file's modification time.
    EXPECT_EQ(ModificationTime(file), UnixSecondsOfLocal(LocalDateTime{2024, 3, 5, 14, 7, 0}));
    const auto saved = DecodeDataFile(*ReadWholeFile(file), MeasurementRecord{}, 0);
    ASSERT_TRUE(saved);
    EXPECT_EQ(TextOf(saved->LocationText), "BM3,  L,  P");
    EXPECT_EQ(saved->MakingCans, 1);
    // The builder was given slashes, which cannot stand in a file name; the saved record has
    // dashes.
    EXPECT_EQ(TextOf(saved->DateText), "05-03-24");
    EXPECT_EQ(state.document.state.AdditionalInfo[0], "trial");
    EXPECT_EQ(state.document.state.FileTitle[0], "BM3 ~1st IRON 05-03-24 ~making cans, trial");
    // The window's title names the filed measurement, not "Untitled".
    EXPECT_EQ(DocumentName(state.document.state), "BM3 ~1st IRON 05-03-24 ~making cans, trial");
    EXPECT_EQ(state.database.LastBodymaker, "BM3");
}

TEST_F(DatabaseCommandsTest, AnExistingFileIsReplacedOnlyWhenConfirmed) {
    const fs::path file = Bodymaker() / "BM3 ~1st IRON 05-03-24.dat";
    // A single byte of content makes it plain later whether the old file survived or a real data
    // file took its place.
    root.Write("Data Files/P/L/BM3/BM3 ~1st IRON 05-03-24.dat", {42});

    // "Cancel" at dialog 219 opens the Save screen again; cancelling it keeps the old file.
    ui.replies = {FillSave(false, ""), std::string("Cancel"), kIdCancel};
    SaveToDatabase(state, {});
    ASSERT_NE(ui.Last(219), nullptr);
    EXPECT_EQ(ui.Last(219)->buttons, (std::vector<std::string>{"Replace", "Cancel"}));
    EXPECT_EQ(ReadWholeFile(file), (Bytes{42}));

    // Assigning the list, instead of appending to it, drops any reply the first save left unused.
    ui.replies = {FillSave(false, ""), std::string("Replace")};
    SaveToDatabase(state, {});
    // sizeof counts the terminating zero, so the location adds 11 + 1 bytes and the file has 6637.
    EXPECT_EQ(ReadWholeFile(file)->size(), 6625u + sizeof("BM3,  L,  P"));

    // A replacement that cannot be written leaves the record as it was.
    state.document.records[0].LocationLength = 0;
    // The earlier saves have changed these fields. Setting them to known values lets the checks
    // below show that a failed save puts them back.
    state.document.state.AdditionalInfo[0] = "before";
    // Writing a file below this path turns the target name into a folder. The name therefore
    // exists, which brings up the question about replacing, but no file can be written there.
    root.Write("Data Files/P/L/BM3/BM3 ~1st IRON 05-03-24 ~making cans, x.dat/in the way", {1});
    ui.replies = {FillSave(true, "x"), std::string("Replace"), 0};
    SaveToDatabase(state, {});
    EXPECT_EQ(state.document.records[0].LocationLength, 0);
    EXPECT_EQ(state.document.records[0].MakingCans, 0);
    EXPECT_EQ(state.document.state.AdditionalInfo[0], "before");
}

TEST_F(DatabaseCommandsTest, SaveIsRefusedForAnEmptyRecordOrAFolderThatCannotBeEntered) {
    state.document.records[0].GaugePositionIndex = kEmptyRecord;
    SaveToDatabase(state, {});
    // The message box is the single thing shown, so the Save screen never opened for the empty
    // record.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].id, 0);

    state.document.records[0].GaugePositionIndex = 0;
    ui.shown.clear();
    ui.replies.push_back(std::function<int(ModalScreen&)>([](ModalScreen& s) {
        // No folder was made for BM9, so confirming the screen leads to dialog 207.
        static_cast<SaveScreen&>(s).combos.PickBodymaker("BM9");
        return kIdOk;
    }));
    SaveToDatabase(state, {});
    ASSERT_NE(ui.Last(207), nullptr);
    EXPECT_EQ(ui.Last(207)->caption, "Error: Measurement not saved");
}

TEST_F(DatabaseCommandsTest, ManualSaveHandsOverToSaveAsWithoutALocation) {
    bool savedAs = false;
    ui.replies.push_back(std::function<int(ModalScreen&)>([](ModalScreen& s) {
        static_cast<SaveScreen&>(s).manualSave = true;
        // The screen is left with Cancel, yet the save goes on by hand: the manualSave flag
        // decides, not the result.
        return kIdCancel;
    }));
    SaveToDatabase(state, [&] {
        savedAs = true;
        // DatabaseSave is off only while the callback runs; the last check of this test finds it
        // on again. Without savedAs, a callback that is never called would go unnoticed.
        EXPECT_FALSE(state.document.state.DatabaseSave);
    });
    EXPECT_TRUE(savedAs);
    EXPECT_TRUE(state.document.state.DatabaseSave);
}

TEST_F(DatabaseCommandsTest, OpenLoadsTheSelectedFileAndRefusesNoSelection) {
    MeasurementRecord stored = test::RecordBuilder().Speeds(321, 300, 60).Build();
    root.Write("Data Files/P/L/BM3/BM3 ~1st IRON 05-03-24.dat", EncodeDataFile(stored));
    root.Write("Data Files/P/L/BM1/.keep", {});  // sorts first, so the screen opens on BM1
    ui.replies = {std::function<int(ModalScreen&)>([](ModalScreen& s) {
                      // BM3 picked, no row selected: refused, the screen comes again
                      static_cast<LoadScreen&>(s).PickBodymaker("BM3");
                      return kIdOk;
                  }),
                  0,  // the refusal's "OK"
                  std::function<int(ModalScreen&)>([](ModalScreen& s) {
                      static_cast<LoadScreen&>(s).SelectRow(0);  // still on BM3
                      return kIdOk;
                  }),
                  0, kIdCancel};
    OpenFromDatabase(state, {});
    // The load screen comes twice, once for the refused attempt and once for the accepted one. In
    // the second, row 0 belongs to BM3 without a new pick, so the choice of bodymaker outlives the
    // refusal.
    EXPECT_EQ(std::count_if(ui.shown.begin(), ui.shown.end(),
                            [](const auto& s) { return s.id == LoadScreen::kDialogId; }),
              2);
    EXPECT_EQ(state.document.records[0].SpeedCpm, 321);
    EXPECT_EQ(state.document.state.FileTitle[0], "BM3 ~1st IRON 05-03-24");
    EXPECT_EQ(DocumentName(state.document.state), "BM3 ~1st IRON 05-03-24");
    EXPECT_TRUE(state.document.PathName().empty());  // the framework's name is reset
}

TEST_F(DatabaseCommandsTest, OpenWithoutTheDataFolderShowsDialog229) {
    // The test makes no folder for this path, so the command stops at dialog 229 before any load
    // screen.
    state.settings.DataFolder = "C:\\Quorvane\\Nowhere";
    OpenFromDatabase(state, {});
    ASSERT_NE(ui.Last(229), nullptr);
    EXPECT_EQ(ui.Last(229)->texts.front(),
              "The path given in \"Options\" for the location of Data Files does not exist.");
}

}  // namespace
}  // namespace qv
