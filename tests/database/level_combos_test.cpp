/*
 * Checks how the plant, line and bodymaker choices follow one another and the folders on disk.
 * Fill starts from the remembered names and settles each level, and a pick at one level settles
 * the levels below it again. BodymakerFolder joins the levels that are in use. A level that is not
 * used, or has nothing to offer, shows a single space.
 */
#include "database/level_combos.h"

#include <gtest/gtest.h>

#include "support/temp_root.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

TEST(LevelCombosTest, FullTreeSelectsTheFirstFolderOfEachLevel) {
    test::TempRoot root;
    root.Write("P1/L1/BM1/a.dat", {1});
    root.Write("P1/L1/BM2/a.dat", {1});
    root.Write("P2/L9/BM5/a.dat", {1});
    LevelCombos c(root.Dir(), "", "", "");
    c.Fill();
    // Each list starts with the blank entry, yet Fill selects the first real folder when nothing
    // is remembered.
    EXPECT_EQ(c.Plants(), (Names{" ", "P1", "P2"}));
    EXPECT_EQ(c.Plant(), "P1");
    EXPECT_EQ(c.Line(), "L1");
    EXPECT_EQ(c.Bodymakers(), (Names{" ", "BM1", "BM2"}));
    EXPECT_EQ(c.Bodymaker(), "BM1");

    // L1 does not exist below P2, so the lower levels move to the first folders found there.
    c.PickPlant("P2");
    EXPECT_EQ(c.Line(), "L9");
    EXPECT_EQ(c.Bodymaker(), "BM5");
    EXPECT_EQ(c.BodymakerFolder(), root.Dir() / "P2" / "L9" / "BM5");
}

TEST(LevelCombosTest, FoldersBelowTheDataFolderAreLinesNotPlants) {
    // Line / Bodymaker: the first level turns out to be lines.
    test::TempRoot root;
    root.Write("Line A/BM1/a.dat", {1});
    LevelCombos c(root.Dir(), "", "", "");
    c.Fill();
    EXPECT_EQ(c.Plant(), " ");
    EXPECT_EQ(c.Line(), "Line A");
    EXPECT_EQ(c.Bodymaker(), "BM1");
    // The blank plant adds nothing to the path.
    EXPECT_EQ(c.BodymakerFolder(), root.Dir() / "Line A" / "BM1");
}

TEST(LevelCombosTest, FoldersBelowTheDataFolderAreBodymakers) {
    test::TempRoot root;
    root.Write("BM1/a.dat", {1});
    root.Write("BM2/a.dat", {1});
    // The remembered BM2 wins over BM1, which would be the first choice.
    LevelCombos c(root.Dir(), "", "", "BM2");
    c.Fill();
    EXPECT_EQ(c.Plant(), " ");
    EXPECT_EQ(c.Line(), " ");
    EXPECT_EQ(c.Bodymakers(), (Names{" ", "BM1", "BM2"}));
    EXPECT_EQ(c.Bodymaker(), "BM2");
    EXPECT_EQ(c.BodymakerFolder(), root.Dir() / "BM2");
}

TEST(LevelCombosTest, AUserPickKeepsAnEmptyLevelBlank) {
    test::TempRoot root;
    root.Write("P1/L1/BM1/a.dat", {1});
    // P2 holds a file but no folder, so it has no lines.
    root.Write("P2/readme.txt", {1});
    LevelCombos c(root.Dir(), "P1", "L1", "BM1");
    c.Fill();
    c.PickPlant("P2");
    EXPECT_EQ(c.Plant(), "P2");
    // The earlier L1 and BM1 must not linger, or the path would name folders that P2 lacks.
    EXPECT_EQ(c.Line(), " ");
    EXPECT_EQ(c.Bodymaker(), " ");
}

TEST(LevelCombosTest, AForgottenFolderIsDroppedFromThePath) {
    test::TempRoot root;
    root.Write("P1/L1/BM1/a.dat", {1});
    // Only the plant is out of date. It falls back to the first one on disk, and the remembered
    // line and bodymaker are found below it.
    LevelCombos c(root.Dir(), "Gone", "L1", "BM1");
    c.Fill();
    EXPECT_EQ(c.Plant(), "P1");
    EXPECT_EQ(c.BodymakerFolder(), root.Dir() / "P1" / "L1" / "BM1");
}

}  // namespace
}  // namespace qv
