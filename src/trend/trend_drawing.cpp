/*
 * Paints a trend chart whose geometry is already worked out: pixel positions come from the
 * TrendChart, while the history supplies counts, dates and gauge positions. DrawTrend works from
 * back to front and stops after the title when the chart has no rows. DrawTrendPage lays the chart
 * out first, and printing wraps that call in a mapping to paper. The helpers share one Dc and
 * leave their pen, brush, font and alignment selected, so each sets its own before it draws.
 */
#include "trend/trend_drawing.h"

#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace qv {

namespace {

constexpr int kMarkRadius = 4;

Font ChartFont(int height, int weight = 400) {
    Font f;
    f.height = height;
    f.weight = weight;
    return f;
}

std::string DateOf(std::int64_t t) {
    return FormatDateTime(LocalDateTimeOf(t), "%d %b %Y");
}

// The extra 1 on the right and bottom makes up for GDI leaving those edges out: at x = 100 the box
// runs from 96 to 105, nine pixels centred on the point. A hollow mark gets a two-pixel pen
// because its outline is all that shows.
void Mark(Dc& dc, Point at, Color color, bool hollow) {
    dc.SetPen(Pen{PenStyle::Solid, hollow ? 2 : 1, color});
    dc.SetBrush(hollow ? Brush{true, {}} : Brush{false, color});
    dc.Ellipse(Rect{at.x - kMarkRadius, at.y - kMarkRadius, at.x + kMarkRadius + 1,
                    at.y + kMarkRadius + 1});
}

void DrawTitle(Dc& dc, const TrendChart& chart, const BodymakerHistory& history,
               const std::string& location, const GraphPalette& palette) {
    const int x = chart.area.left + 10;
    // Set once here for the whole chart: the legend, row and axis texts drawn later rely on it to
    // leave the background behind them visible.
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.SetFont(ChartFont(18, 700));
    dc.SetTextColor(palette.frame);
    dc.TextOut(Point{x, chart.area.top + 6}, "Trend for this Bodymaker: " + location);

    std::string summary;
    const std::size_t n = history.entries.size();
    // front() and back() need at least one entry, so the empty history is handled first. The count
    // of unreadable files is appended in either case.
    if (n == 0)
        summary = "No measurements: the folder holds no data file that can be read.";
    else
        summary = std::to_string(n) + (n == 1 ? " measurement, " : " measurements, ") +
                  DateOf(history.entries.front().captureTime) + " to " +
                  DateOf(history.entries.back().captureTime);
    if (!history.unreadable.empty())
        summary += "; " + std::to_string(history.unreadable.size()) +
                   (history.unreadable.size() == 1 ? " file could not be read"
                                                   : " files could not be read");
    dc.SetFont(ChartFont(14));
    dc.SetTextColor(palette.value);
    dc.TextOut(Point{x, chart.area.top + 30}, summary);
}

void DrawLegend(Dc& dc, const TrendChart& chart, const GraphPalette& palette) {
    dc.SetFont(ChartFont(13));
    dc.SetTextColor(palette.frame);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    int x = chart.area.left + kMarkRadius + 10;
    const int y = chart.area.top + 50;
    // x is the centre of the next mark and moves on with every item: a text 100 pixels wide shifts
    // it by 10 + 100 + 24 = 134. TextExtent measures in the selected font, so the legend font must
    // be set before the first call.
    auto item = [&](Color color, bool hollow, const std::string& text) {
        Mark(dc, Point{x, y + 7}, color, hollow);
        dc.TextOut(Point{x + 10, y}, text);
        x += 10 + dc.TextExtent(text).cx + 24;
    };
    item(TrendPositionColor(1), false, "Gauge position 1");
    item(TrendPositionColor(2), false, "Gauge position 2");
    item(palette.frame, false, "last 5 strokes / dome average");
    item(palette.frame, true, "first 5 strokes / dome worst stroke");
    dc.FillRect(Rect{x, y + 2, x + 18, y + 13}, palette.withinLimit);
    dc.TextOut(Point{x + 24, y}, "within the alarm limit of Options");
}

void DrawRow(Dc& dc, const TrendChart& chart, const TrendRow& row, const BodymakerHistory& history,
             const GraphPalette& palette) {
    const Rect& p = row.plot;
    dc.FillRect(p, palette.background);
    if (row.bandTop)
        dc.FillRect(Rect{p.left, *row.bandTop, p.right, p.bottom}, palette.withinLimit);

    dc.SetPen(Pen{PenStyle::Dot, 1, palette.secondary});
    for (const TrendTick& t : chart.timeTicks) {
        dc.MoveTo(Point{t.pos, p.top});
        dc.LineTo(Point{t.pos, p.bottom});
    }
    dc.SetFont(ChartFont(12));
    dc.SetTextColor(palette.frame);
    dc.SetTextAlign(kAlignRight | kAlignTop);
    for (const TrendTick& t : row.ticks) {
        dc.SetPen(Pen{PenStyle::Dot, 1, palette.secondary});
        dc.MoveTo(Point{p.left, t.pos});
        dc.LineTo(Point{p.right, t.pos});
        dc.TextOut(Point{p.left - 6, t.pos - 7}, t.label);
    }
    dc.SetPen(Pen{PenStyle::Solid, 1, palette.frame});
    // An empty brush, so that the frame does not paint over the band and the grid lines already
    // drawn.
    dc.SetBrush(Brush{true, {}});
    dc.Rectangle(p);

    dc.SetFont(ChartFont(14, 700));
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.TextOut(Point{p.left, p.top - 18}, row.title + " (" + row.unit + ")");

    // One thin line per gauge position and series, in time order.
    std::map<std::pair<int, bool>, std::vector<Point>> lines;
    // The key keeps series apart that must not be joined, such as the first and last strokes of
    // one gauge position. Each entry indexes the history, so the chart must have been laid out
    // from this same history.
    for (const TrendPoint& pt : row.points)
        lines[{history.entries[static_cast<std::size_t>(pt.entry)].position, pt.secondary}]
            .push_back(pt.at);
    for (const auto& [key, points] : lines) {
        dc.SetPen(
            Pen{key.second ? PenStyle::Dot : PenStyle::Solid, 1, TrendPositionColor(key.first)});
        dc.Polyline(points);
    }
    // Years of daily runs put many marks on the same pixel: each is drawn once.
    std::set<std::tuple<int, int, int, bool>> drawn;
    // Marks come after the lines to lie on top of them. Position and series belong to the key, so
    // a hollow mark and a filled one on the same pixel are both drawn.
    for (const TrendPoint& pt : row.points) {
        const int position = history.entries[static_cast<std::size_t>(pt.entry)].position;
        if (!drawn.insert({pt.at.x, pt.at.y, position, pt.secondary}).second) continue;
        Mark(dc, pt.at, TrendPositionColor(position), pt.secondary);
    }
}

void DrawTimeLabels(Dc& dc, const TrendChart& chart, const GraphPalette& palette) {
    // back() needs a row. The labels stand once, under the lowest plot, because the rows share the
    // time axis.
    if (chart.rows.empty()) return;
    const int y = chart.rows.back().plot.bottom + 6;
    dc.SetFont(ChartFont(12));
    dc.SetTextColor(palette.frame);
    dc.SetTextAlign(kAlignCenter | kAlignTop);
    for (const TrendTick& t : chart.timeTicks) dc.TextOut(Point{t.pos, y}, t.label);
}

}  // namespace

// Any position other than 2 gets the blue of position 1.
Color TrendPositionColor(int position) {
    return position == 2 ? Rgb(200, 0, 160) : Rgb(0, 0, 255);
}

void DrawTrend(Dc& dc, const TrendChart& chart, const BodymakerHistory& history,
               const std::string& location, const GraphPalette& palette) {
    dc.FillRect(chart.area, palette.background);
    DrawTitle(dc, chart, history, location, palette);
    if (chart.rows.empty()) return;
    DrawLegend(dc, chart, palette);
    for (const TrendRow& row : chart.rows) DrawRow(dc, chart, row, history, palette);
    DrawTimeLabels(dc, chart, palette);
}

void DrawTrendPage(Dc& dc, const TrendPage& page, const Rect& area, const GraphPalette& palette) {
    DrawTrend(dc, LayoutTrendChart(page.history, area, page.options), page.history, page.location,
              palette);
}

// A page of 6601 by 5101 units starts at (412, 425) and spans 6006 by 4641, fractions dropped.
// Offset and span add up to about 97 % of the width and 99 % of the height, so the chart stays on
// the page.
PageMapping TrendPageMapping(Size page) {
    return PageMapping{Point{0, 0}, kTrendPageSize, Point{page.cx / 16, page.cy / 12},
                       Size{static_cast<int>(0.91 * page.cx), static_cast<int>(0.91 * page.cy)}};
}

void DrawPrintedTrendPage(Dc& page, const TrendPage& trend, Size extent) {
    // The mapping must be in place before anything is drawn, since the layout below is in logical
    // units. It is reset afterwards so that the Dc goes back without it.
    ApplyMapping(page, TrendPageMapping(extent));
    DrawTrendPage(page, trend, Rect{0, 0, kTrendPageSize.cx, kTrendPageSize.cy}, PrintPalette());
    page.ResetMapping();
}

}  // namespace qv
