/*
 * Compares the texts of the main menu in its different states. A MenuBar holds popups with lists
 * of command ids, and ItemTexts turns one popup's ids into the texts of the command table, so a
 * wrong id, order or text fails alike. The two edit functions change a MenuBar in place, and the
 * tests start from the start menu and switch it to the split screen and back. The expected lists
 * are put together from shared constants for the parts that stay the same.
 */
#include "model/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_table.h"
#include "model/commands.h"

namespace qv {
namespace {

using Texts = std::vector<std::string>;

// The title must match a popup exactly, ampersand included, and its ids must be in the command
// table: neither lookup is checked for null before it is used. Separators have no text to look up
// and are shown as "-".
Texts ItemTexts(const MenuBar& menu, std::string_view title) {
    Texts texts;
    for (int id : FindPopup(menu, title)->items)
        texts.emplace_back(id == kCmdSeparator ? "-" : std::string(FindCommand(id)->text));
    return texts;
}

const Texts kPrimaryView = {"Primary Display", "Split Screen Display", "-",
                            "First 5 strokes", "Last 5 strokes",       "First AND last 5 strokes"};
// Texts are compared byte for byte, so the blank at the end of the 'Markers' entry counts.
const Texts kPrimaryTools = {"Expert System",
                             "Re-calculate Dome Station Misalignment",
                             "Update displayed 'Markers' ",
                             "Transfer crank angles from displayed data file into Set-Up File",
                             "-",
                             "Trend for this Bodymaker..."};
// Starts with its own separator, so the heads joined to it must not end with one.
const Texts kFileTail = {"-",
                         "Database Setup",
                         "-",
                         "&Print...\tCtrl+P",
                         "Print Pre&view",
                         "P&rint Setup...",
                         "Export PDF...",
                         "Export CSV...",
                         "-",
                         "Recent File",
                         "-",
                         "E&xit\tCtrl+Q"};

Texts Joined(Texts head, const Texts& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(MainMenuTest, AtStartTheMenuShowsThePrimaryDisplayItems) {
    const MenuBar menu = MainMenuAtStart();
    std::vector<std::string> titles;
    for (const auto& p : menu) titles.emplace_back(p.title);
    EXPECT_EQ(titles, (Texts{"&File", "Calibration", "Set-Up", "Measure", "&View", "Tools",
                             "Options", "&Help"}));
    // These three titles are checked for a command held by the popup itself, not for items below
    // it.
    EXPECT_EQ(FindPopup(menu, "Calibration")->command, kCmdCalibration);
    EXPECT_EQ(FindPopup(menu, "Set-Up")->command, kCmdSetUp);
    EXPECT_EQ(FindPopup(menu, "Options")->command, kCmdOptions);

    EXPECT_EQ(ItemTexts(menu, kFileMenu),
              Joined({"Open...", "Save...", "-", "Add/Edit Comments"}, kFileTail));
    EXPECT_EQ(ItemTexts(menu, "Measure"), (Texts{"Dynamic Measurement", "Static Measurement"}));
    EXPECT_EQ(ItemTexts(menu, kViewMenu), kPrimaryView);
    EXPECT_EQ(ItemTexts(menu, kToolsMenu), kPrimaryTools);
    EXPECT_EQ(ItemTexts(menu, "&Help"), (Texts{"&About Quorvane..."}));
}

TEST(MainMenuTest, TheSplitScreenSwapsTheOpenItemsAndAddsTheStrokeParts) {
    MenuBar menu = MainMenuAtStart();
    EditMenuForSplitScreen(menu);
    // The head shrinks from four entries to two: the comments item goes, and with it the separator
    // before it.
    EXPECT_EQ(ItemTexts(menu, kFileMenu), Joined({"Left Open...", "Right Open..."}, kFileTail));
    EXPECT_EQ(ItemTexts(menu, kViewMenu),
              Joined(kPrimaryView, {"-", "Forward Stroke", "Doming", "Return Stroke"}));
    EXPECT_EQ(ItemTexts(menu, kToolsMenu),
              (Texts{"Expert System", "-", "Trend for this Bodymaker..."}));
}

TEST(MainMenuTest, BackFromTheSplitScreenSaveAsTakesTheSecondPlace) {
    MenuBar menu = MainMenuAtStart();
    // The second round starts from a menu that has already been edited. An edit that left
    // something behind, such as a second set of stroke parts, would pass the first round and fail
    // here.
    for (int round = 0; round < 2; ++round) {
        EditMenuForSplitScreen(menu);
        EditMenuForPrimaryDisplay(menu);
        EXPECT_EQ(ItemTexts(menu, kFileMenu),
                  Joined({"Open...", "Save As...", "-", "Add/Edit Comments"}, kFileTail));
        EXPECT_EQ(ItemTexts(menu, kViewMenu), kPrimaryView);
        EXPECT_EQ(ItemTexts(menu, kToolsMenu), kPrimaryTools);
    }
}

TEST(MainMenuTest, TheStoredMenuHoldsEveryItemOnce) {
    const MenuBar stored = StoredMainMenu();
    std::vector<int> ids;
    for (const auto& p : stored)
        for (int id : p.items)
            if (id != kCmdSeparator) ids.push_back(id);
    for (int id : ids) {
        EXPECT_NE(FindCommand(id), nullptr) << id;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
    }
    // The stored menu holds the stroke parts in View, although the menu at start does not show
    // them.
    EXPECT_EQ(ItemTexts(stored, kViewMenu),
              Joined(kPrimaryView, {"-", "Forward Stroke", "Doming", "Return Stroke"}));
}

}  // namespace
}  // namespace qv
