/*
 * Drives the database setup screen without a window, on real folders in a temporary root. Open
 * works out from the folder tree which levels are in use, and the Add calls then create folders or
 * move existing ones below a new level. The fixture shares one root and one ScriptedUi with the
 * screen: replies are queued before the call that asks, and the boxes shown are examined
 * afterwards. The tests compare the screen's fields with what is on disk.
 */
#include "database/database_setup.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

class DatabaseSetupTest : public ::testing::Test {
  protected:
    // Open reads the tree as it stands at that moment, so a test writes its folders before calling
    // this. The result keeps using the fixture's ui for its questions.
    DatabaseSetup Screen(std::string plant = "", std::string line = "") {
        DatabaseSetup s(root.Dir(), std::move(plant), std::move(line), ui);
        s.Open();
        return s;
    }
    bool Exists(const char* relative) const { return fs::exists(root.Dir() / relative); }

    test::TempRoot root;
    ScriptedUi ui;
};

TEST_F(DatabaseSetupTest, RecognisesTheConfigurationFromTheFolders) {
    {
        const auto s = Screen();
        // An empty root gives no hint of its levels, and the full three-level configuration is the
        // default.
        EXPECT_EQ(s.configuration, kPlantLineBodymaker);
        EXPECT_TRUE(s.plants.empty() && s.lines.empty() && s.bodymakers.empty());
    }
    // Data files one folder below the root make those folders bodymakers.
    root.Write("BM1/a.dat", {1});
    root.Write("BM2/b.dat", {1});
    {
        const auto s = Screen();
        EXPECT_EQ(s.configuration, kBodymakerOnly);
        EXPECT_EQ(s.bodymakers, (Names{"BM1", "BM2"}));
        // With bodymakers at the top there is no plant or line to choose, so those lists and the
        // Add Plant control are off.
        EXPECT_FALSE(s.plantsEnabled || s.linesEnabled || s.addPlantEnabled);
    }
}

TEST_F(DatabaseSetupTest, ALineWithBodymakersIsLineBodymaker) {
    // Here the data file lies two folders down, so the first folder is a line and the second a
    // bodymaker.
    root.Write("Line A/BM1/a.dat", {1});
    const auto s = Screen();
    EXPECT_EQ(s.configuration, kLineBodymaker);
    EXPECT_EQ(s.plant, " ");
    EXPECT_EQ(s.lines, Names{"Line A"});
    EXPECT_EQ(s.bodymakers, Names{"BM1"});
}

TEST_F(DatabaseSetupTest, FullTreeSelectsTheRememberedPlantWithoutRegardToCase) {
    root.Write("P1/L1/BM1/a.dat", {1});
    root.Write("P2/L2/BM7/a.dat", {1});
    // The remembered "p2" finds P2, and the screen takes the spelling on disk. No line is
    // remembered, so the first one below P2 is selected.
    const auto s = Screen("p2", "");
    EXPECT_EQ(s.configuration, kPlantLineBodymaker);
    EXPECT_EQ(s.plant, "P2");
    EXPECT_EQ(s.line, "L2");
    EXPECT_EQ(s.bodymakers, Names{"BM7"});
}

TEST_F(DatabaseSetupTest, AddingALineInBodymakerConfigurationMovesTheBodymakers) {
    root.Write("BM1/a.dat", {1});
    root.Write("BM2/b.dat", {2});
    auto s = Screen();
    s.lineName = "L1";
    // The answer must be queued first, because AddLine asks within the call.
    ui.replies.push_back(std::string("OK"));
    s.AddLine();
    ASSERT_NE(ui.Last(225), nullptr);
    EXPECT_EQ(ui.Last(225)->texts.front(),
              "The existing Bodymakers will be assumed to belong to the new Line being added.");
    // The folders move with their contents, and the old ones at the root are gone.
    EXPECT_TRUE(Exists("L1/BM1/a.dat"));
    EXPECT_TRUE(Exists("L1/BM2/b.dat"));
    EXPECT_FALSE(Exists("BM1"));
    EXPECT_EQ(s.configuration, kLineBodymaker);
    EXPECT_EQ(s.lines, Names{"L1"});
    EXPECT_EQ(s.line, "L1");
    EXPECT_EQ(s.bodymakers, (Names{"BM1", "BM2"}));
}

TEST_F(DatabaseSetupTest, CancelledMoveChangesNothing) {
    root.Write("BM1/a.dat", {1});
    auto s = Screen();
    s.lineName = "L1";
    // Cancel has to stop the work before the new line's folder is made, not just before the move.
    ui.replies.push_back(std::string("Cancel"));
    s.AddLine();
    EXPECT_FALSE(Exists("L1"));
    EXPECT_TRUE(Exists("BM1/a.dat"));
}

TEST_F(DatabaseSetupTest, AddingAPlantAboveLinesMovesThemAndKeepsWhatCannotMove) {
    root.Write("L1/BM1/a.dat", {1});
    root.Write("loose.dat", {7});
    root.Write("P/loose.dat", {9});           // an entry of the same name waits in the new plant
    fs::create_directory(root.Dir() / "L2");  // a line with no bodymakers yet ...
    root.Write("P/L2", {5});                  // ... whose folder cannot be made in the plant
    // With a folder "P" already there the tree reads as plants; pick the line view.
    auto s = Screen();
    // Without this the screen would take P for an existing plant, and L1 would not count as a line
    // to be moved.
    s.SetConfiguration(kLineBodymaker);
    s.plantName = "P";
    ui.replies.push_back(std::string("OK"));
    s.AddPlant();
    EXPECT_TRUE(Exists("P/L1/BM1/a.dat"));
    EXPECT_FALSE(Exists("L1"));
    // The two files of the same name keep their own bytes, 7 outside and 9 inside, so neither has
    // overwritten the other.
    EXPECT_EQ(ReadWholeFile(root.Dir() / "loose.dat"), (Bytes{7}));
    EXPECT_EQ(ReadWholeFile(root.Dir() / "P/loose.dat"), (Bytes{9}));
    // L2 stays where it was because a plain file named L2 occupies its place in the plant.
    EXPECT_TRUE(fs::is_directory(root.Dir() / "L2"));
    ASSERT_FALSE(ui.shown.empty());
    // The last box names what was left behind, so a partial move does not go unnoticed.
    EXPECT_NE(ui.shown.back().texts.front().find("loose.dat"), std::string::npos);
    // One entry that cannot move does not undo the rest: the new level still takes effect and P is
    // selected.
    EXPECT_EQ(s.configuration, kPlantLineBodymaker);
    EXPECT_EQ(s.plant, "P");
}

TEST_F(DatabaseSetupTest, BodymakerRangeRule) {
    auto s = Screen();
    struct Case {
        int from, to;
        Names expected;
        bool reset;
    };
    // The cases share one root and run in this order: the two refused ranges come first and must
    // leave it empty. 3 to 2 runs backwards and 0 to 4 starts below 1. A refused range stays in
    // its fields for correction, while 1 to 3 creates three folders and resets both fields to 0.
    const Case cases[] = {
        {3, 2, {}, false}, {0, 4, {}, false}, {1, 3, {"BM1", "BM2", "BM3"}, true}};
    for (const auto& c : cases) {
        s.from = c.from;
        s.to = c.to;
        s.AddBodymakers();
        EXPECT_EQ(ListFolders(root.Dir()), c.expected) << c.from << ".." << c.to;
        EXPECT_EQ(s.from == 0 && s.to == 0, c.reset) << c.from << ".." << c.to;
    }
    EXPECT_EQ(s.bodymakers, (Names{"BM1", "BM2", "BM3"}));
}

TEST_F(DatabaseSetupTest, TypedNamesAreCheckedBeforeAnyFolderIsMade) {
    auto s = Screen();
    // Joined to the root without a check, this name would create a folder beside it.
    s.plantName = "../outside";
    s.AddPlant();
    EXPECT_FALSE(fs::exists(root.Dir().parent_path() / "outside"));
    EXPECT_TRUE(ListFolders(root.Dir()).empty());
    ASSERT_FALSE(ui.shown.empty());
    // The prefix goes in front of each number, so "B/" with 1 would give a folder 1 inside a
    // folder B.
    s.prefix = "B/";
    s.from = 1;
    s.to = 2;
    s.AddBodymakers();
    EXPECT_TRUE(ListFolders(root.Dir()).empty());
}

}  // namespace
}  // namespace qv
