// qvn-cli print: the printed pages as PDF files and pictures, written
// atomically, with failures reported.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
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

// Counts page objects in the raw bytes. The [^s] keeps out the "/Type /Pages" node of the page
// tree, which would otherwise add one to the count. Page objects inside a compressed object stream
// would not be seen.
int PdfPages(const Bytes& pdf) {
    const std::string text(pdf.begin(), pdf.end());
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), page), {}));
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const Bytes& png) {
    // PNG stores numbers with the high byte first. Width and height follow the 8-byte signature
    // and the 8 bytes of chunk length and type, so they sit at 16 and 20, and the data must hold
    // at least 24 bytes.
    const auto be = [&](std::size_t at) {
        return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    return {be(16), be(20)};
}

// Gives each test a fresh root with two records: file, the default one, and left, a second gauge
// position for the two-sided printouts. Print adds the root to every command.
class PrintCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file = root.Write("run.dat", EncodeDataFile(test::RecordBuilder().Build()));
        // The second record needs its own position index, name and forward window so that it
        // stands for the other gauge position, not for a copy of the first.
        test::RecordBuilder die;
        die.GaugePosition(1, "FINAL DIE").ForwardWindow(130, 170);
        left = root.Write("die.dat", EncodeDataFile(die.Build()));
    }
    test::CliRun Print(const std::string& args) {
        return RunCli("print " + args + " --root " + Quoted(root.Dir()));
    }
    test::TempRoot root;
    std::filesystem::path file, left;
};

TEST_F(PrintCommandTest, EachPrintoutIsOnePdfPage) {
    const std::string cases[] = {"view",
                                 "view --left " + Quoted(left),
                                 "report",
                                 "report --left " + Quoted(left),
                                 "adjust",
                                 "adjust --xy",
                                 "view --paper Letter --portrait"};
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        const auto out = root.Dir() / "page.pdf";
        // The data file has to go between the kind of printout and its options. "adjust --xy"
        // splits into "adjust" and " --xy"; "report" has no space, so find returns npos, the whole
        // string is the kind and the rest is empty.
        const std::string what = c.substr(0, c.find(' '));
        const std::string rest = c.size() > what.size() ? c.substr(what.size()) : "";
        ASSERT_EQ(Print(what + " " + Quoted(file) + rest + " --out " + Quoted(out)).exitCode, 0);
        const auto pdf = ReadWholeFile(out);
        ASSERT_TRUE(pdf);
        EXPECT_EQ(PdfPages(*pdf), 1);
        // Without this, a later case that wrote nothing would pass on the page left by the one
        // before.
        std::filesystem::remove(out);
    }
}

TEST_F(PrintCommandTest, APictureOfThePageHasThePapersShapeAt300Dpi) {
    const auto out = root.Dir() / "report.png";
    ASSERT_EQ(Print("report " + Quoted(file) + " --out " + Quoted(out)).exitCode, 0);
    const auto png = ReadWholeFile(out);
    ASSERT_TRUE(png);
    // A4 upright (210 × 297 mm) and Letter on its side (11 × 8.5 inches), to a pixel.
    const auto near = [](std::pair<int, int> size, double w, double h) {
        return std::abs(size.first - w) <= 1.5 && std::abs(size.second - h) <= 1.5;
    };
    EXPECT_TRUE(near(PngSize(*png), 210 / 25.4 * 300, 297 / 25.4 * 300));
    const auto view = root.Dir() / "view.png";
    ASSERT_EQ(Print("view " + Quoted(file) + " --paper Letter --out " + Quoted(view)).exitCode, 0);
    // With no orientation given, view lies on its side while report stands upright: 11 × 300 =
    // 3300 wide and 8.5 × 300 = 2550 high.
    EXPECT_TRUE(near(PngSize(*ReadWholeFile(view)), 3300, 2550));
}

TEST_F(PrintCommandTest, FailuresAreReportedAndLeaveNoFile) {
    const auto missing = root.Dir() / "no folder" / "page.pdf";
    EXPECT_EQ(Print("view " + Quoted(file) + " --out " + Quoted(missing)).exitCode, 1);
    // The missing folder must not be created on the way to the failure.
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));

    // A report that stops at a validity check has nothing to adjust.
    const auto shortRun =
        root.Write("short.dat", EncodeDataFile(test::RecordBuilder().StrokeCount(12).Build()));
    const auto out = root.Dir() / "adjust.pdf";
    EXPECT_EQ(Print("adjust " + Quoted(shortRun) + " --out " + Quoted(out)).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(Print("report " + Quoted(root.Dir() / "none.dat") + " --out " + Quoted(out)).exitCode,
              1);
    EXPECT_FALSE(std::filesystem::exists(out));

    // Each of these is refused as a usage error: an unknown kind, an unsupported extension, --xy
    // with view, an unknown paper and no --out at all.
    for (const std::string& bad :
         {"page " + Quoted(file) + " --out " + Quoted(out),
          "view " + Quoted(file) + " --out page.svg",
          "view " + Quoted(file) + " --xy --out " + Quoted(out),
          "view " + Quoted(file) + " --paper A3 --out " + Quoted(out), "view " + Quoted(file)})
        EXPECT_EQ(Print(bad).exitCode, 2) << bad;
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace qv
