// The printed page's geometry: mappings, fonts and titles for the papers a
// plant prints on.

#include "display/print_page.h"

#include <gtest/gtest.h>

#include "display/view_paint.h"

namespace qv {
namespace {

struct Paper {
    const char* name;
    Size page;  // device units
};

// A4 and Letter, upright and on their side, at 600 dots per inch.
const Paper kPapers[] = {
    {"A4 portrait", {4960, 7016}},
    {"A4 landscape", {7016, 4960}},
    {"Letter portrait", {5100, 6600}},
    {"Letter landscape", {6600, 5100}},
};

// Where logical point p lands on the device.
Point OnPage(const PageMapping& m, Point p) {
    const double s = m.Scale();
    return Point{m.viewportOrigin.x + static_cast<int>(s * (p.x - m.windowOrigin.x)),
                 m.viewportOrigin.y + static_cast<int>(s * (p.y - m.windowOrigin.y))};
}

TEST(PrintPage, EachLayoutFillsItsShareOfThePageFromTheSameOrigin) {
    const int W = 1277, H = 843;
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        const Size p = paper.page;
        const Point origin{p.cx / 16, p.cy / 12};
        const Size share91{static_cast<int>(0.91 * p.cx), static_cast<int>(0.91 * p.cy)};
        EXPECT_EQ(ViewPageMapping(p, W, H), (PageMapping{{0, 0}, {W + 1, H - 8}, origin, share91}));
        EXPECT_EQ(ReportPageMapping(p), (PageMapping{{0, 0}, {607, 683}, origin, share91}));
        EXPECT_EQ(AdjustmentsPageMapping(p),
                  (PageMapping{{0, 0},
                               {607, 683},
                               origin,
                               {static_cast<int>(0.8 * p.cx), static_cast<int>(0.8 * p.cy)}}));
        // One scale for both axes: the layout keeps its shape and stays on the paper.
        for (const auto& [m, corner] : {std::pair{ViewPageMapping(p, W, H), Point{W + 1, H - 8}},
                                        std::pair{ReportPageMapping(p), Point{607, 683}},
                                        std::pair{AdjustmentsPageMapping(p), Point{607, 683}}}) {
            const Point far = OnPage(m, corner);
            EXPECT_LE(far.x, m.viewportOrigin.x + m.viewportExtent.cx);
            EXPECT_LE(far.y, m.viewportOrigin.y + m.viewportExtent.cy);
            EXPECT_TRUE(far.x >= m.viewportOrigin.x + m.viewportExtent.cx - 2 * m.Scale() ||
                        far.y >= m.viewportOrigin.y + m.viewportExtent.cy - 2 * m.Scale());
        }
    }
}

TEST(PrintPage, FontsFollowThePageFormulasWhereTheyFitTheScreensLayout) {
    struct Row {
        const char* name;
        Size page;
        int small, title, header, body;
    };
    const Row rows[] = {
        // At 72 dots per inch a logical unit is about a device unit: the
        // formulas give 0.91 × 842 / 35, / 56, / 48 and 0.91 × 842 / 75.
        {"A4 at 72 dpi", {842, 842}, 10, 21, 13, 15},
        {"Letter at 72 dpi", {792, 792}, 9, 20, 12, 15},
        // A small font under half the screen's is too small to read.
        {"A4 portrait at 72 dpi", {595, 842}, 16, 21, 13, 15},
        // Any taller than the screen's heights and the header labels run
        // into their values and the long report lines off the page: the
        // heights keep the screen's proportion instead (at 96 dpi the
        // formulas give 29, 18 and 21; only the small font's 13 is usable).
        {"A4 at 96 dpi", {1123, 1123}, 13, 21, 13, 16},
        {"A4 at 150 dpi", {1754, 1754}, 16, 21, 13, 16},
        {"A4 at 600 dpi", {7016, 7016}, 16, 21, 13, 16},
        {"Letter at 600 dpi", {6600, 6600}, 16, 21, 13, 16},
        {"no extents", {0, 0}, 16, 21, 13, 16},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(PrintedSmallFont(r.page.cx, 843), (Font{"MS Sans Serif", r.small, 300}));
        EXPECT_EQ(ReportTitleFont(r.page.cy), (Font{"Arial", r.title, 500, false, true}));
        EXPECT_EQ(ReportHeaderFont(r.page.cy), (Font{"MS Sans Serif", r.header, 300}));
        EXPECT_EQ(ReportBodyFont(r.page.cy), (Font{"Arial", r.body, 500}));
        EXPECT_EQ(AdjustmentsTitleFont(r.page.cy), ReportTitleFont(r.page.cy));
    }
    // The small font's fallback follows the layout's own height.
    EXPECT_EQ(PrintedSmallFont(7016, 1200).height, SmallFontHeight(1200));
    EXPECT_EQ(PrintedSmallFont(7016, 500).height, SmallFontHeight(500));
}

TEST(PrintPage, TheReAlignmentPageIsTitledByLocationOrFileTitles) {
    AdjustmentsTitleSource s;
    s.fileTitle = {"right run", "left run"};
    EXPECT_EQ(AdjustmentsPageTitles(s), (std::vector<PageTitle>{{{300, 0}, "right run"}}));
    s.activeSide = 1;
    EXPECT_EQ(AdjustmentsPageTitles(s), (std::vector<PageTitle>{{{300, 0}, "left run"}}));
    s.twoPosition = true;
    EXPECT_EQ(AdjustmentsPageTitles(s),
              (std::vector<PageTitle>{{{300, 0}, "right run"}, {{300, 30}, "left run"}}));
    s.hasLocation = true;
    s.locationText = "Plant 2 / Line 1 / BM7";
    EXPECT_EQ(AdjustmentsPageTitles(s),
              (std::vector<PageTitle>{{{200, 0}, "Plant 2 / Line 1 / BM7"}}));
}

TEST(PrintPage, ThePdfNameOfferedIsTheFileTitleAndWhatIsPrinted) {
    EXPECT_EQ(PdfFileName("BM7 redraw", "report"), "BM7 redraw report.pdf");
    EXPECT_EQ(PdfFileName("BM7 redraw", ""), "BM7 redraw.pdf");
    EXPECT_EQ(PdfFileName("", "adjustments"), "Quorvane adjustments.pdf");
    EXPECT_EQ(PdfFileName("a/b\\c\n", ""), "a_b_c_.pdf");
}

}  // namespace
}  // namespace qv
