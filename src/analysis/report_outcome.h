#pragma once
// What the last drawing of the expert-system report concluded; the
// re-alignment screen shows and explains it.

#include "record/measurement_record.h"

namespace qv {

struct ReportOutcome {
    int Mode = -1;  // −1 stopped at a validity check, 0 single-position, 1 two-position
    Alignment ToolpackAdjust{};
    Alignment DomeAdjust{};
    int FaultCount = 0;
    bool DriftGrave = false;
    bool DeflectionNote = false;
    bool PunchMoves = false;
    bool PunchMovesBoth = false;
    bool ToolpackGood = false;
    bool DomeGood = false;
    bool BothDomesValid = false;
    int InDomerVibration = -1;  // −1 not evaluated, 0 no warning, 1 value in doubt
    float EndDifference = 0;
    float EndDifferenceAngle = -1.57f;
    float CombinedFitAngle = 0;
    float MaxResidualRange = 0;
};

}  // namespace qv
