// qvn-cli measure and zone-reset against the root's stand-in hardware, run
// as a user runs them.

#include <gtest/gtest.h>

#include "platform/binio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "record/data_file.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::Quoted;
using test::RunCli;

// Both kinds of hardware write to the same run.dat, so the second pass also shows that measure
// replaces an existing file.
TEST(MeasureCommandTest, WritesTheFilledRecordAndASummary) {
    test::TempRoot root;
    const auto out = root.Dir() / "run.dat";
    RealClock wall;
    for (const char* hardware : {"usb", "pccard"}) {
        // The date is taken before and after the run, and either is accepted below, so a run that
        // crosses midnight still passes.
        const std::string dayBefore = FormatDateTime(wall.LocalNow(), "%d-%m-%y");
        const auto run = RunCli("measure --root " + Quoted(root.Dir()) + " --hardware " + hardware +
                                " --strokes 12 --out " + Quoted(out));
        const std::string dayAfter = FormatDateTime(wall.LocalNow(), "%d-%m-%y");
        ASSERT_EQ(run.exitCode, 0) << hardware;
        // Twelve strokes are asked for and ten are kept. The record's StrokeCount is 20 for the
        // same run, so the summary's figure and the field are not interchangeable.
        EXPECT_NE(run.out.find("10 strokes kept, 250 cpm"), std::string::npos) << run.out;
        const auto bytes = ReadWholeFile(out);
        ASSERT_TRUE(bytes);
        const auto r = DecodeDataFile(*bytes, MeasurementRecord{}, 0);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->StrokeCount, 20);
        EXPECT_EQ(r->SpeedCpm, 250);
        EXPECT_EQ(r->DomingMeasured, 1);
        // The file carries the day it was made, and the summary the record's run time.
        const std::string day = TextOf(r->DateText);
        EXPECT_TRUE(day == dayBefore || day == dayAfter) << day;
        // At 250 cpm a period is 60 / 250 = 0.24 s. Twelve strokes span at least 11 periods, 2.64
        // s, which leaves at least 2 in whole seconds.
        ASSERT_GE(r->RunDurationSec, 2) << "at least 11 periods of 0.24 s";
        // Seconds are padded to two digits, so 2 s reads "0:02" and 125 s reads "2:05".
        const std::string runTime = "run time " + std::to_string(r->RunDurationSec / 60) + ":" +
                                    (r->RunDurationSec % 60 < 10 ? "0" : "") +
                                    std::to_string(r->RunDurationSec % 60) + ",";
        EXPECT_NE(run.out.find(runTime), std::string::npos) << run.out;
    }
}

// Exit code 2 stands for arguments that are refused, 1 for a valid command whose measurement
// fails.
TEST(MeasureCommandTest, RefusesBadInput) {
    test::TempRoot root;
    const std::string at =
        " --root " + Quoted(root.Dir()) + " --out " + Quoted(root.Dir() / "x.dat");
    EXPECT_EQ(RunCli("measure" + at).exitCode, 2) << "neither --strokes nor --seconds";
    EXPECT_EQ(RunCli("measure --strokes 3 --seconds 2" + at).exitCode, 2);
    // These are values that a lenient number parser would let through. 4294967299 is 2^32 + 3 and
    // would wrap to 3 in 32 bits, 1e400 is beyond the range of a double, and the inner quotes keep
    // the leading space of ' 5' within the argument.
    for (const char* bad :
         {"--seconds 5abc", "--seconds nan", "--seconds inf", "--seconds 0", "--seconds 1e400",
          "--seconds ' 5'", "--strokes 4294967299", "--strokes 3x", "--strokes 3 --position 1.0"})
        EXPECT_EQ(RunCli(std::string("measure ") + bad + at).exitCode, 2) << bad;
    EXPECT_EQ(RunCli("measure --strokes 3 --position 3" + at).exitCode, 2);
    EXPECT_EQ(RunCli("measure --strokes 3 --hardware serial" + at).exitCode, 2);
    // Written only after the argument checks, so the stopped machine affects just the last run,
    // whose arguments are valid.
    root.Write("Hardware/hardware.ini",
               Bytes{'s', 't', 'a', 't', 'e', '=', 's', 't', 'o', 'p', 'p', 'e', 'd', '\n'});
    EXPECT_EQ(RunCli("measure --seconds 3" + at).exitCode, 1)
        << "a stopped machine gives no stroke";
    // Every run above names this x.dat, so one check at the end covers them all.
    EXPECT_FALSE(ReadWholeFile(root.Dir() / "x.dat"));
}

// The learned zone starts at 70 and is 220 wide, so it would end at 290. Leaving out --position is
// a usage error, exit code 2.
TEST(ZoneResetCommandTest, PrintsWhatItLearned) {
    test::TempRoot root;
    const auto run = RunCli("zone-reset --position 2 --root " + Quoted(root.Dir()));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"Position\":2"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"ZoneWidth\":220"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"ZoneFrom\":70"), std::string::npos) << run.out;
    EXPECT_EQ(RunCli("zone-reset --root " + Quoted(root.Dir())).exitCode, 2);
}

TEST(ZoneResetCommandTest, SaysWhenTheHardwareDoesNotAnswer) {
    test::TempRoot root;
    root.Write("Hardware/hardware.ini",
               Bytes{'u', 's', 'b', '_', 'b', 'o', 'a', 'r', 'd', '=', 'n', 'o', 'n', 'e', '\n'});
    const std::string args = "zone-reset --position 1 --hardware usb --root " + Quoted(root.Dir());
    EXPECT_EQ(RunCli(args).exitCode, 1);
    // Standard error, through a pipe: the one line names the missing hardware.
    EXPECT_EQ(RunCli(args + " 2>&1 >/dev/null | cat").out,
              "qvn-cli zone-reset: Hardware not detected\n");
}

}  // namespace
}  // namespace qv
