/*
 * Maps views and reports onto a printed page and supplies the fonts, titles and file name that go
 * with them. Each mapping pairs a logical window with a rectangle on the page; ApplyMapping hands
 * it to the device, after which drawing code can keep using window coordinates. Font heights are
 * therefore chosen near the screen's, not in page units.
 */
#include "display/print_page.h"

#include <algorithm>
#include <cmath>

#include "display/view_paint.h"

namespace qv {

namespace {

constexpr double kViewShare = 0.91;
constexpr double kAdjustmentsShare = 0.8;

// The rectangle starts 1/16 across and 1/12 down the page. At a share of 0.91, a page of 4800 by
// 6600 gives origin (300, 550) and extent 4368 by 6006, ending at (4668, 6556), still on the page.
PageMapping OntoPage(Size page, Size window, double share) {
    return PageMapping{Point{0, 0}, window, Point{page.cx / 16, page.cy / 12},
                       Size{static_cast<int>(share * page.cx), static_cast<int>(share * page.cy)}};
}

double Share(int extent, double fraction) {
    return kViewShare * extent * fraction;
}

// The heights the screen uses for the report's body and header; the title,
// which the screen does not show, keeps the formulas' ratio to the body.
constexpr int kScreenBody = 16;
constexpr int kScreenHeader = 13;
// Multiplying before dividing matters in integers: 16 * 48 / 35 is 21, while 48 / 35 alone would
// be 1.
constexpr int kScreenTitle = kScreenBody * 48 / 35;

}  // namespace

double PageMapping::Scale() const {
    if (windowExtent.cx == 0 || windowExtent.cy == 0) return 1.0;
    // An isotropic mapping uses one factor for both axes, the smaller one: a window of 1000 by 700
    // on 4368 by 6006 gives 4.368, not 8.58.
    return std::min(std::abs(static_cast<double>(viewportExtent.cx) / windowExtent.cx),
                    std::abs(static_cast<double>(viewportExtent.cy) / windowExtent.cy));
}

void ApplyMapping(Dc& dc, const PageMapping& m) {
    dc.SetIsotropicMapping(m.windowOrigin, m.windowExtent, m.viewportOrigin, m.viewportExtent);
}

PageMapping ViewPageMapping(Size page, int drawWidth, int drawHeight) {
    return OntoPage(page, Size{drawWidth + 1, drawHeight - 8}, kViewShare);
}

PageMapping ReportPageMapping(Size page) {
    return OntoPage(page, kReportPage, kViewShare);
}

PageMapping AdjustmentsPageMapping(Size page) {
    return OntoPage(page, kReportPage, kAdjustmentsShare);
}

int PrintedFontHeight(double formula, int screenHeight) {
    // Clamped before the cast, as converting an out-of-range double to int is undefined.
    const int height = std::isfinite(formula) ? static_cast<int>(std::clamp(formula, 0.0, 1e6)) : 0;
    // The formula counts only from half the screen height up to the full one: for 16, results of 8
    // to 16 are kept, while 7 or 125 give 16.
    return height <= screenHeight && 2 * height >= screenHeight ? height : screenHeight;
}

Font PrintedSmallFont(int pageWidth, int drawHeight) {
    return Font{
        "MS Sans Serif",
        PrintedFontHeight(Share(pageWidth, 0.013333333333333334), SmallFontHeight(drawHeight)),
        300};
}

Font ReportTitleFont(int pageHeight) {
    return Font{"Arial", PrintedFontHeight(Share(pageHeight, 0.02857142857142857), kScreenTitle),
                500, false, true};
}

Font ReportHeaderFont(int pageHeight) {
    return Font{"MS Sans Serif",
                PrintedFontHeight(Share(pageHeight, 0.017857142857142856), kScreenHeader), 300};
}

Font ReportBodyFont(int pageHeight) {
    return Font{"Arial", PrintedFontHeight(Share(pageHeight, 0.020833333333333332), kScreenBody),
                500};
}

Font AdjustmentsTitleFont(int pageHeight) {
    return ReportTitleFont(pageHeight);
}

std::string PdfFileName(const std::string& fileTitle, const std::string& what) {
    std::string name = fileTitle.empty() ? "Quorvane" : fileTitle;
    if (!what.empty()) name += " " + what;
    // Only the name is offered; the dialog chooses the folder.
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) c = '_';
    return name + ".pdf";
}

std::vector<PageTitle> AdjustmentsPageTitles(const AdjustmentsTitleSource& s) {
    // A location takes precedence over file titles, even with two positions; two titles are
    // stacked 30 units apart.
    if (s.hasLocation) return {{Point{200, 0}, s.locationText}};
    if (s.twoPosition) return {{Point{300, 0}, s.fileTitle[0]}, {Point{300, 30}, s.fileTitle[1]}};
    return {{Point{300, 0}, s.fileTitle[s.activeSide == 1 ? 1 : 0]}};
}

}  // namespace qv
