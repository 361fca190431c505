// qvn-cli db save, run as a user runs it, several at once where it matters.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "record/data_file.h"
#include "support/record_builder.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::Quoted;
using test::RunCli;

// Builds the part of the command line after the program name, for a shell to split, so both paths
// go through Quoted. The plant, line and bodymaker lead to Data Files/P/L/BM1 below the root, the
// folder that each test creates with a .keep file before it saves.
std::string SaveArgs(const test::TempRoot& root, const std::filesystem::path& file) {
    return "db save " + Quoted(file) + " --plant P --line L --bodymaker BM1 --root " +
           Quoted(root.Dir());
}

// Every file below the folder, as paths relative to it.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path().lexically_relative(folder).string());
    // Directory iteration has no set order, so the list is sorted before a test compares it with a
    // literal one.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(DbCommandTest, APositionNameThatClimbsOutIsRefusedAndNothingIsWritten) {
    test::TempRoot root;
    // A saved name starts with "BM1 ~", so a folder of that name gives the climbing path something
    // to climb from. Five ".." steps then pass BM1, L, P and Data Files and end in the root, where
    // FilesBelow would list the stray file.
    root.Write("Data Files/P/L/BM1/BM1 ~/.keep", {});
    const auto file =
        root.Write("in.dat", EncodeDataFile(test::RecordBuilder()
                                                .GaugePosition(0, "/../../../../../OUT")
                                                .DateTime("19-12-26", "10:00")
                                                .Build()));
    EXPECT_EQ(RunCli(SaveArgs(root, file)).exitCode, 1);
    EXPECT_EQ(FilesBelow(root.Dir()),
              (std::vector<std::string>{"Data Files/P/L/BM1/BM1 ~/.keep", "in.dat"}));
}

TEST(DbCommandTest, ParallelSavesOfOneNameNeverOverwriteEachOther) {
    test::TempRoot root;
    root.Write("Data Files/P/L/BM1/.keep", {});
    constexpr int kSaves = 8;
    std::string script;
    for (int i = 0; i < kSaves; ++i) {
        const auto file = root.Write("in" + std::to_string(i) + ".dat",
                                     EncodeDataFile(test::RecordBuilder()
                                                        .Comments("run " + std::to_string(i))
                                                        .DateTime("05-03-24", "10:00")
                                                        .Build()));
        // Each save runs in its own background subshell and leaves its exit code in a file of its
        // own, because the script's own status can't carry eight results.
        script += "(" + std::string(QVN_CLI) + " " + SaveArgs(root, file) +
                  " >/dev/null 2>&1; echo $? > " +
                  Quoted(root.Dir() / ("code" + std::to_string(i))) + ") & ";
    }
    // A plain wait returns 0 whatever the saves returned, so the status checked below only tells
    // whether the script ran.
    script += "wait";
    const auto saved = root.Dir() / "Data Files/P/L/BM1/BM1 ~REDRAW 05-03-24.dat";
    for (int trial = 0; trial < 3; ++trial) {
        // The name must be free again before each trial, or no save could win.
        std::filesystem::remove(saved);
        ASSERT_EQ(std::system(script.c_str()), 0);
        int succeeded = 0;
        for (int i = 0; i < kSaves; ++i) {
            const auto code = ReadWholeFile(root.Dir() / ("code" + std::to_string(i)));
            ASSERT_TRUE(code);
            // echo writes "0" and a newline, so the first character is enough to tell success.
            if (!code->empty() && code->front() == '0') ++succeeded;
        }
        EXPECT_EQ(succeeded, 1);
    }
    // A save that finds the name taken says so.
    const auto again = root.Dir() / "in0.dat";
    EXPECT_EQ(RunCli(SaveArgs(root, again)).exitCode, 1);
    EXPECT_EQ(RunCli(SaveArgs(root, again) + " --replace").exitCode, 0);
}

}  // namespace
}  // namespace qv
