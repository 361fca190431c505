#pragma once
// Draws the trend screen, one page of it: the title, the legend and every row
// of the chart, on any Dc (the window, a PDF, a printer page, a RecordingDc).

#include <string>

#include "display/graph_palette.h"
#include "display/print_page.h"
#include "platform/dc.h"
#include "trend/bodymaker_history.h"
#include "trend/trend_chart.h"

namespace qv {

// The colour of a gauge position's points.
Color TrendPositionColor(int position);

// `location` names the bodymaker ("Plant A / Line 1 / BM2").
void DrawTrend(Dc& dc, const TrendChart& chart, const BodymakerHistory& history,
               const std::string& location, const GraphPalette& palette);

// What one page of the trend shows.
struct TrendPage {
    BodymakerHistory history;
    std::string location;
    TrendOptions options;
};

// The logical size a page is laid out in before it is scaled onto paper.
inline constexpr Size kTrendPageSize{1400, 900};

// Lays the chart out in `area` and draws it.
void DrawTrendPage(Dc& dc, const TrendPage& page, const Rect& area, const GraphPalette& palette);

// The printed page: kTrendPageSize over 91 % of the page, from 1/16 of its
// width and 1/12 of its height, as the main view prints.
PageMapping TrendPageMapping(Size page);

// Draws the page in print colours onto a printer page of `extent` device units.
void DrawPrintedTrendPage(Dc& page, const TrendPage& trend, Size extent);

}  // namespace qv
