#pragma once
// The parts of the application state the expert-system and re-alignment
// screens use.

#include "analysis/analysis_state.h"
#include "model/graph_state.h"
#include "model/settings.h"
#include "platform/print_job.h"
#include "platform/ui.h"
#include "record/quorv_doc.h"

namespace qv {

struct ReportParts {
    const CQuorvDoc& document;
    const Settings& settings;
    GraphState& graphs;  // the figures the main view's drawing left; the report sets the type shown
    AnalysisState& analysis;  // the report's outcome, rewritten by each drawing
    Ui& ui;
    PrintState& print;  // Printing and the page extents, during one print
};

}  // namespace qv
