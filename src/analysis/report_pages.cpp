/*
 * Draws the printed pages of the report and the re-alignment screen: a mapping scales the page's
 * own coordinates to the paper, the content is drawn in them, and the mapping is reset for
 * whatever uses the device next.
 */
#include "analysis/report_pages.h"

namespace qv {

namespace {

Size PageOf(const PrintState& print) {
    return Size{print.PageWidth, print.PageHeight};
}

}  // namespace

void DrawReportPage(Dc& page, const PrintState& print, const ReportSource& source,
                    ReportOutcome& outcome, std::int16_t& bodymakerTypeShown) {
    ApplyMapping(page, ReportPageMapping(PageOf(print)));
    DrawReport(page, source, ReportPaint{print.Printing, print.PageHeight, 0}, outcome,
               bodymakerTypeShown);
    page.ResetMapping();
}

void DrawAdjustmentsPage(Dc& page, const PrintState& print, const std::vector<PageTitle>& titles,
                         OffscreenImage& picture) {
    ApplyMapping(page, AdjustmentsPageMapping(PageOf(print)));
    page.SetTextColor(kPrintTextColor);
    page.SetBkMode(BkMode::Transparent);
    page.SetTextAlign(kAlignCenter | kAlignTop);
    page.SetFont(AdjustmentsTitleFont(print.PageHeight));
    for (const PageTitle& t : titles) page.TextOut(t.at, t.text);
    // Undoes the centring the titles needed, so it does not carry over to later text.
    page.SetTextAlign(kAlignLeft | kAlignTop);
    page.DrawImage(kAdjustmentsPictureAt, picture);
    page.ResetMapping();
}

}  // namespace qv
