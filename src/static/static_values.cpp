#include "static/static_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qv {

namespace {

constexpr const char* kZero = "ZERO";
// A font that measures blanks as nothing must not pad for ever.
constexpr int kMaxPadding = 200;

std::string Format(const char* pattern, double value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

std::string Format(const char* pattern, int value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

// thou × 25 truncated toward zero; readings far outside any gauge are held
// at the int range.
int Micrometres(double thou) {
    const double um = std::trunc(thou * 25.0);
    if (std::isnan(um)) return 0;
    return static_cast<int>(std::clamp(um, -2e9, 2e9));
}

// The value as a table shows it; `positiveSpace` puts a blank before a
// positive value, `leadingSpace` before every value.
std::string TableValue(double thou, bool metric, bool leadingSpace, bool positiveSpace) {
    const bool space = leadingSpace || (positiveSpace && thou > 0);
    if (metric) {
        const int um = Micrometres(thou);
        if (um == 0) return kZero;
        return Format(space ? " %d" : "%d", um);
    }
    if (!(std::fabs(thou) >= 0.1)) return kZero;
    return Format(space ? " %.1f" : "%.1f", thou);
}

}  // namespace

std::string LiveValueText(double thou, bool metric) {
    if (metric) {
        const int um = Micrometres(thou);
        return um == 0 ? std::string(kZero) : Format("%d \xC2\xB5m", um);
    }
    return std::fabs(thou) >= 0.1 ? Format("%.1f thou", thou) : std::string(kZero);
}

bool BeyondStaticLimit(double thou, float alarmStaticToolpack) {
    return std::fabs(thou) > alarmStaticToolpack;
}

StaticPointTexts PointTexts(const StaticPoint& p, bool metric) {
    const double r = p.rawVertical, h = p.horizontal;
    return {TableValue(std::sqrt(r * r + h * h), metric, false, false),
            TableValue(-r, metric, false, false), TableValue(h, metric, false, false),
            TextOf(p.time)};
}

std::string DeleteListRow(const StaticPoint& p, int position, bool metric,
                          const std::function<int(std::string_view)>& width) {
    const double r = p.rawVertical, h = p.horizontal;
    std::string row = kDeleteListNames[position < 0 || position >= kStaticPositions ? 0 : position];
    const std::string columns[] = {TableValue(std::sqrt(r * r + h * h), metric, true, false),
                                   TableValue(-r, metric, false, true),
                                   TableValue(h, metric, false, true), TextOf(p.time)};
    for (int i = 0; i < 4; ++i) {
        // Each column starts once the row reaches its stop.
        for (int pad = 0; pad < kMaxPadding && width(row) < kDeleteListStops[i]; ++pad) row += ' ';
        row += columns[i];
    }
    return row;
}

}  // namespace qv
