/*
 * Runs the trend command of qvn-cli on a small data folder and checks its exit codes and what it
 * prints or draws. Before each test the fixture writes two readable records and one broken file
 * for a single bodymaker, and Args builds the command line that points at them. The first test
 * reads the history as JSON and CSV; the second draws it as PNG and PDF and then goes through the
 * refusals. As in the static command, 2 stands for a refused command line and 1 for a failure on
 * disk.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "record/data_file.h"
#include "record/stroke_statistics.h"
#include "support/record_builder.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::Quoted;
using test::RunCli;

class TrendCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The later record is written first, so the order in which the files were made cannot
        // produce the oldest-first output.
        for (const auto& [name, date, offset] : {std::tuple{"late.dat", "02-02-25", 2.0f},
                                                 std::tuple{"early.dat", "01-01-25", 1.0f}}) {
            test::RecordBuilder b;
            b.ConstantBlock(0, {offset, 0}).ConstantBlock(2, {offset, 0}).DateTime(date, "10:00");
            MeasurementRecord r = b.Build();
            // The summary is computed before encoding so that the file carries it along with the
            // readings.
            ComputeSummary(r);
            root.Write(std::string("Data Files/P1/L1/BM1/") + name, EncodeDataFile(r));
        }
        // Ten zero bytes are too few for a record. The command must list this file as unreadable
        // and still exit with 0.
        root.Write("Data Files/P1/L1/BM1/broken.dat", Bytes(10, 0));
    }
    std::string Args(const std::string& more) const {
        return "trend --root " + Quoted(root.Dir()) + " --plant P1 --line L1 --bodymaker BM1 " +
               more;
    }
    test::TempRoot root;
};

TEST_F(TrendCommandTest, PrintsTheHistoryOldestFirstAsJsonOrCsv) {
    const auto json = RunCli(Args("--json"));
    ASSERT_EQ(json.exitCode, 0);
    const auto early = json.out.find("\"early.dat\""), late = json.out.find("\"late.dat\"");
    ASSERT_NE(early, std::string::npos);
    // Order is judged by where each name stands in the output text.
    EXPECT_LT(early, late);
    EXPECT_NE(json.out.find("\"Unreadable\":[\"broken.dat\"]"), std::string::npos);
    // The record's 01-01-25 is printed with the year first and in four digits.
    EXPECT_NE(json.out.find("\"CaptureTime\":\"2025-01-01 10:00\""), std::string::npos);
    // The last value is the 2.0 offset of late.dat, the newest readable record.
    EXPECT_NE(json.out.find("\"ToolpackLast\":2"), std::string::npos);

    const auto csv = RunCli(Args("--csv"));
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out.substr(0, 20), "file,captured,positi");
    // Rows end in CR LF, and the row of the oldest record starts right after such an end.
    EXPECT_NE(csv.out.find("\r\nearly.dat,2025-01-01 10:00,1,"), std::string::npos);
}

TEST_F(TrendCommandTest, DrawsThePageAndRefusesWhatItCannotDo) {
    const auto png = root.Dir() / "trend.png";
    ASSERT_EQ(RunCli(Args("--png " + Quoted(png))).exitCode, 0);
    const auto bytes = ReadWholeFile(png);
    ASSERT_TRUE(bytes && bytes->size() > 8);
    // A PNG begins with an eight-byte signature whose second to fourth bytes spell PNG.
    EXPECT_EQ((*bytes)[1], 'P');
    const auto pdf = root.Dir() / "trend.pdf";
    ASSERT_EQ(RunCli(Args("--pdf " + Quoted(pdf))).exitCode, 0);
    // A PDF begins with %PDF.
    EXPECT_EQ(ReadWholeFile(pdf)->at(0), '%');

    const std::string at = "trend --root " + Quoted(root.Dir());
    // BM9 is a proper name without a folder, hence 1; the three after it are refused as arguments,
    // hence 2.
    EXPECT_EQ(RunCli(at + " --plant P1 --line L1 --bodymaker BM9").exitCode, 1);
    EXPECT_EQ(RunCli(at + " --plant .. --line L1 --bodymaker BM1").exitCode, 2);
    EXPECT_EQ(RunCli(at + " --plant P1 --line L1").exitCode, 2);
    EXPECT_EQ(RunCli(Args("--png a.png --pdf b.pdf")).exitCode, 2);
    // The arguments are fine but the target folder does not exist, so writing the page fails with
    // 1.
    EXPECT_EQ(RunCli(Args("--png " + Quoted(root.Dir() / "no/such/folder.png"))).exitCode, 1);
}

}  // namespace
}  // namespace qv
