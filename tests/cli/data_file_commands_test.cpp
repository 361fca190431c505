// qvn-cli dump, resave and export over data files, run as a user runs them.

#include <gtest/gtest.h>

#include <limits>

#include <array>
#include <cstdio>
#include <sstream>

#include "platform/files.h"
#include "record/data_file.h"
#include "support/record_builder.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::CliRun;
using test::Quoted;
using test::RunCli;

// LinearBlock takes a start and a step, so point i of the first forward strokes is (1.5 + 0.5i,
// -0.25 + 0.25i) and point 15 is (9, 3.5), which the export test expects. The quotes in the
// comment exercise JSON escaping in dump.
MeasurementRecord SampleRecord() {
    return test::RecordBuilder()
        .StrokeCount(12)
        .Comments("run \"A\"")
        .LinearBlock(0, {1.5f, -0.25f}, {0.5f, 0.25f})
        .ConstantBlock(2, {3.0f, 4.0f})
        .Doming(true, test::Constant({0.5f, 0.5f}))
        .Marker(120, "DIE 1")
        .Marker(180, "DOME")
        .Location("BM3,  L,  P")
        .Build();
}

TEST(DataFileCommandsTest, DumpPrintsTheRecordUnderItsFieldNames) {
    test::TempRoot root;
    MeasurementRecord r = SampleRecord();
    // MarkerCount is 2, so this third slot goes into the record but must not be printed.
    SetText(r.MarkerText[2], "beyond the count");
    r.BlockMean[1] = {0.25f, -2.0f};
    const auto path = root.Write("BM3 ~REDRAW 05-03-24.dat", EncodeDataFile(r));
    const CliRun run = RunCli("dump " + Quoted(path));
    ASSERT_EQ(run.exitCode, 0);
    for (const char* expected : {
             "{\"Comments\":\"run "
             "\\\"A\\\"\",\"DateText\":\"05-03-24\",\"TimeText\":\"14:30\",\"GaugePositionIndex\":"
             "0,"
             "\"StrokeCount\":12,",
             "\"FirstBlockA\":[[[1.5,-0.25],[2,0],[2.5,0.25],",
             "\"BlockMean\":[[0,0],[0.25,-2],[0,0],[0,0]],",
             "\"FormatVersion\":237,\"MarkerCount\":2,\"MarkerAngle\":[120,180],\"MarkerText\":["
             "\"DIE 1\",\"DOME\"],",
             "\"LocationLength\":12,\"LocationText\":\"BM3,  L,  "
             "P\",\"DomeMeasurementDisabled\":0}\n",
         })
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n"
                                                             << run.out.substr(0, 300);
    EXPECT_EQ(run.out.find("beyond the count"), std::string::npos);
}

TEST(DataFileCommandsTest, UnreadableFileFailsAndPrintsNothing) {
    test::TempRoot root;
    Bytes bytes = EncodeDataFile(SampleRecord());
    bytes[6594] = 17;  // MarkerCount
    // The right length, but numbers no gauge ring reads.
    MeasurementRecord garbage = SampleRecord();
    // The file keeps its length and layout; one NaN among the readings is enough for it to be
    // refused.
    garbage.FirstBlockA[1][2][0] = std::numeric_limits<float>::quiet_NaN();
    for (const auto& path :
         {root.Write("bad.dat", bytes), root.Write("garbage.dat", EncodeDataFile(garbage))}) {
        // Six commands run on each file, since each must refuse it before it prints. Two of them
        // are given an output path, and the checks after the loops show that neither left a file.
        for (const std::string& args :
             {"dump " + Quoted(path), "export " + Quoted(path), "figures " + Quoted(path),
              "report " + Quoted(path),
              "render " + Quoted(path) + " --out " + Quoted(root.Dir() / "out.png"),
              "resave " + Quoted(path) + " " + Quoted(root.Dir() / "out.dat")}) {
            const CliRun run = RunCli(args);
            EXPECT_EQ(run.exitCode, 1) << args;
            EXPECT_EQ(run.out, "") << args;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "out.dat"));
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "out.png"));
}

TEST(DataFileCommandsTest, EmptyRecordHasNoFiguresOrPoints) {
    test::TempRoot root;
    MeasurementRecord r = SampleRecord();
    // The record is marked empty by this index alone; its readings are still there, and figures
    // and export must go by the mark.
    r.GaugePositionIndex = kEmptyRecord;
    const auto path = root.Write("empty.dat", EncodeDataFile(r));
    for (const char* command : {"figures ", "export "}) {
        const CliRun run = RunCli(command + Quoted(path));
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.out, "") << command;
    }
}

TEST(DataFileCommandsTest, AnOptionGivenTwiceIsRefused) {
    test::TempRoot root;
    const auto path = root.Write("run.dat", EncodeDataFile(SampleRecord()));
    const auto csv = root.Dir() / "a.csv";
    // Refused as bad usage, exit code 2, before anything is written: neither the first nor the
    // second path exists afterwards.
    EXPECT_EQ(RunCli("export " + Quoted(path) + " --out " + Quoted(csv) + " --out " +
                     Quoted(root.Dir() / "b.csv"))
                  .exitCode,
              2);
    EXPECT_EQ(RunCli("dump " + Quoted(path) + " --site-profile 1 --site-profile 2").exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(csv));
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "b.csv"));
}

TEST(DataFileCommandsTest, ResaveWritesTheCurrentLayout) {
    test::TempRoot root;
    const MeasurementRecord r = SampleRecord();
    const Bytes current = EncodeDataFile(r);
    // The 6592-byte layout, stored combined code 3.
    Bytes old(current.begin(), current.begin() + kDomeFiguresDataFileSize);
    // The code is 16 bits with the low byte first, so the bytes 3 and 0 read as 3. It combines two
    // settings, and the checks below expect BodymakerType 1 and WearBarPosition 2 from it.
    old[6586] = 3;
    old[6587] = 0;
    const auto in = root.Write("old.dat", old);
    const auto out = root.Dir() / "new.dat";
    ASSERT_EQ(RunCli("resave " + Quoted(in) + " " + Quoted(out)).exitCode, 0);
    const auto written = ReadWholeFile(out);
    ASSERT_TRUE(written);
    // 33 bytes longer than the input, since the tail cut off above is written again in the present
    // layout.
    ASSERT_EQ(written->size(), 6625u);
    const auto read = DecodeDataFile(*written, MeasurementRecord{}, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FormatVersion, 237);
    EXPECT_EQ(read->BodymakerType, 1);
    EXPECT_EQ(read->WearBarPosition, 2);
    EXPECT_EQ(TextOf(read->GaugePositionName), "REDRAW");
    EXPECT_EQ(read->FirstBlockA, r.FirstBlockA);
}

// start ends up just past the last CRLF, so the check fails if text follows without an ending. A
// lone LF does not split a line and would show up in the comparisons.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every row ends in CRLF";
    return lines;
}

TEST(DataFileCommandsTest, ExportWritesOneRowPerPointOfTheKeptStrokes) {
    test::TempRoot root;
    const auto path = root.Write("run.dat", EncodeDataFile(SampleRecord()));
    const auto csvPath = root.Dir() / "run.csv";
    ASSERT_EQ(RunCli("export " + Quoted(path) + " --out " + Quoted(csvPath)).exitCode, 0);
    const auto bytes = ReadWholeFile(csvPath);
    ASSERT_TRUE(bytes);
    const std::vector<std::string> lines = Lines(std::string(bytes->begin(), bytes->end()));
    // StrokeCount 12: five first strokes and one last stroke, each 16 + 32 + 16 points,
    // block by block in stroke order: forward stroke, doming, return stroke.
    ASSERT_EQ(lines.size(), 1u + 6 * 64);
    EXPECT_EQ(lines[0], "block,stroke,point,crank angle (deg),horizontal (thou),vertical (thou)");
    EXPECT_EQ(lines[1], "FirstBlockA,1,1,110,1.5,-0.25");
    EXPECT_EQ(lines[16], "FirstBlockA,1,16,150,9,3.5");  // the last point at the window end
    // Five forward strokes of 16 points fill rows 1 to 80, five domings of 32 fill 81 to 240 and
    // five returns of 16 fill 241 to 320, so the last stroke starts at 321, that is 5 * 64 + 1.
    EXPECT_EQ(lines[80], "FirstBlockA,5,16,150,9,3.5");
    EXPECT_EQ(lines[81], "FirstDoming,1,1,160,0.5,0.5");
    EXPECT_EQ(lines[112], "FirstDoming,1,32,200,0.5,0.5");
    EXPECT_EQ(lines[241], "FirstBlockB,1,1,210,0,0");
    EXPECT_EQ(lines[5 * 64 + 1], "LastBlockA,1,1,110,3,4");
    EXPECT_EQ(lines[5 * 64 + 17], "LastDoming,1,1,160,0,0");
    EXPECT_EQ(lines.back(), "LastBlockB,1,16,250,0,0");
    // Without --out the same text goes to standard output.
    EXPECT_EQ(RunCli("export " + Quoted(path)).out, std::string(bytes->begin(), bytes->end()));
}

// A record whose stored results give round figures, worked out by hand: the
// command takes the profiles and means the file carries.
MeasurementRecord FiguresRecord() {
    MeasurementRecord r = test::RecordBuilder()
                              .StrokeCount(20)
                              .ForwardWindow(100, 140)
                              .ReturnWindow(200, 240)
                              .Build();
    // Points run from 0 to 15, so a slope of 0.5 spans 7.5 and one of -0.25 spans 3.75. These are
    // exact binary fractions, which keeps rounding out of the printed figures.
    for (int i = 0; i < kStrokePoints; ++i) {
        r.BlockProfile[0][i] = {0.5f * i, 0};    // range (7.5, 0)
        r.BlockProfile[1][i] = {1, 1};           // flat
        r.BlockProfile[2][i] = {0, -0.25f * i};  // range (0, 3.75)
        r.BlockProfile[3][i] = {2, 6};           // flat
    }
    // The shift and drift come from these means: block 1 minus block 0 is (1, 0) for the first
    // strokes, block 3 minus block 2 is (-1, 2) for the last, and block 3 minus block 1 is the
    // drift (0, 4).
    r.BlockMean = {{{1, 2}, {2, 2}, {3, 4}, {2, 6}}};
    // A 3-4-5 triangle, so StrokeSpread is 5. The misalignments on the next line give 9 + 16 = 25
    // and 36 + 64 = 100 for the two squared figures.
    r.BlockSpread[2] = {3, 4};
    r.DomeStationMisalignment = {3, 4, 6, 8};
    r.BeforeDomerMean = {2, 1, 0, 0};
    r.InDomerMean = {-1, -3, 0, 0};
    // From before the domer to inside it, these readings change by (-3, -4), as do the means
    // above, again a length of 5.
    r.BeforeDomerReadings[1][2] = {1, 1};
    r.InDomerReadings[1][2] = {-2, -3};
    return r;
}

TEST(DataFileCommandsTest, FiguresPrintsTheRunFiguresOfTheStoredResults) {
    test::TempRoot root;
    const auto path = root.Write("run.dat", EncodeDataFile(FiguresRecord()));
    // Drift (0, 4) is over its limit 2 + 60/130, so the shift and the fit are
    // of the first strokes; the fitted line is exact. A flat element's change
    // is −15 × 0, that is −0.
    const CliRun first = RunCli("figures " + Quoted(path));
    ASSERT_EQ(first.exitCode, 0);
    // The whole line is compared, so key order and digits count as well. The drift of 4 exceeds
    // the limit of about 2.46, which makes UseFirstStrokes true.
    EXPECT_EQ(
        first.out,
        "{\"WindowCounts\":{\"nFirst\":5,\"nLast\":5},\"UseFirstStrokes\":true,\"ZoneFactor\":60,"
        "\"ProfileRange\":[[7.5,0],[0,0],[0,3.75],[0,0]],\"Drift\":[0,4],\"DriftSquared\":16,"
        "\"DriftAngle\":0,"
        "\"ForwardReturnShift\":[1,0],\"ReturnRange\":[0,0],\"StrokeSpread\":5,\"FitChange\":[-7.5,"
        "-0],"
        "\"FitMagnitude\":7.5,\"FitAngle\":-1.5707964,\"ResidualRange\":0,\"ToolpackSquared\":25,"
        "\"DomeSquared\":100,\"DomeAvailable\":true,\"DomeScale\":1,\"WorstStrokeDome\":5}\n");

    // The option overrides the automatic choice: the shift and fit now come from blocks 2 and 3,
    // and -15 times the slope -0.25 gives 3.75.
    const std::string last = RunCli("figures " + Quoted(path) + " --strokes last").out;
    EXPECT_NE(last.find("\"ForwardReturnShift\":[-1,2],\"ReturnRange\":[0,0],\"StrokeSpread\":5,"
                        "\"FitChange\":[-0,3.75],\"FitMagnitude\":3.75,\"FitAngle\":-0,"),
              std::string::npos)
        << last;

    // Without doming the window has no dome scale yet, and so no worst stroke.
    MeasurementRecord noDoming = FiguresRecord();
    // Only the flag is cleared; the dome values stay in the record, so the null scale and the 0
    // follow from the flag.
    noDoming.DomingMeasured = 0;
    const std::string plain =
        RunCli("figures " + Quoted(root.Write("plain.dat", EncodeDataFile(noDoming)))).out;
    EXPECT_NE(plain.find("\"DomeAvailable\":false,\"DomeScale\":null,\"WorstStrokeDome\":0}"),
              std::string::npos)
        << plain;
}

}  // namespace
}  // namespace qv
