// The report that combines the measurements at the two gauge positions of
// one bodymaker.

#include <cmath>

#include "analysis/expert_report_parts.h"
#include "analysis/positions_agree.h"
#include "model/field_text.h"
#include "platform/text_case.h"

namespace qv {

namespace {

// C1: the first failing check writes its message; true when all pass.
bool ValidPair(ReportWriter& w, const MeasurementRecord& r0, const MeasurementRecord& r1) {
    const float span0 = r0.ReturnWindowEnd - r0.ForwardWindowStart;
    const float span1 = r1.ReturnWindowEnd - r1.ForwardWindowStart;
    if (RefuseDamagedNumbers(w, r0) || RefuseDamagedNumbers(w, r1)) return false;
    // Spans whose whole-degree difference is under 5 (or not a number) are
    // the same position; compared as floats, so no span converts to an int.
    if (!(std::fabs(span0 - span1) >= 5.0f) ||
        EqualsNoCase(FieldText(r0.GaugePositionName), FieldText(r1.GaugePositionName))) {
        w.Paragraph(
            "For the Expert System to work when called from the Split Screen Display, the two "
            "data");
        w.Line("files must be from different gauge positions on the same bodymaker.");
    } else if (r0.BodymakerType != r1.BodymakerType || r0.WearBarPosition != r1.WearBarPosition) {
        w.Paragraph("The data files from the two gauge positions were captured with different");
        w.Line("'Bodymaker Type' or 'Wearbar Positions' settings in the Set-Up file.");
    } else if (r0.MakingCans != r1.MakingCans) {
        w.Paragraph("Both files must either be making cans or not making cans.");
    } else if (r0.StrokeCount != 20 || r1.StrokeCount != 20) {
        w.Paragraph(
            "Insufficient number of strokes measured. Runs of at least 10 strokes are required.");
    } else {
        return true;
    }
    return false;
}

}  // namespace

void DrawTwoPositionReport(ReportWriter& w, const ReportSource& source, ReportOutcome& outcome,
                           std::int16_t& typeShown) {
    const MeasurementRecord& r0 = *source.records[0];
    const MeasurementRecord& r1 = *source.records[1];
    outcome.PunchMovesBoth = false;
    if (!ValidPair(w, r0, r1)) {
        outcome.Mode = -1;
        return;
    }
    const int redrawEnd = RedrawEndRecord(r0, r1);
    const MeasurementRecord& R = *source.records[redrawEnd];
    const MeasurementRecord& D = *source.records[1 - redrawEnd];
    // The dome stations' directions are compared while making cans as well:
    // a doubt about the orientation is only raised where they differ.
    const bool doubt = OrientationDoubt(R, D);
    if (r0.MakingCans != 0) {
        w.Paragraph(
            "It was indicated that this measurement was made whilst making cans. No reliable");
        w.Line("conclusions can therefore be made about toolpack alignment. Only conclusions");
        w.Line("regarding dome station alignment can be made. ");
    } else {
        const bool agree = PositionsAgree(R, D);
        const TwoDrift drift = ReportDriftTwo(w, source.records, redrawEnd, outcome);
        ReportDriveTwo(w, source.records, drift, outcome);
        ReportForwardTwo(w, source.records, drift, agree, doubt, outcome);
        ReportToolpackTwo(w, source.records, redrawEnd, outcome, typeShown);
    }
    ReportDomeTwo(w, source, redrawEnd, doubt, outcome);
}

}  // namespace qv
