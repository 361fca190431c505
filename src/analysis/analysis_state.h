#pragma once
// What the expert system leaves for the re-alignment screens, one instance in
// AppState.

#include "analysis/report_outcome.h"

namespace qv {

struct AnalysisState {
    ReportOutcome outcome;  // of the last drawing of the report
    bool XYMode = false;    // set while the "X and Y" screen is open
};

}  // namespace qv
