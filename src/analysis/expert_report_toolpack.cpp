// The verdict on the misalignment to the tool-pack and the advice on
// re-aligning it.

#include "analysis/expert_report_parts.h"
#include "model/field_text.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

void WriteImportant(ReportWriter& w) {
    w.Line("IMPORTANT: toolpack alignment should only be attempted if RAM tracking is good,");
    w.Line("otherwise squareness will be affected and the wall thickness range may get worse.");
}

void WriteDeflectionNote(ReportWriter& w, const ReportOutcome& outcome) {
    if (!outcome.DeflectionNote) return;
    w.Line("(NOTE: the true misalignment will not have been measured if a die or the stripper is");
    w.Line("deflecting the punch. Remove the dies or stripper and repeat the measurement.)");
}

// Rule T: the grade after "Misalignment to toolpack is" and the advice (g ≥ 4).
void WriteToolpackGrade(ReportWriter& w, double g, const ReportOutcome& outcome) {
    // In ReportToolpackTwo g is a squared magnitude, so the steps 16 and 36 stand for offsets of 4
    // and 6. A mean of {3, 3} gives 18 and is SEVERE.
    const char* suffix = g >= 36   ? " EXTREME, which may result in severe tooling wear."
                         : g >= 16 ? " SEVERE."
                                   : " MODERATE.";
    w.Paragraph(std::string("Misalignment to toolpack is") + suffix);
    if (outcome.DriftGrave) {
        w.Line(
            "A major cause of this is the bad drift in alignment, which toolpack alignment will "
            "not fix.");
        return;
    }
    // With three or more faults the grade stands alone, without advice on re-aligning. Below this
    // line FaultCount is 0, 1 or 2.
    if (outcome.FaultCount >= 3) return;
    WriteDeflectionNote(w, outcome);
    if (outcome.FaultCount >= 1) {
        w.Line(
            "Before re-aligning the toolpack, the faults listed above and any RAM tracking faults");
        w.Line("should be corrected first and the alignment measured once again.");
    }
    WriteImportant(w);
}

// The weights add up to 1, so two equal pairs come back unchanged; {10, 0} and {0, 0} give {7, 0}.
Alignment Weighted(Alignment first, Alignment last) {
    return {0.7f * first[0] + 0.3f * last[0], 0.7f * first[1] + 0.3f * last[1]};
}

// Uses the same steps of 4, 16 and 36 as WriteToolpackGrade but returns the sentence, because the
// two positions are written as one paragraph.
std::string PositionVerdict(const MeasurementRecord& r, double g) {
    const std::string name = FieldText(r.GaugePositionName);
    if (g < 4) return "Toolpack alignment at " + name + " is GOOD.";
    const char* grade = g >= 36 ? " is EXTREME." : g >= 16 ? " is SEVERE." : " is MODERATE.";
    return "Misalignment to toolpack at " + name + grade;
}

}  // namespace

// ToolpackAdjust is filled in before the grade is known, so it is set for a GOOD result too.
// typeShown changes only when the result is not GOOD.
void ReportToolpackSingle(ReportWriter& w, const MeasurementRecord& r, ReportOutcome& outcome,
                          std::int16_t& typeShown) {
    outcome.ToolpackAdjust = Weighted(r.BlockMean[0], r.BlockMean[2]);
    const double g = ToolpackSquared(r);
    if (g < 4) {
        w.Paragraph("Toolpack alignment at " + FieldText(r.GaugePositionName) + " is GOOD.");
        outcome.ToolpackGood = true;
        return;
    }
    typeShown = r.BodymakerType;
    WriteToolpackGrade(w, g, outcome);
}

// Gives one verdict for both positions, except for type 1, where each position is graded by
// itself. redrawEnd must be 0 or 1, as RedrawEndRecord returns it, because it indexes the records
// directly.
void ReportToolpackTwo(ReportWriter& w, const std::array<const MeasurementRecord*, 2>& records,
                       int redrawEnd, ReportOutcome& outcome, std::int16_t& typeShown) {
    const MeasurementRecord& r0 = *records[0];
    const MeasurementRecord& r1 = *records[1];
    // This branch leaves before ToolpackAdjust, the end difference, ToolpackGood and typeShown are
    // written, so they keep the values they had on entry.
    if (r0.BodymakerType == 1) {
        const double g0 = SquaredMagnitude(r0.BlockMean[2]);
        const double g1 = SquaredMagnitude(r1.BlockMean[2]);
        w.Paragraph(PositionVerdict(r0, g0));
        w.Line(PositionVerdict(r1, g1));
        if (g0 >= 4 || g1 >= 4) {
            w.Line(
                "For information about what adjustments are needed, refer to the Expert System "
                "Reports");
            w.Line("for the individual gauge positions.");
        }
        return;
    }
    const MeasurementRecord& R = *records[redrawEnd];
    const MeasurementRecord& D = *records[1 - redrawEnd];
    const double g =
        std::max({SquaredMagnitude(r0.BlockMean[2]), SquaredMagnitude(r1.BlockMean[2]),
                  SquaredMagnitude(r0.BlockMean[0]), SquaredMagnitude(R.BlockMean[0])});
    // The difference is taken from R to D, so swapping the two records would turn its angle round.
    const Alignment end{R.BlockMean[0][0] - D.BlockMean[0][0],
                        R.BlockMean[0][1] - D.BlockMean[0][1]};
    outcome.EndDifference = Magnitude(end);
    outcome.EndDifferenceAngle = PairAngle(end, -1.57f);
    const Alignment atR = Weighted(R.BlockMean[0], R.BlockMean[2]);
    const Alignment atD = Weighted(D.BlockMean[0], D.BlockMean[2]);
    // Weighting twice gives R's means shares of 0.49 and 0.21, and D's 0.21 and 0.09.
    outcome.ToolpackAdjust = Weighted(atR, atD);
    // Set before the GOOD return, unlike in ReportToolpackSingle.
    typeShown = r0.BodymakerType;
    if (g < 4) {
        w.Paragraph("Toolpack alignment is GOOD.");
        outcome.ToolpackGood = true;
        return;
    }
    WriteToolpackGrade(w, g, outcome);
}

}  // namespace qv
