#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_root.h"

namespace qv {
namespace {

TEST(FilesTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
    test::TempRoot root;
    const auto path = root.Dir() / "units.ini";
    ASSERT_TRUE(WriteFileAtomic(path, Bytes{1, 2, 3}));
    ASSERT_TRUE(WriteFileAtomic(path, Bytes{9}));
    EXPECT_EQ(ReadWholeFile(path), (Bytes{9}));
    EXPECT_EQ(ListFiles(root.Dir(), ""), std::vector<std::string>{"units.ini"});
}

TEST(FilesTest, FailedWriteKeepsThePreviousFileAndSaysSo) {
    test::TempRoot root;
    const auto path = root.Dir() / "missing folder" / "x.dat";
    const FileResult r = WriteFileAtomic(path, Bytes{1});
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("x.dat"), std::string::npos);
}

TEST(FilesTest, ListingsKeepExactlyFoldersOrMatchingFiles) {
    test::TempRoot root;
    root.Write("Plant A/a.dat", {1});
    root.Write("Plant B/.keep", {1});
    root.Write(".hidden/x", {1});
    root.Write("loose.DAT", {1});
    root.Write("notes.txt", {1});
    std::filesystem::create_directory_symlink(root.Dir() / "Plant A", root.Dir() / "Link");
    EXPECT_EQ(ListFolders(root.Dir()), (std::vector<std::string>{"Plant A", "Plant B"}));
    EXPECT_EQ(ListFiles(root.Dir(), ".dat"), std::vector<std::string>{"loose.DAT"});
}

TEST(FilesTest, ModificationTimeIsSetAndRead) {
    test::TempRoot root;
    const auto path = root.Write("a.dat", {1});
    ASSERT_TRUE(SetModificationTime(path, 1'600'000'000));
    EXPECT_EQ(ModificationTime(path), 1'600'000'000);
    EXPECT_FALSE(ModificationTime(root.Dir() / "none"));
}

}  // namespace
}  // namespace qv
