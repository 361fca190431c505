#pragma once
// The re-alignment the report's outcome asks for: the tool-pack moved along
// its wear-bars and the dome station moved with its adjustment screws, and
// the texts the re-alignment screen shows for them.

#include <string>

#include "record/measurement_record.h"

namespace qv {

// The tool-pack adjustment along the two wear-bars (thou).
struct WearBarMoves {
    float MoveA = 0;
    float MoveB = 0;
};
WearBarMoves ComputeWearBarMoves(Alignment toolpackAdjust, int wearBarPosition);

// The dome-station adjustment along its two screws (thou).
struct DomeMoves {
    float DomeMoveA = 0;
    float DomeMoveB = 0;
};
DomeMoves ComputeDomeMoves(Alignment domeAdjust);

// A displayed value is a magnitude: "%.1f thou" of |thou| (imperial units),
// otherwise "%d µm" of |thou| × 25 truncated.
std::string FormatMagnitude(float thou, int units);

}  // namespace qv
