/*
 * Checks the text rules behind a database save: the data file name, the location text and the
 * characters a user may not type. These are plain functions on strings, so no folder is needed.
 * The tilde separates the parts of the file name, which is why it is forbidden along with the
 * characters Windows does not allow in names.
 */
#include "database/save_name.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SaveNameTest, ComposesTheDataFileName) {
    struct Case {
        bool makingCans;
        const char* info;
        const char* expected;
    };
    // The second tilde appears only when there is something to follow it, and the comma only when
    // both the condition and the info are present.
    const Case cases[] = {
        {true, "trial", "BM3 ~1st IRON 05-03-24 ~making cans, trial.dat"},
        {false, "trial", "BM3 ~1st IRON 05-03-24 ~trial.dat"},
        {false, "", "BM3 ~1st IRON 05-03-24.dat"},
        {true, "", "BM3 ~1st IRON 05-03-24 ~making cans.dat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeDataFileName("BM3", "1st IRON", "05/03/24", c.makingCans, c.info),
                  c.expected);
    EXPECT_EQ(DashedDate("05/03/24"), "05-03-24");
}

TEST(SaveNameTest, ComposesTheLocationText) {
    struct Case {
        const char *bodymaker, *line, *plant, *expected;
    };
    // A blank level disappears together with its separator, so no comma is left at either end or
    // doubled in the middle.
    const Case cases[] = {
        {"BM3", "L", "P", "BM3,  L,  P"}, {"BM3", "L", " ", "BM3,  L"},
        {"BM3", " ", "P", "BM3,  P"},     {"BM3", " ", " ", "BM3"},
        {" ", "L", "P", "L,  P"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeLocationText(c.bodymaker, c.line, c.plant), c.expected);

    const std::string text =
        ComposeLocationText("Bodymaker Twelve", "Production Line North", "Plant of Somewhere");
    // The text is cut at 49 characters. Bodymaker, line and two separators take 16 + 3 + 21 + 3 =
    // 43, so six remain and the plant shows as "Plant ".
    EXPECT_EQ(text.size(), 49u);
    EXPECT_EQ(
        text,
        std::string("Bodymaker Twelve,  Production Line North,  Plant of Somewhere").substr(0, 49));
}

TEST(SaveNameTest, ForbiddenCharactersAreRemoved) {
    std::string info = "a/b";
    // The result tells whether anything was removed, which lets a caller decide if the message is
    // needed.
    EXPECT_TRUE(RemoveForbiddenCharacters(info));
    EXPECT_EQ(info, "ab");
    // Nine forbidden characters around three letters; together with the slash above, each
    // character in the message is covered.
    info = "~x\\y:z*?\"<>|";
    EXPECT_TRUE(RemoveForbiddenCharacters(info));
    EXPECT_EQ(info, "xyz");
    // Spaces and digits are allowed, and an unchanged text gives false.
    info = "trial 2";
    EXPECT_FALSE(RemoveForbiddenCharacters(info));
    EXPECT_EQ(ForbiddenCharactersMessage(),
              "Must not contain any of the following characters  \\ / : * ? \" < > | ~");
}

}  // namespace
}  // namespace qv
