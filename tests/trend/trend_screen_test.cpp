/*
 * Runs TrendScreen against data files written to a temporary folder tree, with a scripted UI that
 * records print and PDF output. The fixture rebuilds the same three files before each test, and
 * each test opens its own screen on BM1, so the expected counts, file names and paths all follow
 * from that set.
 */
#include "trend/trend_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scripted_ui.h"
#include "record/data_file.h"
#include "record/stroke_statistics.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

class TrendScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each date becomes both the record's date and the file name. BM1 gets two files and BM2
        // one, which the history sizes 2 and 1 below rely on.
        for (const auto& [bm, date] : {std::pair{"BM1", "01-01-25"}, std::pair{"BM1", "01-02-25"},
                                       std::pair{"BM2", "01-03-25"}}) {
            test::RecordBuilder b;
            b.ConstantBlock(0, {1, 0}).ConstantBlock(2, {2, 0}).DateTime(date, "10:00");
            MeasurementRecord r = b.Build();
            // Has to come before encoding, or its results would not reach the file.
            ComputeSummary(r);
            root.Write(std::string("P1/L1/") + bm + "/" + date + ".dat", EncodeDataFile(r));
        }
    }
    TrendScreen Open(const std::string& bodymaker) {
        return TrendScreen(root.Dir(), DatabaseSelection{"P1", "L1", bodymaker}, settings, ui,
                           print);
    }
    test::TempRoot root;
    Settings settings;
    ScriptedUi ui;
    PrintState print;
};

TEST_F(TrendScreenTest, ShowsTheRememberedBodymakerAndFollowsTheLists) {
    TrendScreen screen = Open("BM1");
    EXPECT_EQ(screen.Page().location, "P1 / L1 / BM1");
    EXPECT_EQ(screen.Page().history.entries.size(), 2u);
    screen.PickBodymaker("BM2");
    EXPECT_EQ(screen.Page().history.entries.size(), 1u);
    // A blank choice matches no bodymaker folder, so the history is expected to empty rather than
    // keep BM2's entry.
    screen.PickBodymaker(" ");
    EXPECT_TRUE(screen.Page().history.entries.empty());
}

TEST_F(TrendScreenTest, HoverDescribesAPointAndADoubleClickChoosesItsFile) {
    TrendScreen screen = Open("BM1");
    // Hovering and choosing work on chart positions, so the layout comes first.
    const TrendChart& chart = screen.LayOut(Rect{0, 0, 1000, 700});
    // Copied, so the position stays usable whatever later calls do to the chart. The last point is
    // the newer file, 01-02-25.
    const TrendPoint second = chart.rows[kTrendToolpack].points.back();
    const auto lines = screen.HoverAt(second.at);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "01-02-25.dat");
    EXPECT_TRUE(screen.HoverAt(Point{5, 5}).empty());

    EXPECT_FALSE(screen.ChooseAt(Point{5, 5}));
    EXPECT_FALSE(screen.chosenFile);
    // Fatal on failure because the next line dereferences chosenFile.
    ASSERT_TRUE(screen.ChooseAt(second.at));
    EXPECT_EQ(*screen.chosenFile, root.Dir() / "P1/L1/BM1/01-02-25.dat");
}

TEST_F(TrendScreenTest, PrintsOnePageAndExportsItAsPdf) {
    TrendScreen screen = Open("BM1");
    screen.Print();
    EXPECT_EQ(ui.orientation, PageOrientation::Landscape);  // the page is wide
    ASSERT_EQ(ui.printer.started, (std::vector<std::string>{kPrintJobName}));
    EXPECT_EQ(ui.printer.pagesEnded, 1);
    ASSERT_FALSE(ui.printer.page.mappings.empty());
    const RecordedMapping& m = ui.printer.page.mappings.front();
    EXPECT_EQ(m.windowExtent, kTrendPageSize);
    EXPECT_EQ(m.viewportOrigin, (Point{kA4Portrait600.cx / 16, kA4Portrait600.cy / 12}));
    const auto texts = ui.printer.page.TextStrings();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Trend for this Bodymaker: P1 / L1 / BM1"),
              texts.end());
    EXPECT_FALSE(print.Printing);

    // The one queued reply cancels the first export; the second finds the queue used up and goes
    // through, so exactly one page is expected.
    ui.replies = {kIdCancel};
    screen.ExportPdf();
    EXPECT_TRUE(ui.pdfFile.started.empty());
    screen.ExportPdf();
    EXPECT_EQ(ui.pdfFile.pagesEnded, 1);
    EXPECT_EQ(ui.pdfName, "BM1 trend.pdf");
    EXPECT_EQ(ui.pdfFolder, (root.Dir() / "P1/L1/BM1").string());
    EXPECT_EQ(ui.orientation, PageOrientation::Landscape);
}

}  // namespace
}  // namespace qv
