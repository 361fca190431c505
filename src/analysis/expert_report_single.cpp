// The report on one measurement at one gauge position.

#include "analysis/expert_report_parts.h"
#include "record/physical_readings.h"

namespace qv {

bool RefuseDamagedNumbers(ReportWriter& w, const MeasurementRecord& r) {
    if (HoldsPhysicalReadings(r)) return false;
    w.Paragraph("The measurement holds numbers that no gauge ring can read (damaged data).");
    w.Line("No conclusions can be made.");
    return true;
}

// Writes the caution, then stops at the first check that fails. Mode = -1 marks such a report, and
// ExpertSystemScreen::Adjustments refuses to open on it.
void DrawSinglePositionReport(ReportWriter& w, const ReportSource& source, ReportOutcome& outcome,
                              std::int16_t& typeShown) {
    const MeasurementRecord& r = *source.records[source.activeSide];
    Dc& dc = w.dc();
    dc.SetTextColor(kReportGrey);
    w.Paragraph(
        "CAUTION:  This report has been compiled using the data from only one gauge position.");
    dc.SetTextColor(ReportBodyColor(w.Printing()));

    // Has to come before anything is graded, since the later steps calculate with these numbers.
    if (RefuseDamagedNumbers(w, r)) {
        outcome.Mode = -1;
        return;
    }
    if (r.StrokeCount != 20) {
        w.Paragraph(
            "Insufficient number of strokes measured. A run of at least 10 strokes is required.");
        outcome.Mode = -1;
        return;
    }
    if (r.MakingCans != 0) {
        w.Paragraph(
            "This measurement was made whilst making cans. No reliable conclusions can therefore");
        w.Line(
            "be made about toolpack alignment. Only conclusions regarding dome station alignment");
        w.Line("can be made. ");
    } else {
        // The order matters: the drift magnitude feeds the limits of the forward stroke, and the
        // tool-pack advice reads the FaultCount, DriftGrave and DeflectionNote gathered before it.
        const float driftMag = ReportDriftSingle(w, r, outcome);
        const bool drifted = driftMag > 0;
        ReportDriveSingle(w, r, drifted, outcome);
        ReportForwardSingle(w, r, drifted, driftMag, outcome);
        ReportToolpackSingle(w, r, outcome, typeShown);
    }
    // Reached with or without cans being made; it is the only grading done while making cans.
    ReportDomeSingle(w, r, source.worstStrokeDome[source.activeSide], outcome);
}

}  // namespace qv
