#pragma once
// The figures the main view's drawing of a document shows and leaves for the
// rest of the program (the dome scale and worst-stroke figure of each record,
// the bodymaker type the labels are drawn for, the summary boxes), worked out
// before any painting. Painting reads them; the expert system and qvn-cli
// read them without painting.

#include <array>
#include <cstdint>

#include "display/summary_figures.h"
#include "display/view_input.h"
#include "model/graph_state.h"

namespace qv {

struct ViewFigures {
    std::array<float, 2> domeScale{0.0f, 0.0f};  // per record; kept while a record has none
    std::array<float, 2> worstStrokeDome{0.0f, 0.0f};
    std::int16_t bodymakerTypeShown = 0;
    std::array<SummaryFigures, 2> summary{};  // per record
};

// `before` holds what the last drawing left: a record without a measured dome
// scale keeps the scale its side had, and the empty view changes nothing.
ViewFigures ComputeViewFigures(const ViewInput& input, const SummaryLimits& limits,
                               const GraphState& before);

// Stores the figures a drawing leaves in the state the program reads.
void LeaveFigures(const ViewFigures& figures, GraphState& state);

}  // namespace qv
