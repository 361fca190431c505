/*
 * Checks where a record saved to the database goes and what the save writes into the record.
 * DatabaseSavePath turns the root, the record and the user's SaveChoice into a full path, or into
 * a false result that carries a refusal text or a missing-folder flag. StampDatabaseSave then puts
 * the dashed date, the location and the making-cans flag into the record. Much of the file is
 * about names and folders that would lead out of the chosen bodymaker folder.
 */
#include "database/database_save.h"

#include <gtest/gtest.h>

#include <array>

#include "database/save_screen.h"
#include "platform/binio.h"
#include "platform/scripted_ui.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

TEST(DatabaseSaveTest, FilesTheRecordUnderItsComposedNameAndStampsItsLocation) {
    test::TempRoot root;
    // The placeholder file is there only to bring the folders into being, as a save does not enter
    // a folder that is missing.
    root.Write("P/L/BM3/.keep", {});
    MeasurementRecord record =
        test::RecordBuilder().GaugePosition(0, "1st IRON").DateTime("05/03/24", "14:07").Build();
    const SaveChoice choice{"P", "L", "BM3", true, "trial"};

    // The path is composed while the record still holds its date with slashes; the dashes in the
    // file name do not depend on the stamp below.
    const auto path = DatabaseSavePath(root.Dir(), record, choice);
    ASSERT_TRUE(path);
    EXPECT_EQ(path.path, root.Dir() / "P/L/BM3" / "BM3 ~1st IRON 05-03-24 ~making cans, trial.dat");

    StampDatabaseSave(record, choice);
    EXPECT_EQ(TextOf(record.DateText), "05-03-24");
    EXPECT_EQ(TextOf(record.LocationText), "BM3,  L,  P");
    // The text has 11 characters, 3 + 3 + 1 + 3 + 1 with two separators of a comma and two spaces;
    // the stored length is one more.
    EXPECT_EQ(record.LocationLength, 12);
    EXPECT_EQ(record.MakingCans, 1);
}

TEST(DatabaseSaveTest, AWindows1252PositionNameIsShownAndFiledAsUtf8) {
    test::TempRoot root;
    root.Write("BM3/.keep", {});
    // Byte B0 is the degree sign in Windows-1252. Alone it is not valid UTF-8, so both the file
    // name and the screen need the converted text.
    const MeasurementRecord record =
        test::RecordBuilder().GaugePosition(0, "IRON 20\xB0").DateTime("05/03/24", "14:07").Build();
    // A single space marks a level that is not used, so the file goes to BM3 directly below the
    // root.
    const auto path = DatabaseSavePath(root.Dir(), record, {" ", " ", "BM3", false, ""});
    ASSERT_TRUE(path);
    EXPECT_EQ(path.path.filename(), "BM3 ~IRON 20\u00B0 05-03-24.dat");
    ScriptedUi ui;
    EXPECT_EQ(SaveScreen(root.Dir(), {" ", " ", "BM3"}, record, "", ui).positionName,
              "IRON 20\u00B0");
}

TEST(DatabaseSaveTest, AFolderThatCannotBeEnteredGivesNoPath) {
    test::TempRoot root;
    root.Write("P/L/BM3/.keep", {});
    const MeasurementRecord record = test::RecordBuilder().Build();
    // The first folder does not exist. The others name folders that do, but through a separator or
    // a step upwards, so a mere test for existence would let them pass.
    const SaveChoice choices[] = {
        {"P", "L", "BM9", false, ""},
        {"P", "L", "../L", false, ""},  // resolves to a folder, but outside the bodymakers
        {"P", "L/BM3", " ", false, ""},
        {"P", "L", "..", false, ""},
    };
    for (const auto& c : choices)
        EXPECT_FALSE(DatabaseSavePath(root.Dir(), record, c)) << c.line << " / " << c.bodymaker;
}

TEST(DatabaseSaveTest, ATextThatWouldLeaveTheBodymakerFolderIsRefusedWithTheReason) {
    test::TempRoot root;
    // With a folder named "BM1 ~" on disk, the first case below would resolve: "BM1 ~/../.."
    // passes through it and climbs out of the bodymaker folder.
    root.Write("P/L/BM1/BM1 ~/.keep", {});
    const struct {
        const char* position;
        const char* date;
        SaveChoice choice;
    } cases[] = {
        {"/../../../../../OUT", "19-12-26", {"P", "L", "BM1", false, ""}},
        {"REDRAW", "19/12/2\\", {"P", "L", "BM1", false, ""}},
        {"REDRAW", "1\\-12-26", {"P", "L", "BM1", false, ""}},
        {"REDRAW", "19-12-26", {"P", "L", "BM1", false, "x/../../y"}},
        {"REDRAW", "19-12-26", {"P", "L", "BM1", false, "tab\there"}},
        {"RE\nDRAW", "19-12-26", {"P", "L", "BM1", false, ""}},
        {"REDRAW", "19-12-26", {"P", "L", ".BM1", false, ""}},
        {"REDRAW", "19-12-26", {"P", "L/BM1", " ", false, ""}},
    };
    for (const auto& c : cases) {
        const MeasurementRecord record =
            test::RecordBuilder().GaugePosition(0, c.position).DateTime(c.date, "10:00").Build();
        const SavePath save = DatabaseSavePath(root.Dir(), record, c.choice);
        EXPECT_FALSE(save) << c.position << " " << c.date << " " << c.choice.additionalInfo;
        // The user has to be told why, so a false result without a text is not enough.
        EXPECT_FALSE(save.refusal.empty()) << c.position << " " << c.choice.additionalInfo;
    }
}

TEST(DatabaseSaveTest, ALevelFolderThatIsALinkIsNotEntered) {
    test::TempRoot root;
    root.Write("P/L/BM1/.keep", {});
    // The link's target has a BM1 of its own, so P/Linked/BM1 would open if links were followed.
    // The refusal therefore comes from the link and not from an absent folder.
    root.Write("elsewhere/BM1/.keep", {});
    std::filesystem::create_directory_symlink(root.Dir() / "elsewhere", root.Dir() / "P/Linked");
    const MeasurementRecord record = test::RecordBuilder().Build();
    const SavePath save = DatabaseSavePath(root.Dir(), record, {"P", "Linked", "BM1", false, ""});
    EXPECT_FALSE(save);
    EXPECT_TRUE(save.folderMissing);
}

TEST(DatabaseSaveTest, DashingTheDateChangesOnlyItsSeparators) {
    MeasurementRecord record = test::RecordBuilder().Build();
    // The text ends at the null in index 7, and the z behind it must survive. Only indexes 2 and 5
    // may change, since the whole array is compared.
    record.DateText = {'0', '5', '/', '0', '3', '/', '2', '\0', 'z'};
    DashDateText(record);
    EXPECT_EQ(record.DateText, (std::array<char, 9>{'0', '5', '-', '0', '3', '-', '2', '\0', 'z'}));
}

}  // namespace
}  // namespace qv
