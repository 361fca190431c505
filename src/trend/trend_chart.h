#pragma once
// The geometry of the trend screen: one row per figure, stacked, against a
// shared time axis; where every point of the history lands; which point lies
// under the mouse. Pure functions of the history, the area and the options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/settings.h"
#include "platform/dc.h"
#include "trend/bodymaker_history.h"

namespace qv {

enum TrendRowKind { kTrendToolpack, kTrendDrift, kTrendShift, kTrendDome, kTrendSpeed, kTrendRows };

struct TrendOptions {
    bool metric = false;         // µm (trunc of thou × 25) in place of thou
    float alarmToolpack = 2.0f;  // Options' forward-stroke alarm, thou
    float alarmDome = 5.0f;      // Options' dome-station alarm, thou
};

struct TrendTick {
    int pos = 0;  // pixel: x on the time axis, y on a value axis
    std::string label;
};

struct TrendPoint {
    Point at;
    int entry = 0;           // index into BodymakerHistory::entries
    bool secondary = false;  // first strokes of the tool-pack row, worst stroke of the dome row
    float value = 0;         // in the row's unit
};

struct TrendRow {
    TrendRowKind kind = kTrendToolpack;
    std::string title;
    std::string unit;
    Rect plot;                   // the plotting area
    float top = 1;               // value at plot.top; plot.bottom is 0
    std::optional<int> bandTop;  // y of the alarm limit: the band runs from it down to 0
    std::vector<TrendTick> ticks;
    std::vector<TrendPoint> points;
};

struct TrendChart {
    Rect area;
    std::int64_t timeFrom = 0, timeTo = 0;  // Unix seconds at the plots' left and right
    std::vector<TrendTick> timeTicks;
    std::vector<TrendRow> rows;
};

// Units and alarm limits as Options hold them.
TrendOptions TrendOptionsOf(const Settings& settings);

// The bodymaker's place in the database: the real levels joined by " / ".
std::string TrendLocation(const std::string& plant, const std::string& line,
                          const std::string& bodymaker);

TrendChart LayoutTrendChart(const BodymakerHistory& history, const Rect& area,
                            const TrendOptions& options);

// The point within a few pixels of `mouse`, nearest first.
std::optional<TrendPoint> PointUnder(const TrendChart& chart, Point mouse);

// The lines a hover box shows for one measurement: file, time, position,
// every figure in the chart's units, condition, comments, additional info.
std::vector<std::string> DescribeEntry(const HistoryEntry& entry, const TrendOptions& options);

}  // namespace qv
