#pragma once
// The five summary figures of a record in the main view: which show, their
// values and directions, and which are over their limits.

#include <array>
#include <string>

#include "record/measurement_record.h"

namespace qv {

enum SummaryBox {
    kToolpackBox,
    kDriftBox,
    kDomeAverageBox,
    kWorstStrokeBox,
    kShiftBox,
    kSummaryBoxes
};

struct SummaryFigure {
    bool shown = false;
    bool over = false;        // above its limit
    bool makingCans = false;  // shown as "making cans" in place of a value
    float value = 0.0f;       // thou
    Alignment direction{};    // of the arrow
};

struct SummaryLimits {
    float alarmForwardStroke = 2.0f;
    float alarmDomeStation = 5.0f;
};

struct SummaryFigures {
    std::array<SummaryFigure, kSummaryBoxes> box{};
    float worstStrokeDome = 0.0f;  // always of the last strokes, for the expert system
};

SummaryFigures ComputeSummaryFigures(const MeasurementRecord& record, int viewOption,
                                     float domeScale, const SummaryLimits& limits);

}  // namespace qv
