#pragma once
// The texts of static readings: the live screen's value boxes, the viewer's
// and the printed table's columns, and the rows of the delete list.

#include <functional>
#include <string>
#include <string_view>

#include "static/static_file.h"

namespace qv {

// A value box of the live screen: "%.1f thou" (or "ZERO" below 0.1 thou),
// metric "%d µm" of thou × 25 truncated (or "ZERO" when that is 0).
std::string LiveValueText(double thou, bool metric);
// The box turns red beyond the static tool-pack limit.
bool BeyondStaticLimit(double thou, float alarmStaticToolpack);

struct StaticPointTexts {
    std::string total, vertical, horizontal, time;
};
// The table columns of a point: total √(r² + h²), vertical −r, horizontal h;
// "%.1f" or metric "%d" of thou × 25 truncated, "ZERO" below one unit shown.
StaticPointTexts PointTexts(const StaticPoint& point, bool metric);

// The position names of the delete list, with their leading spaces.
inline constexpr const char* kDeleteListNames[kStaticPositions] = {
    "  Redraw", "     1st", "     2nd", "     3rd", "     4th", " Stripper"};
inline constexpr int kDeleteListStops[4] = {81, 144, 213, 279};

// One row of the delete list: the columns padded with spaces to their pixel
// stops, as `width` measures a text in the list's font.
std::string DeleteListRow(const StaticPoint& point, int position, bool metric,
                          const std::function<int(std::string_view)>& width);

}  // namespace qv
