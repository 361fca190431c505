// Drift of the alignment from the first to the last strokes of the run.

#include "analysis/expert_report_parts.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

// The drift angles at which a loose tool-pack lid can look like drift, by
// wear-bar position; an unknown position has an empty window.
AngleWindow LidWindow(int wearBarPosition, bool twoPositions) {
    switch (wearBarPosition) {
        case 0:
            return {-1, 1};
        case 1:
            return {-1.7, 0.3};
        case 2:
            // The window shifts with the kind of report: an angle of 0.7 lies inside it for one
            // position but outside it for two.
            return twoPositions ? AngleWindow{-1.52, 0.48} : AngleWindow{-1.13, 0.87};
        default:
            return {0, 0};
    }
}

void WriteLid(ReportWriter& w, const MeasurementRecord& r, float angle, bool twoPositions) {
    WriteLidNote(w, r.BodymakerType, angle, LidWindow(r.WearBarPosition, twoPositions));
}

}  // namespace

int DriftGradeOf(double driftSquared, double p) {
    // Tested from the worst grade down, on the square of the drift. At p = 0 the limits are 4.5, 3
    // and 2 squared, so a drift of 3.5 (12.25) is grade 2 and one of exactly 2 is no drift. A
    // larger p raises all three limits.
    if (driftSquared > 20.25 + 0.4424778761061947 * p) return 3;
    if (driftSquared > 9 + 0.10764262648008613 * p) return 2;
    if (driftSquared > 4 + 0.03460207612456748 * p) return 1;
    return 0;
}

void WriteDriftGrade(ReportWriter& w, int grade, ReportOutcome& outcome) {
    switch (grade) {
        case 3:
            w.Paragraph(
                "The drift in alignment is EXTREME. Bodymaker breakdown is likely if left "
                "uncorrected.");
            break;
        case 2:
            w.Paragraph("The drift in alignment is SEVERE.");
            break;
        default:
            w.Paragraph("The drift in alignment is MODERATE.");
            break;
    }
    // Only ever set here, never cleared. WriteDriftCauses takes the flag as an argument, so the
    // grade has to be written first.
    if (grade >= 2) outcome.DriftGrave = true;
}

void WriteDriftCauses(ReportWriter& w, const MeasurementRecord& speeds, int bodymakerType,
                      float driftAngle, bool grave) {
    // Any type other than 0 gets the short list of causes, and the drift angle, speeds and gravity
    // play no part.
    if (bodymakerType != 0) {
        w.Line(
            "Drift can be caused by the generation of uneven temperature around the ram causing it "
            "to");
        w.Line(
            "bend. Possible causes: the ram rubbing on the bushing and being heated by friction.");
        return;
    }
    w.Line(
        "Usually drift is a result of the generation of uneven temperature around the ram making");
    w.Line(
        "it bend. Possible causes: ram is not held centrally in the bushing resulting in uneven");
    w.Line(
        "heat transfer (e.g. blocked lee jet or worn bushing), worn or misfitted seal-pack, uneven "
        "or");
    w.Line(
        "not enough coolant flow to the seal-pack, high temperature difference between the "
        "bushing");
    // The text so far stops at "bushing", so each branch has to open with "oil and" to finish the
    // sentence. The angle is tested first: the speed and flooded-toolpack causes are offered only
    // for angles strictly between −1 and 1.
    if (driftAngle >= 1 || driftAngle <= -1) {
        w.Line(grave ? "oil and coolant, or in extreme cases a serious fault forcing the ram to "
                       "rub on the bushing."
                     : "oil and the coolant.");
    } else if (speeds.SpeedCpm * 0.85 > speeds.StartSpeedCpm) {
        // True when the start speed is below 85% of the end speed: for an end speed of 300, a
        // start below 255.
        w.Line(
            "oil and the coolant. Alternatively, the drift could be a result of the speed "
            "increasing during");
        w.Line(
            "the measurement. Possible cause: the support provided by the hydrostatic bushing "
            "drops");
        w.Line("off at high speeds. Repeat the measurement at a fixed bodymaker speed to confirm.");
    } else if (grave) {
        w.Line(
            "oil and the coolant, flooded toolpack (too much coolant or drain holes are too "
            "small), or in");
        w.Line("extreme cases a serious fault forcing the ram to rub on the bushing.");
    } else {
        w.Line(
            "oil and the coolant, flooded toolpack (too much coolant or drain holes are too "
            "small).");
    }
}

void WriteLidNote(ReportWriter& w, int bodymakerType, float driftAngle, AngleWindow window) {
    // Type 3 gets the note at any angle. For the others both bounds are strict, which is why the
    // window {0, 0} matches nothing.
    if (bodymakerType == 3 || (driftAngle > window.low && driftAngle < window.high))
        w.Line(
            "(Note, an illusion of drift can be given if the toolpack lid is not clamping "
            "properly).");
}

float ReportDriftSingle(ReportWriter& w, const MeasurementRecord& r, ReportOutcome& outcome) {
    const DriftFigures d = ComputeDrift(r);
    const int grade = DriftGradeOf(d.DriftSquared, ZoneFactor(r));
    if (grade == 0) return 0;
    // GradeDome reads this count to choose between direct and interim advice, so a drift that is
    // graded here counts as one fault.
    outcome.FaultCount += 1;
    WriteDriftGrade(w, grade, outcome);
    WriteDriftCauses(w, r, r.BodymakerType, d.DriftAngle, outcome.DriftGrave);
    WriteLid(w, r, d.DriftAngle, false);
    // The magnitude, not its square; 0 is returned above when there is no graded drift.
    return std::sqrt(d.DriftSquared);
}

// Grades both records together: the loop finds which of them drift and the worst grade, useFirst
// is filled next, and text is written last. The count and useFirst are therefore valid even when
// nothing is written.
TwoDrift ReportDriftTwo(ReportWriter& w, const std::array<const MeasurementRecord*, 2>& records,
                        int redrawEnd, ReportOutcome& outcome) {
    TwoDrift result;
    std::array<DriftFigures, 2> d{};
    std::array<bool, 2> has{};
    int grade = 0;  // 0 MODERATE, 1 SEVERE, 2 EXTREME
    bool largerSpanDrift = false;
    for (int b = 0; b < 2; ++b) {
        const MeasurementRecord& r = *records[b];
        const MeasurementRecord& other = *records[1 - b];
        const double p = ZoneFactor(r);
        d[b] = ComputeDrift(r);
        has[b] = d[b].DriftSquared > 4 + 0.03460207612456748 * p;
        if (!has[b]) continue;
        ++result.count;
        // Remembers whether a drifting record is the one with the longer span from forward start
        // to return end; equal spans leave it false.
        if (r.ReturnWindowEnd - r.ForwardWindowStart >
            other.ReturnWindowEnd - other.ForwardWindowStart)
            largerSpanDrift = true;
        if (d[b].DriftSquared > result.magnitude * result.magnitude) {
            result.magnitude = std::sqrt(d[b].DriftSquared);
            // These limits apply to the magnitude itself, while DriftGradeOf works on the square,
            // so the two match at p = 0 but not in general. A later record can raise the grade but
            // not lower it.
            if (result.magnitude > 4.5 + 0.03846154 * p)
                grade = 2;
            else if (result.magnitude > 3 + 0.015384615 * p && grade < 1)
                grade = 1;
        }
    }
    // Two drifting records set both entries and none sets neither. With one, exactly one entry is
    // set: that of redrawEnd if the drifting record has the longer span, otherwise the other. For
    // redrawEnd 0 and the longer span that gives true, false.
    for (int b = 0; b < 2; ++b)
        result.useFirst[b] =
            result.count == 2 || (result.count == 1 && largerSpanDrift == (b == redrawEnd));
    if (result.count == 0) return result;

    outcome.FaultCount += 1;
    const int larger = d[0].DriftSquared > d[1].DriftSquared ? 0 : 1;
    const float angle = d[larger].DriftAngle;
    // Directions are compared only when both records drift, as a single one has nothing to
    // disagree with.
    if (result.count == 1 || SameWay(d[1].DriftAngle, d[0].DriftAngle, 1.5, 4.7832)) {
        // The local grade runs from 0 to 2, and WriteDriftGrade expects 1 to 3.
        WriteDriftGrade(w, grade + 1, outcome);
        // Speeds come from the record with the larger drift, the type from record 0.
        WriteDriftCauses(w, *records[larger], records[0]->BodymakerType, angle, outcome.DriftGrave);
        WriteLid(w, *records[0], angle, true);
    } else {
        // Opposite directions still count as a fault, but no grade is written and DriftGrave is
        // left alone.
        w.Paragraph(
            "There is a drift in the alignment from the start to the end of the run. The two "
            "files,");
        w.Line(
            "however, show it to be in different directions. If the run conditions hadn't "
            "changed,");
        w.Line("this suggests that the gauge ring was wrongly orientated for one of those runs.");
    }
    return result;
}

}  // namespace qv
