/*
 * Draws a static measurement on two surfaces: DrawStaticViewer places everything from a layout
 * computed for the window, DrawStaticPage at fixed logical coordinates. Both take the same path:
 * the target first, then the side labels that file.Vertical() chooses, then the points over the
 * target, and last the table. DrawPoints and DrawTable get their positions as arguments, the
 * table's in a TableGeometry, and so serve both surfaces. PrintStaticPage sets a mapping around
 * the page drawing, so that its logical units fit the device.
 */
#include "static/static_viewer_paint.h"

#include <algorithm>

#include "database/database_paths.h"
#include "display/graph_text.h"
#include "display/plot_mark.h"
#include "display/print_page.h"
#include "static/static_drawing.h"
#include "static/static_values.h"

namespace qv {

namespace {

constexpr Color kTextColor = Rgb(0, 0, 0);
// The viewer turns a point into a rim arrow from 10 thou.
constexpr double kViewerArrowSquared = 100.0;

// Where the table goes: column centres, rule lines and rows.
struct TableGeometry {
    int legendX = 0;                  // centre of the legend marks
    int columns[5] = {};              // centres: position, total, vertical, horizontal, time
    int ruleLeft = 0, ruleRight = 0;  // the rule lines
    int ruleTop = 0;                  // above the headings
    int headingY = 0;                 // first heading line (second one lineHeight lower)
    int lineHeight = 14;
    int ruleBelowHeadings = 0;
    int firstRowY = 0;
    int rowHeight = 14;
    Font text;
    int legendHalf = 10;  // half the legend square
};

void Rule(Dc& dc, int left, int right, int y) {
    dc.SetPen(Pen{PenStyle::Solid, 1, kStaticLineColor});
    dc.MoveTo(Point{left, y});
    dc.LineTo(Point{right, y});
}

void DrawPoints(Dc& dc, const StaticFile& file, Point centre, int radius) {
    for (int i = 0; i < file.Total(); ++i) {
        const StaticPoint& p = file.points[static_cast<std::size_t>(i)];
        // The vertical reading changes sign, as in the table's vertical column; the horizontal one
        // is used as it is. The arrow limit is passed squared: 10 thou gives 100.
        const PlotMark mark = PlotMarkFor(p.horizontal, -p.rawVertical, centre, radius,
                                          kStaticMarkStyle, kViewerArrowSquared);
        DrawPlotMark(dc, mark, kStaticMarkStyle, kStaticPositionColors[PositionOfPoint(file, i)]);
    }
}

void DrawTable(Dc& dc, const StaticViewData& d, const TableGeometry& g, Color background) {
    const bool vertical = d.file.Vertical();
    // The micro sign is spelled as its two UTF-8 bytes; the escape ends at the "m", which is no
    // hex digit.
    const char* unit = d.metric ? "(\xC2\xB5m)" : "(thou)";
    Rule(dc, g.ruleLeft, g.ruleRight, g.ruleTop);
    const auto heading = [&](int column, int line, const char* text) {
        PutText(dc, g.text, kTextColor, kCentre, g.columns[column],
                g.headingY + line * g.lineHeight, text);
    };
    heading(0, 0, "Gauge");
    heading(0, 1, "Position");
    heading(1, 0, "Total");
    // Only the headings change for a vertical file; the columns below hold the same two readings.
    heading(2, 0, vertical ? "Front-Back" : "Vertical");
    heading(3, 0, vertical ? "Left-Right" : "Horizontal");
    heading(4, 0, "Time");
    for (int c = 1; c <= 3; ++c) heading(c, 1, unit);
    Rule(dc, g.ruleLeft, g.ruleRight, g.ruleBelowHeadings);

    int y = g.firstRowY;
    for (int i = 0; i < d.file.Total(); ++i) {
        const int position = PositionOfPoint(d.file, i);
        // The position name and the legend mark appear only on the first row of a run of points
        // with the same position: positions 0, 0, 1 label the first and the third row. Testing i
        // == 0 first keeps i - 1 from becoming negative.
        const bool first = i == 0 || PositionOfPoint(d.file, i - 1) != position;
        const StaticPointTexts t = PointTexts(d.file.points[static_cast<std::size_t>(i)], d.metric);
        if (first) {
            PutText(dc, g.text, kTextColor, kCentre, g.columns[0], y,
                    kStaticPositionNames[position]);
            const Point at{g.legendX, y + g.text.height / 2};
            const int h = g.legendHalf;
            // The + 1 makes the sides 2h + 1 long, 21 for h = 10, with the mark's centre in the
            // middle. The fill must precede the mark, or it would cover it.
            dc.FillRect(Rect{at.x - h, at.y - h, at.x + h + 1, at.y + h + 1}, background);
            DrawPlotMark(dc, PlotMark{false, at, {}, {}, {}}, kStaticMarkStyle,
                         kStaticPositionColors[position]);
        }
        const std::string* cells[4] = {&t.total, &t.vertical, &t.horizontal, &t.time};
        // Column 0 holds the position name, so the four cells start at column 1.
        for (int c = 0; c < 4; ++c)
            PutText(dc, g.text, kTextColor, kCentre, g.columns[c + 1], y, *cells[c]);
        y += g.rowHeight;
    }
    // y has moved one row past the last point, so the closing rule follows the number of rows;
    // without points it lies just below the headings.
    Rule(dc, g.ruleLeft, g.ruleRight, y + 2);
}

}  // namespace

std::string StaticPlaceText(const StaticViewData& d) {
    // The bodymaker goes in unchecked. A level that is not real takes its comma with it, so a file
    // without a real line reads "BM3, Plant A".
    std::string text = d.bodymaker;
    if (IsRealLevel(d.line)) text += ", " + d.line;
    if (IsRealLevel(d.plant)) text += ", " + d.plant;
    return text;
}

void DrawStaticViewer(Dc& dc, const StaticViewData& d, const StaticScreenLayout& l) {
    // The fill covers the whole client area and has to come before all other drawing.
    dc.FillRect(Rect{0, 0, l.width, l.height}, kStaticBackground);
    StaticTargetPaint p;
    p.centre = l.centre;
    p.radius = l.radius;
    p.greyRadius = l.greyRadius;
    p.plotFilled = true;
    p.alarmLimit = d.alarmLimit;
    p.metric = d.metric;
    p.labelFont = Font{"Arial", l.labelFont, 400};
    DrawStaticTarget(dc, p);

    const Font bold{"Arial", l.labelFont, 700};
    const Font heading{"Arial", l.headingFont, 700};
    const Point c = l.centre;
    if (d.file.Vertical()) {
        const int gap = l.labelFont / 2;
        // The lower bound of 2 keeps the label inside the window when the grey ring nearly reaches
        // the top: centre 100, ring 90 and font 12 would give -4.
        PutText(dc, bold, kStaticLineColor, kCentre, c.x,
                std::max(2, c.y - l.greyRadius - l.labelFont - 2), "BACK OF MACHINE");
        PutText(dc, bold, kStaticLineColor, kCentre, c.x, c.y + l.greyRadius + gap,
                "FRONT OF MACHINE");
        PutText(dc, bold, kStaticLineColor, kCentre, c.x,
                c.y + l.greyRadius + gap + l.labelFont + 2, "(OPERATOR SIDE)");
        // LEFT is aligned by its right end and RIGHT by its left end, so both keep the same gap
        // from the rim whatever their text widths.
        PutText(dc, bold, kWhite, kRight, c.x - l.radius - gap, c.y - l.labelFont / 2, "LEFT");
        PutText(dc, bold, kWhite, kLeft, c.x + l.radius + gap, c.y - l.labelFont / 2, "RIGHT");
        DrawViewFromAbove(dc, l.viewFromAbove, bold, kStaticLineColor);
    } else {
        DrawSideArrow(dc, l.sideArrow, kScreenSideLabels, bold, kStaticLineColor);
    }
    // The points come after the target, whose filled plot would otherwise hide them.
    DrawPoints(dc, d.file, c, l.radius);

    // The bodymaker, line and plant and the date, then the table, in the
    // right-hand column.
    const int left = l.settings.left, right = l.settings.right;
    const int middle = (left + right) / 2;
    PutText(dc, heading, kTextColor, kCentre, middle, l.settings.top, StaticPlaceText(d));
    PutText(dc, heading, kTextColor, kCentre, middle, l.settings.top + l.headingFont * 3 / 2,
            d.dateText);

    TableGeometry g;
    g.text = Font{"Arial", l.labelFont, 400};
    g.lineHeight = g.rowHeight = l.labelFont * 3 / 2;
    // The legend takes two font heights at the left and five equal columns share the rest. From
    // left 600 to right 1000 with font 12, the legend is 24 wide and centred at 612, the step is
    // 376 / 5 = 75, and the column centres are 661, 736, 811, 886 and 961.
    const int legend = l.labelFont * 2;
    const int step = (right - left - legend) / 5;
    g.legendX = left + legend / 2;
    for (int i = 0; i < 5; ++i) g.columns[i] = left + legend + step * i + step / 2;
    g.ruleLeft = left;
    g.ruleRight = right;
    // Four heading heights leave room for the two text lines above, the second of which starts one
    // and a half heights down. Each vertical position below builds on the one before, so the order
    // of these assignments matters.
    g.ruleTop = l.settings.top + l.headingFont * 4;
    g.headingY = g.ruleTop + l.labelFont / 3;
    g.ruleBelowHeadings = g.headingY + 2 * g.lineHeight + l.labelFont / 4;
    g.firstRowY = g.ruleBelowHeadings + l.labelFont / 3;
    // Half the cross plus a border of 2, so that the legend square reaches beyond the mark.
    g.legendHalf = kStaticMarkStyle.crossLength / 2 + 2;
    DrawTable(dc, d, g, kStaticBackground);
}

void PrintStaticPage(Dc& page, int pageWidth, int pageHeight, const StaticViewData& data) {
    ApplyMapping(page, ReportPageMapping(Size{pageWidth, pageHeight}));
    DrawStaticPage(page, data);
    // The reset gives the caller the page back in device units; drawing after this call would
    // otherwise be scaled as well.
    page.ResetMapping();
}

void DrawStaticPage(Dc& dc, const StaticViewData& d) {
    // The sizes derive from the logical page height: 683 gives 19 for the title and 12 for the
    // text.
    const Font title{"Arial", kReportPage.cy / 35, 500, false, true};
    const Font text{"MS Sans Serif", kReportPage.cy / 56, 300};
    PutText(dc, title, kTextColor, kCentre, 290, 0, kStaticPageTitle);
    PutText(dc, text, kTextColor, kCentre, 290, 45, StaticPlaceText(d));
    PutText(dc, text, kTextColor, kCentre, 290, 65, d.dateText);

    // With radius 165 the plot spans 125 to 455 across and 115 to 445 down. The fixed label
    // positions below are chosen around these bounds, so moving the target means moving them too.
    const Point c{290, 280};
    constexpr int kRadius = 165;
    StaticTargetPaint p;
    p.centre = c;
    p.radius = kRadius;
    p.plotFilled = true;
    // The print sets its own plot and alarm colours, which the window leaves at the defaults of
    // StaticTargetPaint.
    p.plotColor = kPrintedPlotColor;
    p.alarmColor = kPrintedGreen;
    p.alarmLimit = d.alarmLimit;
    p.metric = d.metric;
    p.labelFont = text;
    DrawStaticTarget(dc, p);

    if (d.file.Vertical()) {
        PutText(dc, text, kTextColor, kCentre, 293, 452, "FRONT OF MACHINE");
        PutText(dc, text, kTextColor, kCentre, 293, 467, "(OPERATOR SIDE)");
        PutText(dc, text, kTextColor, kCentre, 100, 273, "LEFT");
        PutText(dc, text, kTextColor, kCentre, 483, 273, "RIGHT");
        DrawViewFromAbove(dc, Rect{76, 105, 146, 175}, text, kStaticLineColor);
    } else {
        SideArrow a;
        a.y = 460;
        // The arrow runs from 190 to 390, centred under the target.
        a.left = c.x - 100;
        a.right = c.x + 100;
        a.leftLabelX = 158;
        a.rightLabelX = 428;
        a.labelY = 445;
        a.lineHeight = 13;
        a.head = 8;
        DrawSideArrow(dc, a, kPrintedSideLabels, text, kStaticLineColor);
    }
    DrawPoints(dc, d.file, c, kRadius);

    TableGeometry g;
    g.text = text;
    g.legendX = 100;
    const int columns[5] = {150, 234, 316, 398, 485};
    // A built-in array cannot be assigned, so the centres are copied in.
    std::copy(std::begin(columns), std::end(columns), g.columns);
    g.ruleLeft = 76;
    g.ruleRight = 530;
    g.ruleTop = 517;
    g.headingY = 525;
    g.lineHeight = 15;
    g.ruleBelowHeadings = 561;
    // The rows start below the rule at 561 and advance by 15; six points end at 658 and put the
    // closing rule at 660.
    g.firstRowY = 568;
    g.rowHeight = 15;
    g.legendHalf = 10;
    DrawTable(dc, d, g, kWhite);
}

}  // namespace qv
