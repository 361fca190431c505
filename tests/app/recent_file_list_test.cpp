/*
 * Checks the recent-file list against a store kept in memory, whose save counter and last saved
 * entries show what each call wrote.
 */
#include "app/recent_file_list.h"

#include <gtest/gtest.h>

#include "support/temp_root.h"

namespace qv {
namespace {

struct MemoryStore final : RecentFileStore {
    std::vector<std::string> stored;
    int saves = 0;
    std::vector<std::string> Load() override { return stored; }
    void Save(const std::vector<std::string>& entries) override {
        stored = entries;
        ++saves;
    }
};

TEST(RecentFileListTest, NewestFirstAtMostFour) {
    MemoryStore store;
    RecentFileList list(store, 4);
    // Adding e to the full list drops a, the oldest; the second c is moved to the front and not
    // entered twice.
    for (const char* p : {"a", "b", "c", "d", "e", "c"}) list.Add(p);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"c", "e", "d", "b"}));
    EXPECT_EQ(store.stored, list.Entries());
    list.Remove("e");
    EXPECT_EQ(store.stored, (std::vector<std::string>{"c", "d", "b"}));
}

TEST(RecentFileListTest, LoadKeepsOnlyExistingFiles) {
    test::TempRoot root;
    const std::string a = root.Write("a.dat", {1}).string();
    const std::string b = root.Write("b.dat", {1}).string();
    MemoryStore store;
    // Only a and b survive: the missing file, the empty entry, the repeated a and the folder are
    // dropped.
    store.stored = {a, (root.Dir() / "gone.dat").string(), "", a, root.Dir().string(), b};
    RecentFileList list(store, 4);
    list.Load();
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(store.saves, 0);
}

}  // namespace
}  // namespace qv
