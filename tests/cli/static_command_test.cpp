// qvn-cli static save, dump and render against the root's stand-in machine
// barred over, run as a user runs them.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/files.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::Quoted;
using test::RunCli;

// A root whose hardware.ini holds the machine barred over.
void BarOver(const test::TempRoot& root) {
    // The probe run is what puts hardware.ini into the fresh root, so it has to come before the
    // edit below.
    ASSERT_EQ(RunCli("probe --root " + Quoted(root.Dir())).exitCode, 0);
    const auto ini = root.Dir() / "Hardware" / "hardware.ini";
    const Bytes bytes = ReadWholeFile(ini).value();
    std::string text(bytes.begin(), bytes.end());
    // The leading newline ties the match to a whole key at the start of a line, and each such
    // state in the file is replaced.
    text = std::regex_replace(text, std::regex("\nstate = [a-z]+"), "\nstate = stopped");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next qvn-cli process reads it.
    std::ofstream(ini) << text;
    // A save needs its bodymaker folder to exist already; the refusals below show a save to a line
    // without one failing with 1.
    fs::create_directories(root.Dir() / "Data Files" / "P" / "L" / "BM1");
}

TEST(StaticCliTest, SavesDumpsAndRendersAReading) {
    test::TempRoot root;
    BarOver(root);
    const std::string at = " --root " + Quoted(root.Dir()) + " --plant P --line L --bodymaker BM1";
    // Both passes save the same position to the same bodymaker, which the file count and the dump
    // below depend on.
    for (const char* hardware : {"usb", "pccard"}) {
        const auto run =
            RunCli("static save --position 2nd --hardware " + std::string(hardware) + at);
        ASSERT_EQ(run.exitCode, 0) << hardware;
        EXPECT_NE(run.out.find("\"position\":\"2nd\""), std::string::npos) << run.out;
        // The default machine's tool-pack offset: 1.2 thou right, 0.8 high.
        EXPECT_NE(run.out.find("\"verticalText\":\"0.8 thou\""), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\"horizontalText\":\"1.2 thou\""), std::string::npos) << run.out;
    }
    const auto files = ListFiles(root.Dir() / "Data Files" / "P" / "L" / "BM1", ".stm");
    // Two saves leave one .stm file, so the second reading joined the first instead of starting
    // another file.
    ASSERT_EQ(files.size(), 1u);
    const auto file = root.Dir() / "Data Files" / "P" / "L" / "BM1" / files[0];
    const auto dump = RunCli("static dump " + Quoted(file));
    ASSERT_EQ(dump.exitCode, 0);
    // Position 2nd is index 2 of the six counts, and it holds one reading from each pass.
    EXPECT_NE(dump.out.find("\"counts\":[0,0,2,0,0,0]"), std::string::npos) << dump.out;

    for (const char* out : {"page.png", "page.pdf"}) {
        EXPECT_EQ(
            RunCli("static render " + Quoted(file) + " --out " + Quoted(root.Dir() / out)).exitCode,
            0);
        // A missing page reads as zero bytes here and fails the size check instead of throwing.
        EXPECT_GT(ReadWholeFile(root.Dir() / out).value_or(Bytes{}).size(), 1000u) << out;
    }
}

// Exit code 2 means the command line itself is refused; 1 means it was understood but the folder
// or file is not there.
TEST(StaticCliTest, RefusesBadInput) {
    test::TempRoot root;
    BarOver(root);
    const std::string at = " --root " + Quoted(root.Dir());
    EXPECT_EQ(RunCli("static").exitCode, 2);
    EXPECT_EQ(RunCli("static list").exitCode, 2);
    // With six positions the indexes run from 0 to 5, so 6 is the first one out of range.
    EXPECT_EQ(RunCli("static save --plant P --line L --bodymaker BM1 --position 6" + at).exitCode,
              2);
    EXPECT_EQ(RunCli("static save --plant P --line L --position 0" + at).exitCode, 2);
    EXPECT_EQ(
        RunCli("static save --plant P --line Other --bodymaker BM1 --position 0" + at).exitCode, 1);
    EXPECT_EQ(RunCli("static dump " + Quoted(root.Dir() / "none.stm")).exitCode, 1);
    // There is no x.stm, yet the code is 2 and not the 1 of a missing file: the output type is
    // refused first.
    EXPECT_EQ(RunCli("static render x.stm --out x.gif").exitCode, 2);
}

}  // namespace
}  // namespace qv
