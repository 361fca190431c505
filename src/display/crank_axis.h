#pragma once
// The crank-angle axis under a column of profile graphs: ticks, labels and
// the marker lines, planned as plain values.

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// Major step T by the window's span: the split display's narrower graphs
// step sooner.
int CrankMajorStep(float span, bool split);

enum class CrankTick { None, Minor, Major };
CrankTick CrankTickAt(int angle, int majorStep);

struct CrankAxisItem {
    int angle = 0;
    int x = 0;
    CrankTick tick = CrankTick::None;
    int marker = -1;  // index of the marker drawn here, or −1
};

// The angles with a tick or a marker, for integer angles from trunc(start + 1)
// while below end. markerAngles (ascending; empty when markers are hidden)
// are taken from the first beyond the window start; a marker whose angle has
// already been passed is skipped.
std::vector<CrankAxisItem> PlanCrankAxis(float start, float end, int left, int width, bool split,
                                         std::span<const std::int16_t> markerAngles);

// x of angle a over the window.
int CrankX(float angle, float start, float end, int left, int width);

}  // namespace qv
