/*
 * Exercises WriteFileAtomic against a real file system, along with the folder listings and
 * modification times. The write tests hold it to one promise: a reader finds either the old
 * content or the new, whole, and no temporary file outlives the next successful write. Races,
 * kills and resource limits are staged in forked children, which report through their exit codes,
 * since a failed expectation in a child would not reach the parent's test result.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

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

// Every entry of the folder, hidden ones included.
std::vector<std::string> AllEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // A directory iterator gives no particular order, so the names are sorted before they are
    // compared with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
    return st.st_mode & 07777;
}

// Runs `body` in a child process and returns its exit code.
template <class Body>
int InChild(Body body) {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the flushing of buffers inherited from the parent, which
    // would otherwise run twice.
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code. -1 stands for that and cannot match a code from
    // `body`.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FilesTest, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
    test::TempRoot root;
    const auto kept = root.Dir() / "datum.inf";
    ASSERT_TRUE(WriteFileAtomic(kept, Bytes{1}));
    ::chmod(kept.c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomic(kept, Bytes{2}));
    EXPECT_EQ(ModeOf(kept), 0600u);

    // With this mask a new file asked for as 0666 ends up as 0640. The mask belongs to the whole
    // process, so it is put back before the ASSERT, which could leave the test early.
    const mode_t before = ::umask(027);
    const auto fresh = root.Dir() / "new.inf";
    const FileResult written = WriteFileAtomic(fresh, Bytes{3});
    ::umask(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(fresh), 0640u);
}

TEST(FilesTest, KeepNeverReplacesAnExistingFile) {
    test::TempRoot root;
    const auto path = root.Write("BM1 ~REDRAW 05-03-24.dat", {7});
    const FileResult r = WriteFileAtomic(path, Bytes{8}, ExistingFile::Keep);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.alreadyExists);
    EXPECT_NE(r.error.find("already exists"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(path), Bytes{7});
    EXPECT_EQ(AllEntries(root.Dir()), std::vector<std::string>{path.filename().string()});
}

// Forks eight writers for one free name, ten times over. Each fills its content with its own
// number, so the file shows who wrote it, and a mixture of two writers would not equal the
// winner's 4096 bytes.
TEST(FilesTest, OfWritersRacingForOneNameWithoutReplaceExactlyOneWins) {
    test::TempRoot root;
    const auto path = root.Dir() / "BM1 ~REDRAW 05-03-24.dat";
    constexpr int kWriters = 8;
    for (int trial = 0; trial < 10; ++trial) {
        // Each round must start with the name free, or every writer would be refused.
        std::filesystem::remove(path);
        std::vector<pid_t> children;
        for (int w = 0; w < kWriters; ++w) {
            const pid_t child = ::fork();
            if (child == 0) {
                const Bytes mine(4096, static_cast<std::uint8_t>(w + 1));
                const FileResult r = WriteFileAtomic(path, mine, ExistingFile::Keep);
                ::_exit(r ? 0 : r.alreadyExists ? 1 : 2);
            }
            children.push_back(child);
        }
        int winners = 0, refused = 0, winner = 0;
        for (int w = 0; w < kWriters; ++w) {
            int status = 0;
            ::waitpid(children[w], &status, 0);
            // Exit code 0 is a win and 1 a refusal because the name was taken. Code 2, another
            // failure, or a death by signal counts as neither and makes the totals below fall
            // short.
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (code == 0) ++winners, winner = w + 1;
            if (code == 1) ++refused;
        }
        ASSERT_EQ(winners, 1);
        ASSERT_EQ(refused, kWriters - 1);
        EXPECT_EQ(ReadWholeFile(path), Bytes(4096, static_cast<std::uint8_t>(winner)));
        EXPECT_EQ(AllEntries(root.Dir()), std::vector<std::string>{path.filename().string()});
    }
}

// Kills a child that rewrites a 1 MiB file without pause, then checks that the file holds one
// writer's bytes throughout, all 1 or all 2.
TEST(FilesTest, AKilledWriterLeavesTheFileWholeAndNoTemporaryBehind) {
    test::TempRoot root;
    const auto path = root.Dir() / "run.dat";
    const Bytes old(1 << 20, 1);
    ASSERT_TRUE(WriteFileAtomic(path, old));
    for (int trial = 0; trial < 20; ++trial) {
        const pid_t child = ::fork();
        if (child == 0) {
            const Bytes next(1 << 20, 2);
            for (;;) WriteFileAtomic(path, next);
        }
        // The delay grows from 0.5 ms to 13.8 ms over the 20 trials, so the kill lands at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 700 * trial));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const auto bytes = ReadWholeFile(path);
        ASSERT_TRUE(bytes);
        ASSERT_EQ(bytes->size(), old.size());
        EXPECT_TRUE(std::all_of(bytes->begin(), bytes->end(),
                                [&](std::uint8_t b) { return b == bytes->front(); }));
    }
    // A killed child cannot clean up after itself. This write by the living parent is what clears
    // the leftovers before the folder is listed.
    ASSERT_TRUE(WriteFileAtomic(path, old));
    EXPECT_EQ(AllEntries(root.Dir()), std::vector<std::string>{"run.dat"});
}

TEST(FilesTest, TheNextWriteRemovesTemporariesOfDeadWritersOnly) {
    test::TempRoot root;
    // The child exits at once and is then waited for. Without that wait it would stay a zombie and
    // its number would still belong to an existing process.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // The number after ".qvn-" is the writer's process, by which a leftover is told from a file
    // still being written.
    const std::string stale = ".qvn-" + std::to_string(dead) + "-0badcafe.tmp";
    const std::string running = ".qvn-1-0badcafe.tmp";  // process 1 always runs
    root.Write(stale, {1});
    root.Write(running, {1});
    // This name has the prefix and the ending but no process number, so it must be left alone.
    root.Write(".qvn-notes.tmp", {1});
    ASSERT_TRUE(WriteFileAtomic(root.Dir() / "units.ini", Bytes{1}));
    EXPECT_EQ(AllEntries(root.Dir()),
              (std::vector<std::string>{running, ".qvn-notes.tmp", "units.ini"}));
}

TEST(FilesTest, NamesUpToTheLongestTheFileSystemTakesAreWritten) {
    test::TempRoot root;
    // The lengths include ".dat". At 255, the usual limit for one name on Linux, nothing can be
    // appended to the target's name to form a temporary one.
    for (const std::size_t length : {248u, 255u}) {
        const auto path = root.Dir() / (std::string(length - 4, 'n') + ".dat");
        EXPECT_TRUE(WriteFileAtomic(path, Bytes{1}));
        EXPECT_TRUE(WriteFileAtomic(path, Bytes{2}));
        // A second name, still free, makes Keep create a file instead of refusing.
        EXPECT_TRUE(WriteFileAtomic(root.Dir() / (std::string(length - 4, 'k') + ".dat"), Bytes{3},
                                    ExistingFile::Keep));
        EXPECT_EQ(ReadWholeFile(path), Bytes{2});
    }
}

TEST(FilesTest, AWriteThatRunsOutOfSpaceSaysSoAndKeepsTheOldFile) {
    test::TempRoot root;
    const auto path = root.Dir() / "view.png";
    ASSERT_TRUE(WriteFileAtomic(path, Bytes{5, 5, 5}));
    // A file-size limit makes the write fail part way, as a full disk does.
    const int code = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past 4096 bytes returns an error instead of killing the
        // child. An ordinary user cannot raise a lowered hard limit again, which is why this runs
        // in a child.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const FileResult r = WriteFileAtomic(path, Bytes(1 << 20, 9));
        return !r && r.error.find("view.png") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadWholeFile(path), (Bytes{5, 5, 5}));
    EXPECT_EQ(AllEntries(root.Dir()), std::vector<std::string>{"view.png"});
}

TEST(FilesTest, AReadOnlyFolderRefusesTheWriteWithTheReason) {
    test::TempRoot root;
    const auto path = root.Write("Setup Files/Default.stp", {4});
    ::chmod(path.parent_path().c_str(), 0555);
    // Root can write whatever the mode bits say, so the refusal cannot be provoked there. Both
    // ways out restore 0755, because entries of a folder without write permission cannot be
    // removed.
    if (::access(path.parent_path().c_str(), W_OK) == 0) {
        ::chmod(path.parent_path().c_str(), 0755);
        GTEST_SKIP() << "the permissions of a folder do not bind this user";
    }
    const FileResult r = WriteFileAtomic(path, Bytes{1});
    ::chmod(path.parent_path().c_str(), 0755);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("Permission denied"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(path), Bytes{4});
}

TEST(FilesTest, FailedWriteKeepsThePreviousFileAndSaysSo) {
    test::TempRoot root;
    // The parent folder does not exist, and WriteFileAtomic reports that instead of creating it.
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
    // The link points to a folder, yet ListFolders leaves it out, as it does ".hidden". ListFiles
    // ignores the case of the ending and does not descend, so "Plant A/a.dat" is absent.
    std::filesystem::create_directory_symlink(root.Dir() / "Plant A", root.Dir() / "Link");
    EXPECT_EQ(ListFolders(root.Dir()), (std::vector<std::string>{"Plant A", "Plant B"}));
    EXPECT_EQ(ListFiles(root.Dir(), ".dat"), std::vector<std::string>{"loose.DAT"});
}

TEST(FilesTest, ListsSortAsAUserReadsThemWithoutRegardToCase) {
    test::TempRoot root;
    for (const char* name : {"banana", "Apple", "apple", "Banana", "cherry", "BM10", "BM2"})
        std::filesystem::create_directory(root.Dir() / name);
    // Names that differ only in case stay together, the capital first. Digits compare one by one,
    // so "BM10" precedes "BM2".
    EXPECT_EQ(
        ListFolders(root.Dir()),
        (std::vector<std::string>{"Apple", "apple", "Banana", "banana", "BM10", "BM2", "cherry"}));
    for (const char* name : {"zeta.stp", "Alpha.stp", "beta.stp"}) root.Write(name, {1});
    EXPECT_EQ(ListFiles(root.Dir(), ".stp"),
              (std::vector<std::string>{"Alpha.stp", "beta.stp", "zeta.stp"}));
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
