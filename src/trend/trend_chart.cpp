/*
 * Works out the geometry of the trend chart and the texts of its hover box; no drawing happens
 * here. LayoutTrendChart first fixes the time axis, then builds one row per quantity with its
 * scale, ticks, limit band and points, all sharing the same horizontal mapping. PointUnder
 * searches those points for the one near the mouse, and each point carries the index of its
 * history entry. DescribeEntry turns such an entry into lines of text. The layout expects the
 * entries in time order.
 */
#include "trend/trend_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/database_paths.h"
#include "display/summary_figures.h"
#include "model/misalignment_text.h"
#include "platform/clock.h"

namespace qv {

namespace {

constexpr int kLeftMargin = 64;  // value labels
constexpr int kRightMargin = 24;
constexpr int kTopMargin = 64;     // title and legend
constexpr int kBottomMargin = 34;  // time labels
constexpr int kRowTitle = 20;      // a row's title above its plot
constexpr int kRowGap = 10;
constexpr int kMinTickSpacing = 100;  // pixels between time labels
constexpr int kPickRadius = 6;

struct RowSpec {
    TrendRowKind kind;
    const char* title;
    bool misalignment;  // thou / µm, else cpm
};

constexpr std::array<RowSpec, kTrendRows> kRowSpecs{{
    {kTrendToolpack, "Misalignment to the Tool-Pack", true},
    {kTrendDrift, "Drift in Alignment", true},
    {kTrendShift, "Forward-Return Stroke shift in Alignment", true},
    {kTrendDome, "Misalignment to the Dome Station", true},
    {kTrendSpeed, "Speed", false},
}};

// The primary and secondary value of a row for one measurement.
std::array<std::optional<float>, 2> RowValues(TrendRowKind kind, const HistoryFigures& f) {
    switch (kind) {
        case kTrendToolpack:
            // The order matters: LayoutTrendChart marks the second value as the secondary point.
            return {f.toolpackLast, f.toolpackFirst};
        case kTrendDrift:
            return {f.drift, std::nullopt};
        case kTrendShift:
            return {f.shift, std::nullopt};
        case kTrendDome:
            return {f.domeAverage, f.domeWorst};
        default:
            break;
    }
    // A speed of zero or less counts as not known and gives no point.
    if (f.speedCpm <= 0) return {std::nullopt, std::nullopt};
    return {static_cast<float>(f.speedCpm), std::nullopt};
}

// The smallest 1, 2 or 5 × 10^k not below `value`.
float NiceCeil(float value) {
    // The value must be above 0 for the logarithm. For 30 the magnitude is 10; 10 and 20 are too
    // small, so the result is 50.
    const float magnitude = std::pow(10.0f, std::floor(std::log10(value)));
    // The factor 0.9999 lets a value that rounding has put just above a step keep it: 20.001 still
    // gives 20, not 50.
    for (float m : {1.0f, 2.0f, 5.0f, 10.0f})
        if (m * magnitude >= value * 0.9999f) return m * magnitude;
    return 10.0f * magnitude;
}

std::string TickLabel(float value) {
    char text[32];
    if (value == std::floor(value))
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

int ValueY(const TrendRow& row, float value) {
    // Values beyond the scale are held at the plot's edge. With top 20 and a plot 80 high, a value
    // of 5 lies 20 pixels above the bottom.
    const float fraction = std::clamp(value / row.top, 0.0f, 1.0f);
    return row.plot.bottom - static_cast<int>(std::lround(fraction * row.plot.Height()));
}

// Time axis steps: days, weeks, months, quarters, half years, years.
struct TimeStep {
    // A step uses either days or months; TimeBoundaries goes by the months when they are above 0.
    int days = 0, months = 0;
    const char* label;
};
// Kept in ascending order, because LayoutTimeAxis takes the first step that fits.
constexpr std::array<TimeStep, 8> kTimeSteps{{
    {1, 0, "%d %b %Y"},
    {7, 0, "%d %b %Y"},
    {0, 1, "%b %Y"},
    {0, 3, "%b %Y"},
    {0, 6, "%b %Y"},
    {0, 12, "%Y"},
    {0, 24, "%Y"},
    {0, 60, "%Y"},
}};

std::int64_t ApproxSeconds(const TimeStep& s) {
    // A month counts as 30 days. That is close enough to choose a step; the ticks themselves
    // follow the calendar.
    return (s.days + s.months * 30LL) * 86400;
}

// The first boundary of `step` at or after `from`, then every step to `to`.
std::vector<std::int64_t> TimeBoundaries(const TimeStep& step, std::int64_t from, std::int64_t to) {
    LocalDateTime t = LocalDateTimeOf(from);
    // Boundaries lie at local midnight.
    t.hour = t.minute = t.second = 0;
    if (step.months > 0) {
        t.day = 1;
        const int monthIndex = (t.year * 12 + t.month - 1);
        // Rounds down to a multiple of the step, counted in months from year 0. For quarters, May
        // 2024 is month 24292, aligned to 24291, which is April 2024. Five-year steps likewise
        // fall on 2020 and 2025.
        const int aligned = monthIndex / step.months * step.months;
        t.year = aligned / 12;
        t.month = aligned % 12 + 1;
    }
    std::vector<std::int64_t> out;
    // The count is capped, so the loop ends even if the times never pass `to`.
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t s = UnixSecondsOfLocal(t);
        if (s > to) break;
        // The aligned start may lie before `from` and is then skipped.
        if (s >= from) out.push_back(s);
        if (step.months > 0) {
            t.month += step.months;
            // Carries into the next year: November plus three months is 14, which becomes February
            // of the following year.
            t.year += (t.month - 1) / 12;
            t.month = (t.month - 1) % 12 + 1;
        } else {
            t.day += step.days;
            // The day may run past the month's end; the way through Unix seconds turns 36 January
            // into 5 February.
            t = LocalDateTimeOf(UnixSecondsOfLocal(t));  // normalise the day
        }
    }
    return out;
}

void LayoutTimeAxis(TrendChart& chart, const BodymakerHistory& history, int width) {
    // Relies on a non-empty history sorted by time; LayoutTrendChart returns early when there are
    // no entries.
    std::int64_t from = history.entries.front().captureTime;
    std::int64_t to = history.entries.back().captureTime;
    // A thirtieth of the range on each side, but at least 12 hours. A single measurement thus gets
    // a span of one day, and the divisions by span never meet zero.
    const std::int64_t pad = std::max<std::int64_t>((to - from) / 30, 12 * 3600);
    chart.timeFrom = from - pad;
    chart.timeTo = to + pad;
    const std::int64_t span = chart.timeTo - chart.timeFrom;
    const TimeStep* step = &kTimeSteps.back();
    for (const TimeStep& s : kTimeSteps) {
        // Estimates the number of labels and asks for 100 pixels each. A span of 64 days on 800
        // pixels would need 6400 for days and 900 for weeks, but only 200 for months, so months
        // are taken. If nothing fits, the five-year step stays.
        if (width > 0 && span / ApproxSeconds(s) * kMinTickSpacing <= width) {
            step = &s;
            break;
        }
    }
    const int left = chart.area.left + kLeftMargin;
    for (std::int64_t t : TimeBoundaries(*step, chart.timeFrom, chart.timeTo)) {
        const int x = left + static_cast<int>((t - chart.timeFrom) * width / span);
        chart.timeTicks.push_back({x, FormatDateTime(LocalDateTimeOf(t), step->label)});
    }
}

}  // namespace

TrendOptions TrendOptionsOf(const Settings& settings) {
    return TrendOptions{settings.Units == 0, settings.AlarmForwardStroke,
                        settings.AlarmDomeStation};
}

std::string TrendLocation(const std::string& plant, const std::string& line,
                          const std::string& bodymaker) {
    std::string out;
    for (const std::string* level : {&plant, &line, &bodymaker}) {
        if (!IsRealLevel(*level)) continue;
        if (!out.empty()) out += " / ";
        out += *level;
    }
    return out;
}

TrendChart LayoutTrendChart(const BodymakerHistory& history, const Rect& area,
                            const TrendOptions& options) {
    TrendChart chart;
    chart.area = area;
    if (history.entries.empty()) return chart;

    const int left = area.left + kLeftMargin;
    // Keeps the width at one pixel or more in a very narrow area.
    const int right = std::max(left + 1, area.right - kRightMargin);
    const int width = right - left;
    // Must run before the span is taken, as it sets timeFrom and timeTo.
    LayoutTimeAxis(chart, history, width);
    const std::int64_t span = chart.timeTo - chart.timeFrom;

    const int rowsTop = area.top + kTopMargin;
    // At least one pixel of height per row, however low the area is.
    const int rowsBottom = std::max(rowsTop + kTrendRows, area.bottom - kBottomMargin);
    const int rowHeight = (rowsBottom - rowsTop) / kTrendRows;
    // The history is in thou; metric rows show 25 µm for each.
    const float scale = options.metric ? 25.0f : 1.0f;

    for (const RowSpec& spec : kRowSpecs) {
        TrendRow row;
        row.kind = spec.kind;
        row.title = spec.title;
        row.unit = !spec.misalignment ? "cpm" : options.metric ? "µm" : "thou";
        const int top = rowsTop + static_cast<int>(row.kind) * rowHeight;
        row.plot = Rect{left, top + kRowTitle, right, top + rowHeight - kRowGap};

        std::optional<float> limit;
        if (spec.kind == kTrendToolpack) limit = options.alarmToolpack * scale;
        if (spec.kind == kTrendDome) limit = options.alarmDome * scale;
        // The least range of a row: 1 thou or 25 µm, or 100 cpm for the speed. The limit gets a
        // quarter of headroom and the values 5 %. In thou, a limit of 2 and a highest value of 3
        // give 3.15, so the row's top becomes 5.
        float highest = spec.misalignment ? scale : 100.0f;
        if (limit) highest = std::max(highest, *limit * 1.25f);
        const float valueScale = spec.misalignment ? scale : 1.0f;
        for (const HistoryEntry& e : history.entries)
            for (const auto& v : RowValues(spec.kind, e.figures))
                if (v && std::isfinite(*v)) highest = std::max(highest, *v * valueScale * 1.05f);
        row.top = NiceCeil(highest);

        // Aims at about four steps: a top of 20 gives ticks at 0, 5, 10, 15 and 20, a top of 5
        // gives 0, 2 and 4. The small tolerance in the loop keeps the top tick despite rounding in
        // the sums.
        const float tickStep = NiceCeil(row.top / 4.0f);
        for (float v = 0; v <= row.top * 1.0001f; v += tickStep)
            row.ticks.push_back({ValueY(row, v), TickLabel(v)});
        if (limit) row.bandTop = ValueY(row, *limit);

        for (std::size_t i = 0; i < history.entries.size(); ++i) {
            const HistoryEntry& e = history.entries[i];
            // The same mapping as for the time labels, so points and ticks line up.
            const int x = left + static_cast<int>((e.captureTime - chart.timeFrom) * width / span);
            const auto values = RowValues(spec.kind, e.figures);
            for (int k = 0; k < 2; ++k) {
                // Missing values leave a gap, and so do infinite ones or NaN, which have no place
                // on the scale.
                if (!values[k] || !std::isfinite(*values[k])) continue;
                const float v = *values[k] * valueScale;
                // The point stores the value already in the row's unit, along with the index of
                // its entry.
                row.points.push_back({Point{x, ValueY(row, v)}, static_cast<int>(i), k == 1, v});
            }
        }
        chart.rows.push_back(std::move(row));
    }
    return chart;
}

std::optional<TrendPoint> PointUnder(const TrendChart& chart, Point mouse) {
    std::optional<TrendPoint> best;
    // One more than the squared radius, so a point exactly 6 pixels away still counts: 36 is below
    // 37, while an offset of 5 and 4 gives 41 and misses.
    int bestDistance = kPickRadius * kPickRadius + 1;
    for (const TrendRow& row : chart.rows) {
        for (const TrendPoint& p : row.points) {
            const int dx = p.at.x - mouse.x, dy = p.at.y - mouse.y;
            const int d = dx * dx + dy * dy;
            // On equal distance the point found first wins, that is, the upper row and then the
            // earlier measurement.
            if (d < bestDistance) {
                bestDistance = d;
                best = p;
            }
        }
    }
    return best;
}

std::vector<std::string> DescribeEntry(const HistoryEntry& e, const TrendOptions& options) {
    auto value = [&](const std::optional<float>& v) {
        // An empty figure is explained by the running condition where that applies, else shown as
        // a dash.
        if (!v) return std::string(e.makingCans ? "making cans" : "-");
        return MisalignmentText(*v, options.metric);
    };
    const HistoryFigures& f = e.figures;
    std::vector<std::string> lines;
    lines.push_back(e.fileName);
    lines.push_back(
        "Captured: " + FormatDateTime(LocalDateTimeOf(e.captureTime), "%d %b %Y %H:%M") +
        (e.timeFromFile ? " (file time)" : ""));
    lines.push_back("Gauge position " + std::to_string(e.position) +
                    (e.positionName.empty() ? "" : ": " + e.positionName));
    lines.push_back(std::string("Running condition: ") +
                    (e.makingCans ? "making cans" : "no cans"));
    lines.push_back("Speed: " + std::to_string(f.speedCpm) + " cpm");
    lines.push_back("Misalignment to the Tool-Pack: first " + value(f.toolpackFirst) + ", last " +
                    value(f.toolpackLast));
    lines.push_back("Drift in Alignment: " + value(f.drift));
    lines.push_back("Forward-Return Stroke shift: " + value(f.shift));
    // The dome figures show a plain dash when empty, even while making cans.
    auto dome = [&](const std::optional<float>& v) {
        return v ? MisalignmentText(*v, options.metric) : std::string("-");
    };
    lines.push_back("Misalignment to the Dome Station: average " + dome(f.domeAverage) +
                    ", worst stroke " + dome(f.domeWorst));
    // Empty texts add no line, so the number of lines varies from entry to entry.
    if (!e.comments.empty()) lines.push_back("Comments: " + e.comments);
    if (!e.additionalInfo.empty()) lines.push_back("Additional info: " + e.additionalInfo);
    return lines;
}

}  // namespace qv
