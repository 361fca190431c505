/*
 * Checks the rows of the load list, which are taken from file names and times without decoding the
 * data. LoadRowOf splits a title in the form the database save composes into position, date,
 * condition and additional info. ListLoadRows does this for a folder and sorts the rows.
 */
#include "database/load_list.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "support/temp_root.h"

namespace qv {
namespace {

TEST(LoadListTest, RowsAreReadFromTheFileTitle) {
    struct Case {
        const char* title;
        const char* condition;
        const char* date;
        const char* position;
        const char* info;
    };
    // A row without the making-cans condition shows 25 spaces. The string is named because the
    // cases keep pointers into it.
    const std::string blank(25, ' ');
    // The position keeps the space that stood before the date, and dates read day first, so
    // 11-12-25 is 11 December. Text after the second tilde is the condition when it starts with
    // "making cans", and the rest is info. In the last case no comma follows, so XY itself is the
    // info.
    const Case cases[] = {
        {"BM3 ~1st IRON 05-03-24", blank.c_str(), "05 Mar 2024", "1st IRON ", ""},
        {"BM3 ~1st IRON 05-03-24 ~making cans, trial", "making cans    ", "05 Mar 2024",
         "1st IRON ", "trial"},
        {"BM3 ~1st IRON 05-03-24 ~making cans", "making cans    ", "05 Mar 2024", "1st IRON ", ""},
        {"BM3 ~3rd IRON 11-12-25 ~trial", blank.c_str(), "11 Dec 2025", "3rd IRON ", "trial"},
        {"BM3 ~1st IRON 05-03-24 ~making cansXY", "making cans    ", "05 Mar 2024", "1st IRON ",
         "XY"},
    };
    for (const auto& c : cases) {
        const LoadRow row = LoadRowOf(c.title, 0);
        EXPECT_EQ(row.condition, c.condition) << c.title;
        EXPECT_EQ(row.date, c.date) << c.title;
        EXPECT_EQ(row.position, c.position) << c.title;
        EXPECT_EQ(row.additionalInfo, c.info) << c.title;
    }
}

TEST(LoadListTest, AFileNamedByHandShowsItsTitleAndModificationDate) {
    // 2024-03-05 12:00 UTC
    const LoadRow row = LoadRowOf("notes", 1'709'640'000);
    EXPECT_EQ(row.position, std::string(25, ' '));
    // A title that does not fit the pattern is shown whole in the info column, so the file can
    // still be recognised.
    EXPECT_EQ(row.additionalInfo, "notes");
    EXPECT_EQ(row.date, "05 Mar 2024");
}

TEST(LoadListTest, EveryRowCarriesTheTimeOfItsCapture) {
    // A database save stamps the file with the capture time.
    const std::int64_t captured = UnixSecondsOfLocal({2024, 3, 5, 14, 7, 0});
    EXPECT_EQ(LoadRowOf("BM3 ~1st IRON 05-03-24", captured).time, "14:07");
    // An hour more on the file time gives 15:07 under the same title date: the clock time comes
    // from the file and not from its name.
    EXPECT_EQ(LoadRowOf("BM3 ~1st IRON 05-03-24 ~making cans, trial", captured + 3600).time,
              "15:07");
    EXPECT_EQ(LoadRowOf("notes", captured).time, "14:07");
}

TEST(LoadListTest, NewestFirstAndEqualTimesInFolderOrder) {
    test::TempRoot root;
    const struct {
        const char* name;
        std::int64_t time;
    } files[] = {{"c.dat", 2000}, {"a.dat", 1000}, {"b.dat", 2000}, {"d.DAT", 3000}};
    for (const auto& f : files) {
        const auto path = root.Write(f.name, {1});
        // Times are set explicitly, since files written one after another could end up with equal
        // ones.
        ASSERT_TRUE(SetModificationTime(path, f.time));
    }
    root.Write("skip.txt", {1});
    std::vector<std::string> names;
    for (const auto& row : ListLoadRows(root.Dir())) names.push_back(row.fileName);
    EXPECT_EQ(names, (std::vector<std::string>{"d.DAT", "b.dat", "c.dat", "a.dat"}));
}

}  // namespace
}  // namespace qv
