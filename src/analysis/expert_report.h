#pragma once
// The expert-system report: a written diagnosis of one measurement (the
// single-position report) or of two measurements of the same bodymaker at its
// two gauge positions (the two-position report). Drawing it also fills the
// ReportOutcome that the re-alignment screen explains.

#include <array>
#include <cstdint>
#include <string>

#include "analysis/report_outcome.h"
#include "platform/dc.h"
#include "record/measurement_record.h"

namespace qv {

// What the report is drawn from.
struct ReportSource {
    std::array<const MeasurementRecord*, 2> records{};
    std::array<std::string, 2> fileTitle;
    std::array<std::string, 2> additionalInfo;
    int activeSide = 0;
    bool twoPosition = false;  // the main window shows the Split Screen Display
    // The worst-stroke dome-station figure of each record, as the main
    // window's last drawing left it.
    std::array<float, 2> worstStrokeDome{};
};

struct ReportPaint {
    bool printing = false;
    int pageHeight = 0;  // printer page height, for the printed font heights
    int scrollPosition = 0;
};

// bodymakerTypeShown is the main window's (GraphState): the report sets it to
// the type of the record it grades where the tool-pack verdict needs it.
void DrawReport(Dc& dc, const ReportSource& source, const ReportPaint& paint,
                ReportOutcome& outcome, std::int16_t& bodymakerTypeShown);

}  // namespace qv
