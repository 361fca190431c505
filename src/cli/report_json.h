#pragma once
// The report outcome as JSON, keys as the field names.

#include <cstdint>

#include "analysis/report_outcome.h"
#include "cli/json_writer.h"

namespace qv::cli {

void WriteReportOutcome(JsonWriter& json, const ReportOutcome& o, std::int16_t bodymakerTypeShown);

}  // namespace qv::cli
