/*
 * Checks the options screen from its unit conversions up to the settings file, together with the
 * folder tree from which the data folder is chosen. The screen works on its own copy of the
 * settings: Accept checks the typed texts and returns new settings, or shows a message and returns
 * nothing. EditOptions puts them into use and writes them when the screen is confirmed. Tree items
 * are addressed by a list of child indexes from the top, and their children are read from disk
 * when an item is expanded.
 */
#include "app/options_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/units_file.h"
#include "platform/form_screen.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

class OptionsScreenTest : public ::testing::Test {
  protected:
    // The tree gets the temporary root as its single drive and "Docs" as the documents folder, so
    // no test depends on the folders of the machine it runs on.
    FolderTree Tree() { return FolderTree({root.Dir().string()}, root.Dir() / "Docs"); }
    OptionsScreen Screen() { return OptionsScreen(settings, paths, Tree(), ui); }

    test::TempRoot root;
    Paths paths = root.MakePaths();
    ScriptedUi ui;
    Settings settings;
};

// Limits are kept in thou, with 0 for metric and 1 for thou. Showing multiplies by 25 and storing
// by 0.04, so 2 shows as 50 and 75 is stored as 3; in thou the number passes unchanged.
TEST(OptionsConversions, MetricShowsTimes25AndStoresTimes004) {
    EXPECT_EQ(AlarmShown(2.0f, 0), 50.0f);
    EXPECT_EQ(AlarmShown(2.0f, 1), 2.0f);
    EXPECT_EQ(AlarmStored(75, 0), 3.0f);
    EXPECT_EQ(AlarmStored(50, 0), 2.0f);
    EXPECT_EQ(AlarmStored(75, 1), 75.0f);
    EXPECT_STREQ(UnitTextsFor(0).unit, "µm");
    EXPECT_STREQ(UnitTextsFor(0).dynamicRecommendation,
                 "Recommended values are 50, 125 and 100 respectively");
    EXPECT_STREQ(UnitTextsFor(1).staticRecommendation, "Recommended value is 1 thou");
}

TEST_F(OptionsScreenTest, MetricEntryIsStoredInThou) {
    OptionsScreen s = Screen();
    EXPECT_EQ(s.alarmTexts[kAlarmForward], "2");
    s.alarmTexts[kAlarmForward] = "9";  // typed, then the unit changes
    // Changing the unit fills all four boxes again from the stored limits, so the typed "9" is
    // lost and the first box shows 2 x 25 = 50.
    s.ChooseUnits(0);
    EXPECT_EQ(s.alarmTexts, (std::array<std::string, 4>{"50", "125", "100", "25"}));
    s.alarmTexts[kAlarmForward] = "75";
    const auto stored = s.Accept();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Units, 0);
    EXPECT_EQ(stored->AlarmForwardStroke, 3.0f);
    EXPECT_EQ(stored->AlarmDomeStation, 5.0f);
    EXPECT_EQ(stored->AlarmStaticToolpack, 1.0f);
}

TEST_F(OptionsScreenTest, BoardAndDurationAreCheckedAndStoredEvenWhenDisabled) {
    OptionsScreen s = Screen();
    // Type 0 disables both boxes, but Accept still reads them. A wrong number in a disabled box
    // would therefore keep the screen from closing.
    s.ChooseHardware(0);
    EXPECT_FALSE(s.BoardEnabled());
    EXPECT_FALSE(s.DurationEnabled());
    s.boardText = "7";
    s.durationText = "120";
    auto stored = s.Accept();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->HardwareType, 0);
    EXPECT_EQ(stored->BoardNumber, 7);
    EXPECT_EQ(stored->AutoStopSeconds, 120);

    struct Case {
        std::string board, duration, message;
    };
    // The board may be 0 to 99 and the duration 1 to 600. Each row breaks one of the two, so the
    // message shows which check spoke.
    const Case cases[] = {{"100", "30", "Please enter an integer between 0 and 99."},
                          {"0", "0", "Please enter an integer between 1 and 600."},
                          {"0", "601", "Please enter an integer between 1 and 600."},
                          {"x", "30", "Please enter an integer."}};
    for (const Case& c : cases) {
        s.boardText = c.board;
        s.durationText = c.duration;
        EXPECT_FALSE(s.Accept()) << c.board << " " << c.duration;
        EXPECT_EQ(ui.shown.back().texts.at(0), c.message);
    }
    // Both numbers are made valid again, so that the alarm limit is the only thing left to refuse.
    s.boardText = "0";
    s.durationText = "30";
    s.alarmTexts[kAlarmDome] = "five";
    EXPECT_FALSE(s.Accept());
    EXPECT_EQ(ui.shown.back().texts.at(0), "Please enter a number.");
}

TEST_F(OptionsScreenTest, DataFolderFromTheTreeAndNewFolder) {
    // The files are there to create their folders; the tree lists folders only.
    root.Write("Docs/Plant A/Line 1/x", Bytes{1});
    root.Write("Docs/Empty/.hidden", Bytes{1});
    OptionsScreen s = Screen();
    // An untouched box keeps the stored text.
    EXPECT_EQ(s.Accept()->DataFolder, "C:\\Quorvane\\Data Files");

    s.ChooseBrowser(FolderTreeMode::MyDocuments);
    ASSERT_EQ(s.tree.top.size(), 1u);
    EXPECT_EQ(s.tree.top[0].text, "My Documents");
    // The folders come sorted by name, "Empty" before "Plant A", and the indexes used below rely
    // on this order.
    ASSERT_EQ(s.tree.top[0].children.size(), 2u);
    EXPECT_EQ(s.tree.top[0].children[1].text, "Plant A");
    EXPECT_EQ(s.tree.top[0].children[1].children.size(), 1u);  // a placeholder
    EXPECT_TRUE(s.tree.top[0].children[0].children.empty());   // "Empty" has no folders
    s.tree.Expand({0, 1});
    EXPECT_EQ(s.tree.Node({0, 1, 0})->text, "Line 1");
    s.selectedFolder = {0, 1, 0};
    s.UseSelectedFolder();
    EXPECT_EQ(s.dataFolderText, (root.Dir() / "Docs" / "Plant A" / "Line 1").string());
    // Collapsing throws the subfolders away and leaves one placeholder without text, so the item
    // can still be expanded and is then read afresh.
    s.tree.Collapse({0, 1});
    EXPECT_EQ(s.tree.Node({0, 1})->children.size(), 1u);
    EXPECT_EQ(s.tree.Node({0, 1, 0})->text, "");

    s.selectedFolder = {0, 1};
    ui.replies = {std::function<int(ModalScreen&)>([](ModalScreen& m) {
        auto& form = static_cast<FormScreen&>(m);
        EXPECT_EQ(form.caption, "New Folder");
        EXPECT_EQ(form.items.at(0).text, "Create new folder in");
        form.items.at(1).value = "Line 2";
        return kIdOk;
    })};
    // The folder is made on disk inside the selected one, and its path goes straight into the data
    // folder box.
    s.NewFolder();
    EXPECT_TRUE(std::filesystem::is_directory(root.Dir() / "Docs" / "Plant A" / "Line 2"));
    EXPECT_EQ(s.dataFolderText, (root.Dir() / "Docs" / "Plant A" / "Line 2").string());
    // A folder below the root is stored the way the installation writes it.
    root.Write("Data Files/Plant B/x", Bytes{1});
    s.dataFolderText = (root.Dir() / "Data Files" / "Plant B").string();
    // The temporary root stands for C:\Quorvane, so a path below it is turned back into that form
    // before it is stored.
    EXPECT_EQ(s.Accept()->DataFolder, "C:\\Quorvane\\Data Files\\Plant B");
}

TEST_F(OptionsScreenTest, NewFolderThatCannotBeMadeIsTold) {
    root.Write("Docs/Plant A/x", Bytes{1});
    root.Write("Docs/Plant A/Taken/x", Bytes{1});
    OptionsScreen s = Screen();
    s.ChooseBrowser(FolderTreeMode::MyDocuments);
    s.NewFolder();  // nothing selected: no box
    EXPECT_TRUE(ui.shown.empty());
    s.selectedFolder = {0, 0};
    // Builds a reply that types a name into the box and confirms it; item 1 is the entry field.
    const auto naming = [](std::string name) {
        return std::function<int(ModalScreen&)>([name](ModalScreen& m) {
            static_cast<FormScreen&>(m).items.at(1).value = name;
            return kIdOk;
        });
    };
    const std::string before = s.dataFolderText;
    // "Taken" already exists as a folder. That counts as a failure, and the data folder is not
    // switched to it.
    ui.replies = {naming("Taken"), 0};
    s.NewFolder();
    EXPECT_EQ(ui.shown.back().caption, "New Folder");
    EXPECT_NE(ui.shown.back().texts.at(0).find("could not be created"), std::string::npos);
    EXPECT_EQ(s.dataFolderText, before);

    ui.replies = {naming("../up"), 0, kIdCancel};
    s.NewFolder();
    // Joined to the selected "Docs/Plant A", the name would lead to "Docs/up". The check makes
    // sure that nothing is created outside the selected folder.
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "Docs" / "up"));
    EXPECT_EQ(s.dataFolderText, before);
}

TEST_F(OptionsScreenTest, OkWritesUnitsIniAndCancelChangesNothing) {
    std::filesystem::create_directories(root.Dir());
    ui.replies = {std::function<int(ModalScreen&)>([](ModalScreen& m) {
        auto& s = static_cast<OptionsScreen&>(m);
        s.values.AutoStop = 1;
        s.durationText = "45";
        s.values.ShowMarkers = 1;
        return kIdOk;
    })};
    ASSERT_TRUE(EditOptions(settings, paths, Tree(), ui));
    EXPECT_EQ(settings.AutoStop, 1);
    EXPECT_EQ(settings.AutoStopSeconds, 45);
    // Fresh settings are loaded from the file, so these values can only have come from what
    // EditOptions wrote.
    Settings read;
    LoadUnits(paths, read);
    EXPECT_EQ(read.AutoStopSeconds, 45);
    EXPECT_EQ(read.ShowMarkers, 1);

    ui.replies = {std::function<int(ModalScreen&)>([](ModalScreen& m) {
        static_cast<OptionsScreen&>(m).values.Units = 0;
        return kIdCancel;
    })};
    EXPECT_FALSE(EditOptions(settings, paths, Tree(), ui));
    // The reply changed the unit in the screen's copy, and Cancel drops that copy. Units keeps its
    // default of 1.
    EXPECT_EQ(settings.Units, 1);
}

// System mounts such as /sys and the tmpfs below /run/user are left out. A mount listed twice
// appears once, the order of the table is kept, and the escape \040, octal for a space, is
// decoded.
TEST(FolderTree, MountPointsAUserSees) {
    const char* table =
        "sysfs /sys sysfs rw 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sdb1 /media/anna/USB\\040STICK vfat rw 0 0\n"
        "/dev/sdc1 /mnt/backup ext4 rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "/dev/sdd1 /run/media/anna/CARD vfat rw 0 0\n"
        "/dev/sdb1 /media/anna/USB\\040STICK vfat rw 0 0\n";
    EXPECT_EQ(UserMountPoints(table),
              (std::vector<std::string>{"/", "/media/anna/USB STICK", "/mnt/backup",
                                        "/run/media/anna/CARD"}));
}

TEST(FolderTree, ItemPathsJoinTheirTexts) {
    test::TempRoot root;
    root.Write("a/b/c/x", Bytes{1});
    // The second top item is a whole path and not a single name, so PathOf has to join the item
    // texts onto it unchanged.
    FolderTree tree({"/", root.Dir().string()}, root.Dir());
    ASSERT_EQ(tree.top.size(), 2u);
    EXPECT_EQ(tree.PathOf({1}), root.Dir());
    tree.Expand({1});
    tree.Expand({1, 0});
    EXPECT_EQ(tree.PathOf({1, 0, 0}), root.Dir() / "a" / "b");
    // An index list that leads nowhere gives an empty path.
    EXPECT_EQ(tree.PathOf({9}), std::filesystem::path());
    tree.SetMode(FolderTreeMode::MyDocuments);
    // The documents mode has one top item with its children already read, so "a" is {0, 0} here,
    // where it was {1, 0} before.
    tree.Expand({0, 0});
    EXPECT_EQ(tree.PathOf({0, 0, 0}), root.Dir() / "a" / "b");
    // Without a user-dirs file the home folder itself serves as the documents folder.
    EXPECT_EQ(DocumentsFolder(root.Dir()), root.Dir());
    root.Write(".config/user-dirs.dirs", {});
    std::filesystem::create_directories(root.Dir() / "Dokumente");
    {
        // The block closes the stream at its end, so the text is on disk before DocumentsFolder
        // reads it. $HOME in the entry stands for the folder passed in.
        std::ofstream dirs(root.Dir() / ".config" / "user-dirs.dirs");
        dirs << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    }
    EXPECT_EQ(DocumentsFolder(root.Dir()), root.Dir() / "Dokumente");
}

}  // namespace
}  // namespace qv
