#pragma once
// What the main view's drawing leaves behind between paints: the dome scale
// and worst-stroke figure of each record (read by the expert system), the
// bodymaker type the labels were drawn for, and the marker lines drawn (for
// the tooltip).

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

struct DrawnMarker {
    int x = 0;       // view pixels
    int record = 0;  // record whose axis drew the line
    int index = 0;   // into that record's markers
    // The two graph rows the line crosses (top, bottom of each, exclusive).
    std::array<int, 2> rowTop{}, rowBottom{};
};

struct GraphState {
    std::array<float, 2> DomeScale{0.0f, 0.0f};
    std::array<float, 2> WorstStrokeDome{0.0f, 0.0f};
    std::int16_t BodymakerTypeShown = 0;
    std::vector<DrawnMarker> drawnMarkers;
};

}  // namespace qv
