// qvn-cli report and adjust over data files, run as a user runs them.

#include <gtest/gtest.h>

#include "analysis/report_fixture.h"
#include "record/data_file.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::Quoted;
using test::RunCli;

// A printed line holds Y in four columns, X in five, two spaces and the text. The JSON run below
// shows the same line as "Y":227 and "X":15, which confirms the order.
TEST(ReportCommandTest, SinglePositionLinesWithTheirPositions) {
    test::TempRoot root;
    MeasurementRecord r = test::SoundRun();
    SetText(r.LocationText, "BM3,  L2,  Leeds");
    // The text has 16 characters and the length is set one higher.
    r.LocationLength = 17;
    // These means lead to the MODERATE line and to the "ToolpackAdjust":[0,3] in the JSON.
    test::SetForwardMeans(r, {0, 3}, {0, 3});
    // The last part of the file name matters: "trial" comes back in the report as "(trial)".
    const auto path = root.Write("BM3 ~REDRAW 05-03-24~trial.dat", EncodeDataFile(r));
    const test::CliRun run = RunCli("report --root " + Quoted(root.Dir()) + " " + Quoted(path));
    ASSERT_EQ(run.exitCode, 0);
    for (const char* line : {"  20   15  Bodymaker:\n", "  20  165  BM3,  L2,  Leeds\n",
                             "  56  165  05-Mar-2024,\n", "  56  283  ,  (trial)\n",
                             " 185   15  CAUTION:  This report has been compiled using the data "
                             "from only one gauge position.\n",
                             " 227   15  Misalignment to toolpack is MODERATE.\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;

    const test::CliRun json =
        RunCli("report --json --root " + Quoted(root.Dir()) + " " + Quoted(path));
    ASSERT_EQ(json.exitCode, 0);
    EXPECT_NE(
        json.out.find("{\"Y\":227,\"X\":15,\"Text\":\"Misalignment to toolpack is MODERATE.\"}"),
        std::string::npos);
    EXPECT_NE(json.out.find("\"ReportOutcome\":{\"Mode\":0,\"ToolpackAdjust\":[0,3],"),
              std::string::npos);
}

TEST(ReportCommandTest, TwoPositionsAndTheirAdjustments) {
    test::TempRoot root;
    MeasurementRecord right = test::SoundRun();
    MeasurementRecord left = test::SoundRun();
    // The left record needs index 1, its own name and a different window to count as the second
    // gauge position. Only the right one is given new forward means.
    left.GaugePositionIndex = 1;
    SetText(left.GaugePositionName, "FINAL DIE");
    left.ForwardWindowStart = 130;
    test::SetForwardMeans(right, {0, 3}, {0, 3});
    const auto l = root.Write("left.dat", EncodeDataFile(left));
    const auto r = root.Write("right.dat", EncodeDataFile(right));
    // report and adjust get the same files, so the adjustment checked below belongs to the report
    // checked first.
    const std::string files =
        " --root " + Quoted(root.Dir()) + " --left " + Quoted(l) + " --right " + Quoted(r);
    const test::CliRun run = RunCli("report" + files);
    ASSERT_EQ(run.exitCode, 0);
    // The file names without their extension head the two columns, left at X 155 and right at X
    // 385.
    EXPECT_NE(run.out.find("  20  155  left\n"), std::string::npos);
    EXPECT_NE(run.out.find("  20  385  right\n"), std::string::npos);
    // Y is left out of the expected text, so the line may move down the page without failing the
    // test.
    EXPECT_NE(run.out.find("  15  Misalignment to toolpack is MODERATE.\n"), std::string::npos);

    const test::CliRun adjust = RunCli("adjust" + files);
    ASSERT_EQ(adjust.exitCode, 0);
    // wear-bars 0, "Same for both sides": (0.7 × (0, 3) + 0.3 × 0) along both bars, half the sum
    EXPECT_NE(adjust.out.find("\"ToolpackValueA\":{\"Id\":1243,\"Text\":\"1.5 "
                              "thou\",\"Visible\":true,\"At\":[320,243]}"),
              std::string::npos)
        << adjust.out;
    EXPECT_NE(adjust.out.find("\"XAndY\":{\"ToolpackPicture\":235"), std::string::npos);
    EXPECT_NE(adjust.out.find("\"Tail\":[291,204],\"Head\":[291,240],\"Direction\":\"down\""),
              std::string::npos);
}

TEST(ReportCommandTest, NothingToAdjustAndBadInput) {
    test::TempRoot root;
    MeasurementRecord r = test::SoundRun();
    // Twelve strokes are too few for an adjustment, though the file itself decodes.
    r.StrokeCount = 12;
    const auto path = root.Write("short.dat", EncodeDataFile(r));
    const test::CliRun adjust = RunCli("adjust --root " + Quoted(root.Dir()) + " " + Quoted(path));
    EXPECT_EQ(adjust.exitCode, 1);
    // rfind with position 0 can only match at the start, so this tests a prefix. Even with exit
    // code 1, adjust prints JSON, with Mode -1 and the report's outcome.
    EXPECT_EQ(adjust.out.rfind("{\"Mode\":-1,\"ReportOutcome\":", 0), 0u);
    EXPECT_EQ(
        RunCli("report --root " + Quoted(root.Dir()) + " " + Quoted(root.Dir() / "missing.dat"))
            .exitCode,
        1);
    // --left without --right is a usage error, code 2, although the file named exists. The missing
    // file above gives 1.
    EXPECT_EQ(RunCli("report --root " + Quoted(root.Dir()) + " --left " + Quoted(path)).exitCode,
              2);
}

}  // namespace
}  // namespace qv
