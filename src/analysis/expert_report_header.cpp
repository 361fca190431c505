/*
 * Writes the block at the top of the report: a column of grey labels, then the values of one
 * record beside it or of two records in two columns. Labels and values are drawn in separate
 * passes that share the same first row and row step, so their order must match. At the end it
 * places the writer below the comments and selects the body font and colour for the sections that
 * follow.
 */
#include <algorithm>
#include <cstdio>

#include "analysis/expert_report_parts.h"
#include "display/print_page.h"
#include "model/field_text.h"
#include "record/header_text.h"

namespace qv {

namespace {

constexpr int kHeaderRow = 18;
constexpr int kCommentBottom = 500;
// Comments drawn taller than this took more than one line.
constexpr int kOneLine = 20;

Font HeaderFont(const ReportPaint& paint) {
    if (paint.printing) return ReportHeaderFont(paint.pageHeight);
    return Font{"MS Sans Serif", 13, 400};  // the system's variable-pitch font
}

Font BodyFont(const ReportPaint& paint) {
    if (paint.printing) return ReportBodyFont(paint.pageHeight);
    return Font{"System", 16, 600};
}

struct Column {
    int record = 0;
    int x = 0;      // value column
    int right = 0;  // right edge of the comments (and of row 1 in two columns)
};

// The values of one record on the label rows; returns the drawn height of its comments.
int DrawValues(ReportWriter& w, const ReportSource& source, const Column& c, int row1,
               bool clipRow1) {
    Dc& dc = w.dc();
    const MeasurementRecord& r = *source.records[c.record];
    const int top = w.Top();
    const bool location = r.LocationLength != 0;
    // A record without a location is named by its file title.
    const std::string bodymaker = location ? FieldText(r.LocationText) : source.fileTitle[c.record];
    // In two columns a long name is cut at the column's right edge so that it cannot run into its
    // neighbour. DrawText needs `top` added, while TextAt takes the row alone.
    if (clipRow1)
        dc.DrawText(bodymaker, {c.x, top + row1, c.right, top + kCommentBottom}, kFormatLeft);
    else
        w.TextAt(c.x, row1, bodymaker);
    w.TextAt(c.x, row1 + kHeaderRow, FieldText(r.GaugePositionName));
    const int row3 = row1 + 2 * kHeaderRow;
    // The time follows the date by at least a space's room, however wide the
    // date reads in the font; the additional info moves with it.
    const std::string date = CaptureDateText(r.DateText);
    w.TextAt(c.x, row3, date);
    // At least 67 from the column, or further if the date needs it: a date 80 wide with 6 for the
    // two spaces puts the time at 86.
    const int timeX = std::max(c.x + 67, c.x + dc.TextExtent(date).cx + dc.TextExtent("  ").cx);
    w.TextAt(timeX, row3, FieldText(r.TimeText));
    if (location && !source.additionalInfo[c.record].empty())
        w.TextAt(timeX + 27, row3, ",  (" + source.additionalInfo[c.record] + ")");
    char text[32];
    std::snprintf(text, sizeof text, "%d", r.StartSpeedCpm);
    w.TextAt(c.x, row1 + 3 * kHeaderRow, text);
    std::snprintf(text, sizeof text, "%d", r.SpeedCpm);
    w.TextAt(c.x, row1 + 4 * kHeaderRow, text);
    // Seconds are padded to two digits, so 125 s reads 2:05.
    std::snprintf(text, sizeof text, "%d:%.2d", r.RunDurationSec / 60, r.RunDurationSec % 60);
    w.TextAt(c.x, row1 + 5 * kHeaderRow, text);
    const int row7 = row1 + 6 * kHeaderRow;
    return dc.DrawText(FieldText(r.Comments), {c.x, top + row7, c.right, top + kCommentBottom},
                       kFormatLeft | kFormatWordBreak);
}

}  // namespace

void DrawReportHeader(ReportWriter& w, const ReportSource& source, const ReportPaint& paint) {
    Dc& dc = w.dc();
    const Color body = ReportBodyColor(paint.printing);
    if (paint.printing) dc.SetTextColor(body);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    if (paint.printing) {
        dc.SetFont(ReportTitleFont(paint.pageHeight));
        w.TextAt(kReportMargin + 40, 0, "QUORVANE - Expert System Report");
    }

    dc.SetFont(HeaderFont(paint));
    dc.SetTextColor(kReportGrey);
    // Printing starts 30 lower to leave room for the title line.
    const int row1 = 20 + (paint.printing ? 30 : 0);
    static constexpr const char* kLabels[] = {
        "Bodymaker:",          "Gauge Position:",         "Measured on:", "Speed at start (cpm):",
        "Speed at end (cpm):", "Run Duration (min:sec):", "Comments:"};
    int row = row1;
    for (const char* label : kLabels) {
        w.TextAt(kReportMargin, row, label);
        row += kHeaderRow;
    }
    // The loop ends one step past the last label. From row1 = 20 it stops at 146, which gives 128,
    // the row where DrawValues puts the comments.
    const int row7 = row - kHeaderRow;

    dc.SetTextColor(body);
    bool tall = false;
    if (source.twoPosition) {
        // Record 1 goes in the left column and record 0 in the right.
        const int left = DrawValues(w, source, {1, kReportMargin + 140, 370}, row1, true);
        const int right = DrawValues(w, source, {0, kReportMargin + 370, 600}, row1, true);
        tall = left > kOneLine || right > kOneLine;
    } else {
        tall = DrawValues(w, source, {source.activeSide, kReportMargin + 150, 580}, row1, false) >
               kOneLine;
    }
    // Comments of more than one line in either column add 10 to the gap before the body.
    w.SetY(row7 + (tall ? 25 : 15));
    dc.SetFont(BodyFont(paint));
    dc.SetTextColor(body);
}

}  // namespace qv
