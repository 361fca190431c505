/*
 * Checks the mapping between stored Windows paths and real folders below a root, in both
 * directions, and the rules for names a user types.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PathsTest, StoredWindowsPathsLandBelowTheRoot) {
    const Paths paths("/home/u/Quorvane");
    struct Case {
        const char* stored;
        const char* expected;
    };
    // The stored root matches without regard to case, but only as a whole folder name, so
    // "QuorvaneOld" counts as foreign. A foreign drive becomes a folder named by its letter, ".."
    // cannot climb above the root, and an absolute Unix path passes unchanged.
    const Case cases[] = {
        {"C:\\Quorvane\\Data Files", "/home/u/Quorvane/Data Files"},
        {"c:\\quorvane\\Data Files\\Plant A", "/home/u/Quorvane/Data Files/Plant A"},
        {"C:\\Quorvane", "/home/u/Quorvane"},
        {"D:\\Measurements\\2020", "/home/u/Quorvane/D/Measurements/2020"},
        {"C:\\Quorvane\\..\\..\\etc", "/home/u/Quorvane/etc"},
        {"C:\\QuorvaneOld\\x", "/home/u/Quorvane/C/QuorvaneOld/x"},
        {"/srv/data", "/srv/data"},
    };
    for (const auto& c : cases) EXPECT_EQ(paths.FromStored(c.stored), c.expected) << c.stored;
}

TEST(PathsTest, PathsBelowTheRootAreStoredTheWindowsWay) {
    const Paths paths("/home/u/Quorvane");
    EXPECT_EQ(paths.ToStored("/home/u/Quorvane/Data Files"), "C:\\Quorvane\\Data Files");
    EXPECT_EQ(paths.ToStored("/srv/data"), "/srv/data");
    EXPECT_EQ(paths.FromStored(paths.ToStored(paths.DefaultDataFolder())),
              paths.DefaultDataFolder());
}

TEST(PathsTest, TypedNamesThatCouldLeaveTheirFolderAreRefused) {
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:", "what?", "x*", "\"q\"", "<a>",
                            "a|b", "tab\there", "dot.", "space ", ".L1", ".hidden"})
        EXPECT_TRUE(CheckTypedName(bad).has_value()) << bad;
    // Spaces inside a name, parentheses and non-ASCII letters are allowed; the check returns a
    // reason only for a refused name.
    for (const char* good : {"Plant 1", "BM3", "1st IRON", "Line-2 (north)", "Ålesund"})
        EXPECT_FALSE(CheckTypedName(good).has_value()) << good;
    EXPECT_NE(CheckTypedName(".L1")->find("cannot begin with a dot"), std::string::npos);
}

}  // namespace
}  // namespace qv
