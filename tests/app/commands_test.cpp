/*
 * Checks the command table, the rules that enable and check commands, and the toolbar built on
 * them. A command id is the key throughout: it finds the entry that gives the tip and prompt, it
 * selects the rule for the status, and it picks the button's picture. The status is worked out
 * from the display choices passed in as plain numbers, so no program state has to be set up and
 * the tests can run in any order.
 */
#include "model/commands.h"

#include <gtest/gtest.h>

#include <set>

#include "app/command_table.h"
#include "model/toolbar.h"

namespace qv {
namespace {

TEST(CommandsTest, StringTableGivesTipsAndEmptyPrompts) {
    struct Case {
        int id;
        const char* tip;
    };
    const Case cases[] = {
        {kCmdFirst5, "First 5 strokes"},
        {kCmdSplitScreen, "Split Screen Display"},
        {kCmdLeftOpen, "Open file and display on left side"},
        {kCmdRightOpen, "Open file and display on right side"},
        {kCmdDoming, "Doming"},
        {kCmdToggleDisplay, "Toggle between Primary and Split Screen Displays"},
        {kCmdExpertSystem, "Analysis of dynamic measurement results"},
    };
    for (const auto& c : cases) {
        const CommandInfo* info = FindCommand(c.id);
        // Ends the test on a missing entry, because the next lines dereference the pointer.
        ASSERT_NE(info, nullptr) << c.id;
        EXPECT_EQ(ToolTip(*info), c.tip);
        EXPECT_EQ(StatusPrompt(*info), "");
    }
    // An id outside the table gives null, so callers have to check before they use the result.
    EXPECT_EQ(FindCommand(12345), nullptr);
}

TEST(CommandsTest, EnablingAndChecksFollowTheDisplayChoices) {
    struct Case {
        int id, viewOption, splitScreen, splitPart;
        CommandStatus expected;
    };
    // The expected pair is enabled, then checked. View options 0, 1 and 2 check the first five,
    // last five, and first and last five strokes; split parts 0, 1 and 2 check forward, return and
    // doming. The two flags are independent: with the split screen off, `kCmdForwardStroke` is
    // disabled but still checked, because part 0 is chosen. Saving and comments are off in the
    // split screen, while `kCmdLeftOpen` is off outside it.
    const Case cases[] = {
        {kCmdFirst5, 0, 0, 0, {true, true}},         {kCmdFirst5, 1, 1, 0, {true, false}},
        {kCmdLast5, 1, 1, 0, {true, true}},          {kCmdFirstAndLast5, 2, 0, 0, {true, true}},
        {kCmdPrimaryDisplay, 0, 0, 0, {true, true}}, {kCmdPrimaryDisplay, 0, 1, 0, {true, false}},
        {kCmdSplitScreen, 0, 1, 0, {true, true}},    {kCmdToggleDisplay, 0, 1, 0, {true, false}},
        {kCmdForwardStroke, 0, 0, 0, {false, true}}, {kCmdForwardStroke, 0, 1, 0, {true, true}},
        {kCmdReturnStroke, 0, 1, 1, {true, true}},   {kCmdDoming, 0, 1, 1, {true, false}},
        {kCmdDoming, 0, 1, 2, {true, true}},         {kCmdLeftOpen, 0, 0, 0, {false, false}},
        {kCmdRightOpen, 0, 1, 0, {true, false}},     {kCmdOpen, 0, 1, 0, {true, false}},
        {kCmdOpenDummy, 0, 1, 0, {false, false}},    {kCmdSave, 0, 1, 0, {false, false}},
        {kCmdSave, 0, 0, 0, {true, false}},          {kCmdFileSaveAs, 0, 1, 0, {false, false}},
        {kCmdComments, 0, 1, 0, {false, false}},     {kCmdComments, 2, 0, 0, {true, false}},
        {kCmdExpertSystem, 0, 1, 0, {true, false}},  {kCmdEditCopy, 0, 0, 0, {false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusOfCommand(c.id, c.viewOption, c.splitScreen, c.splitPart), c.expected)
            << c.id << " view " << c.viewOption << " split " << c.splitScreen << " part "
            << c.splitPart;
}

TEST(CommandsTest, EveryToolbarButtonHasAPictureOfKnownColours) {
    std::vector<int> order;
    for (int id : ToolbarButtons()) {
        // Recorded before the separator is skipped, so the comparison at the end covers the gaps
        // between the groups as well.
        order.push_back(id);
        if (id == kCmdSeparator) continue;
        ASSERT_NE(FindCommand(id), nullptr) << id;
        EXPECT_FALSE(ToolTip(*FindCommand(id)).empty()) << id;
        const auto rows = ToolbarPicture(id);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kToolbarPictureHeight)) << id;
        int drawn = 0;
        for (std::string_view row : rows) {
            ASSERT_EQ(row.size(), static_cast<std::size_t>(kToolbarPictureWidth)) << id;
            for (char c : row) {
                // A dot marks a pixel left undrawn and needs no colour; any other character must
                // have one, or the button could not be painted.
                EXPECT_TRUE(c == '.' || PictureColor(c).has_value()) << id << " '" << c << "'";
                // The comparison counts as 1 or 0, so this adds up the drawn pixels.
                drawn += c != '.';
            }
        }
        // Rejects a blank or nearly blank picture: at least 31 pixels must be drawn.
        EXPECT_GT(drawn, 30) << id;
    }
    // The zeros are the separators. The open button carries `kCmdOpenDummy`, not `kCmdOpen`, and
    // the status table above tells them apart: in the split screen the first is disabled and the
    // second stays enabled.
    const std::vector<int> expected = {kCmdOpenDummy,
                                       kCmdLeftOpen,
                                       kCmdRightOpen,
                                       0,
                                       kCmdComments,
                                       kCmdSave,
                                       kCmdPrint,
                                       0,
                                       kCmdDynamicMeasurement,
                                       0,
                                       kCmdStaticMeasurement,
                                       0,
                                       kCmdToggleDisplay,
                                       0,
                                       kCmdFirst5,
                                       kCmdLast5,
                                       kCmdFirstAndLast5,
                                       0,
                                       kCmdForwardStroke,
                                       kCmdDoming,
                                       kCmdReturnStroke,
                                       0,
                                       kCmdExpertSystem};
    EXPECT_EQ(order, expected);
    // A command without a button gives an empty picture.
    EXPECT_TRUE(ToolbarPicture(kCmdOptions).empty());
}

}  // namespace
}  // namespace qv
