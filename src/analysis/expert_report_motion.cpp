// The drive mechanism (stroke-to-stroke variation, forward/return shift) and
// the punch's passage forward through the tool-pack (vibration, movement).

#include "analysis/expert_report_parts.h"
#include "model/field_text.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

constexpr const char* kScratchNote =
    "(Note, a scratched or magnetised punch can cause measurement error).";

// Finishes the sentence that kStrokeVariation or kForwardReturn leaves open at "there is a
// problem", so it must be called directly after one of those paragraphs. ReportDriveSingle asks
// for the closing full stop and ReportDriveTwo does not; the flag has no effect on type 0, whose
// text has a fixed ending.
void WriteDriveCauses(ReportWriter& w, int bodymakerType, bool fullStop) {
    if (bodymakerType != 0) {
        w.Line(fullStop ? "with the drive mechanism. Possible causes: worn bearings or bushing, "
                          "something is loose."
                        : "with the drive mechanism. Possible causes: worn bearings or bushing, "
                          "something is loose");
        return;
    }
    w.Line("with the drive mechanism. Possible causes: lee jets blocked, clearance or lubrication");
    w.Line("fault with the bushing, something is loose.");
}

constexpr const char* kStrokeVariation =
    "The stroke to stroke variation in the measurements indicates that there is a problem";
constexpr const char* kForwardReturn =
    "The difference between the forward and return strokes indicates that there is a problem";
constexpr const char* kVibration =
    "There is a lot of ram vibration as the punch passes forward through the toolpack.";

// The wider spread of the band in which the drive mechanism is still sound.
float DriveAllowance(float zoneFactor) {
    // The factor is 1/390: a zone factor of 39 widens the limit by 0.1, one of 390 by 1.
    return zoneFactor * 0.0025641026f;
}

}  // namespace

// Picks the wording from the direction of the change f, horizontal first and vertical second, with
// positive vertical read as up. 1.732 is about tan 60°, so a change within 30° of an axis is
// described by that axis alone: {1, 2} only rises, while {1, 1.5} rises and moves to the side. A
// change of {0, 0} would fall through to the last branch, so callers judge the size first.
void WriteMovement(ReportWriter& w, int bodymakerType, Alignment f) {
    const float ah = std::fabs(f[0]), av = std::fabs(f[1]);
    // Type 3 gets a text without any direction, so this test has to come before the directional
    // ones.
    if (bodymakerType == 3) {
        w.Paragraph("The punch alignment moves as it passes forward through the toolpack.");
    } else if (av > 1.732 * ah && f[1] > 0) {
        w.Paragraph("The punch rises up as it passes forward through the toolpack.");
    } else if (av > 1.732 * ah) {
        w.Paragraph(
            "The punch drops down as it passes forward through the toolpack, and by more than is");
        w.Line("normally expected from natural 'ram droop'.");
    } else if (ah > 1.732 * av) {
        w.Paragraph("The punch moves to the side as it passes forward through the toolpack.");
    } else if (f[1] > 0) {
        w.Paragraph(
            "The punch rises up and moves to the side as it passes forward through the toolpack.");
    } else {
        w.Paragraph(
            "The punch drops down and moves to the side as it passes forward through the "
            "toolpack.");
    }
}

// Reports at most one drive fault. The stroke spread is tested first, and the forward/return shift
// is looked at only when the spread is within its limit, so a record failing both still adds one
// to FaultCount.
void ReportDriveSingle(ReportWriter& w, const MeasurementRecord& r, bool drifted,
                       ReportOutcome& outcome) {
    const ShiftFigures s = ComputeShift(r, drifted);
    const float c = DriveAllowance(ZoneFactor(r));
    // With a zone factor of 39, c is 0.1: the spread may reach 0.4333, and the shift may exceed
    // the return range by 1.433 before anything is written.
    if (s.StrokeSpread > c + 0.3333)
        w.Paragraph(kStrokeVariation);
    else if (Magnitude(s.ForwardReturnShift) > Magnitude(s.ReturnRange) + c + 1.333)
        w.Paragraph(kForwardReturn);
    else
        return;
    outcome.FaultCount += 1;
    WriteDriveCauses(w, r.BodymakerType, true);
}

// Weighs the line fit of the forward stroke against the scatter left around it. Where the scatter
// dominates the record can only be reported as vibration, otherwise only as movement, so at most
// one fault is added. A larger drift raises both limits, which keeps drift already reported from
// easily counting again here.
void ReportForwardSingle(ReportWriter& w, const MeasurementRecord& r, bool drifted, float driftMag,
                         ReportOutcome& outcome) {
    const ForwardFit fit = FitForward(r, drifted);
    const float s = fit.FitMagnitude, v = fit.Fit.ResidualRange;
    const double p = ZoneFactor(r);
    // Only selects whether the causes name the stripper or a die as the example; it does not
    // affect the limits.
    const bool stripper = r.ForwardWindowEnd > 120;
    // Stored before the early returns, so the outcome carries the figure even when no paragraph is
    // written.
    outcome.MaxResidualRange = v;
    // With s = 2 and v = 4, 3 < 4 selects vibration. For a driftMag of 2 and a zone factor of 0
    // the limit below is 3.0, so that record is reported.
    if (1.5 * s < v) {
        if (!(v > 2.5 + 0.25 * driftMag + 0.013850415512465374 * p)) return;
        outcome.FaultCount += 1;
        w.Paragraph(kVibration);
        if (r.BodymakerType != 0) {
            w.Line(
                "Possible causes: worn bearings or bushing, something is loose, the punch is "
                "being");
            w.Line(stripper ? "deflected (e.g. by the stripper)." : "deflected (e.g. by a die).");
        } else {
            w.Line(
                "Possible causes: lee jet blocked, clearance or lubrication fault with the "
                "bushing,");
            w.Line(stripper
                       ? "something is loose, the punch is being deflected (e.g. by the stripper)."
                       : "something is loose, the punch is being deflected (e.g. by a die).");
        }
        w.Line(kScratchNote);
        return;
    }
    // With v = 2 and driftMag = 4 the limit is 2 + 0.5 + 1 = 3.5. The comparison is negated so
    // that a value that is not a number also leaves without a report.
    if (!(s > 2 + 0.25 * v + 0.25 * driftMag)) return;
    outcome.PunchMoves = true;
    outcome.FaultCount += 1;
    WriteMovement(w, r.BodymakerType, fit.Fit.FitChange);
    if (r.BodymakerType != 0) {
        w.Line(stripper ? "Possible causes: ram tracking, punch is being deflected (e.g. by the "
                          "stripper), bent ram"
                        : "Possible causes: ram tracking, punch is being deflected (e.g. by a "
                          "die), a bent ram.");
    } else {
        w.Line(
            "Possible causes: ram tracking problem (lee jets, bushing, seal-pack, yoke slide), "
            "the");
        w.Line("punch is being deflected (e.g. by the stripper), a bent ram.");
    }
    w.Line(kScratchNote);
    // WriteDeflectionNote reads this flag, so the forward stroke has to be reported before the
    // tool-pack verdict.
    outcome.DeflectionNote = true;
}

// Combines two records into at most one drive fault: k1 counts the records whose stroke spread is
// too wide, k2 those whose forward/return shift is too large. One record can count in both.
void ReportDriveTwo(ReportWriter& w, const std::array<const MeasurementRecord*, 2>& records,
                    const TwoDrift& drift, ReportOutcome& outcome) {
    int k1 = 0, k2 = 0;
    for (int b = 0; b < 2; ++b) {
        const MeasurementRecord& r = *records[b];
        const float p = ZoneFactor(r);
        const ShiftFigures s = ComputeShift(r, drift.useFirst[b]);
        if (s.StrokeSpread > DriveAllowance(p) + 0.3333) ++k1;
        // The factor is 1/95, a wider allowance than the one for the spread: a zone factor of 95
        // adds 1 here but only about 0.24 there.
        if (Magnitude(s.ForwardReturnShift) > Magnitude(s.ReturnRange) + 0.010526316 * p + 1.333)
            ++k2;
    }
    // The spread has precedence unless it fails in one record while the shift fails in both. So k1
    // = 1 with k2 = 1 reports the spread, k1 = 1 with k2 = 2 the shift, and k1 = 0 with k2 = 1 the
    // shift.
    if (k1 == 2 || (k1 == 1 && k2 != 2))
        w.Paragraph(kStrokeVariation);
    else if (k2 >= 1)
        w.Paragraph(kForwardReturn);
    else
        return;
    outcome.FaultCount += 1;
    // ValidPair has already turned away pairs of different types, so the first record's type holds
    // for both.
    WriteDriveCauses(w, records[0]->BodymakerType, false);
}

// Classes each record as moving, vibrating or neither, turns the two classes into one path, and
// writes the text of that path. Both records must share one bodymaker type. Whichever path is
// taken, at most one fault remains in the outcome.
void ReportForwardTwo(ReportWriter& w, const std::array<const MeasurementRecord*, 2>& records,
                      const TwoDrift& drift, bool agree, bool orientationDoubt,
                      ReportOutcome& outcome) {
    const int type = records[0]->BodymakerType;
    const float driftMag = drift.magnitude;
    std::array<ForwardFit, 2> fit{};
    std::array<bool, 2> moves{}, vibrates{};
    // Fit magnitude of a record that neither moves nor vibrates. It is read only when one record
    // moves and none vibrates, where exactly one such record exists.
    float so = 0;
    int m = 0, v = 0;
    for (int b = 0; b < 2; ++b) {
        // Drift in either record switches the fit of both, whereas ReportDriveTwo uses a flag for
        // each record.
        fit[b] = FitForward(*records[b], drift.count > 0);
        const float s = fit[b].FitMagnitude, r = fit[b].Fit.ResidualRange;
        // The comparison of 1.5 * s with r makes the two classes exclude each other, so m + v
        // never exceeds 2. Both can be false when the figures stay under their limits.
        moves[b] = 1.5 * s >= r && s > 0.25 * r + 0.25 * driftMag + 2;
        vibrates[b] = 1.5 * s < r && r > 2.5 + 0.013850415512465374 * ZoneFactor(*records[b]);
        if (!moves[b] && !vibrates[b]) so = s;
        m += moves[b];
        v += vibrates[b];
    }
    outcome.MaxResidualRange = std::max(fit[0].Fit.ResidualRange, fit[1].Fit.ResidualRange);
    outcome.FaultCount += 1;  // taken back below where nothing is written
    // The angles are in radians. 3.0 and -3.0 differ by 6.0, which is above 5.2832 (2π - 1), so
    // they count as the same direction across ±π.
    const bool sameWay = SameWay(fit[0].FitAngle, fit[1].FitAngle, 1, 5.2832);

    enum class Path {
        BothMove,
        OneMoves,
        Vibration,
        MoveAndVibration,
        Nothing
    } path = Path::Nothing;
    // A single mover is raised to BothMove when the quiet record leans the same way and is not far
    // below the limit itself: for a driftMag of 3 its magnitude must exceed about 2.0. A single
    // vibrating record is enough for Vibration if the other is quiet.
    if (m == 2)
        path = Path::BothMove;
    else if (m == 1 && v == 0)
        path = so > 0.16666667 * driftMag + 1.5 && sameWay ? Path::BothMove : Path::OneMoves;
    else if (v == 2 || (v == 1 && m == 0))
        path = Path::Vibration;
    else if (m == 1 && v == 1)
        path = Path::MoveAndVibration;

    switch (path) {
        case Path::Vibration:
            w.Paragraph(kVibration);
            if (type != 0) {
                w.Line(
                    "Possible causes: worn bearings or bushing, something is loose, the punch is "
                    "being");
                w.Line("deflected (e.g. by a die or the stripper).");
            } else {
                w.Line(
                    "Possible causes: lee jet blocked, clearance or lubrication fault with the "
                    "bushing,");
                w.Line(
                    "something is loose, the punch is being deflected (e.g. by a die or the "
                    "stripper).");
            }
            // The hint at measurement error is dropped when PositionsAgree found the same kind of
            // motion in both records where their windows overlap.
            if (!agree) w.Line(kScratchNote);
            return;
        case Path::MoveAndVibration:
            w.Paragraph(
                "There is a lot of off-centre movement as the punch passes forward through the "
                "toolpack.");
            if (type != 0) {
                w.Line(
                    "Possible causes: worn bearings or bushing, something is loose, the punch is "
                    "being");
                w.Line("deflected (e.g. by the stripper), a bent ram.");
            } else {
                w.Line(
                    "Possible causes: lee jet blocked, clearance or lubrication fault with the "
                    "bushing, something");
                w.Line(
                    "is loose, the punch is being deflected (e.g. by the stripper), a bent ram.");
            }
            if (!agree)
                w.Line("(Note, it may be measurement error from a scratched or magnetised punch)");
            outcome.DeflectionNote = true;
            return;
        case Path::Nothing:
            outcome.FaultCount -= 1;
            return;
        case Path::OneMoves: {
            // This path has exactly one mover, so if it is not record 0 it must be record 1.
            const int mover = moves[0] ? 0 : 1;
            if (!(fit[mover].FitMagnitude > 0.25 * driftMag + 2)) {
                outcome.FaultCount -= 1;
                return;
            }
            w.Paragraph("The punch moves off-centre as it passes through the " +
                        FieldText(records[mover]->GaugePositionName));
            w.Line(
                "Possible causes: punch is being deflected (e.g. by a die or the stripper), ram "
                "tracking");
            w.Line(type != 0 ? "problem, a bent ram."
                             : "problem (lee jets, bushing, seal-pack, yoke slide), a bent ram.");
            outcome.DeflectionNote = true;
            return;
        }
        // The only path that goes on below the switch, because its text still depends on whether
        // the directions match.
        case Path::BothMove:
            break;
    }

    // Can be false only when both records passed the movement limit themselves; a pair raised from
    // a single mover already had to point the same way.
    if (sameWay) {
        outcome.PunchMovesBoth = true;
        // Averages the two changes by component: {1, 3} and {3, 5} give {2, 4}, which
        // WriteMovement describes as a plain rise, since 4 > 3.46.
        const Alignment f{(fit[0].Fit.FitChange[0] + fit[1].Fit.FitChange[0]) / 2,
                          (fit[0].Fit.FitChange[1] + fit[1].Fit.FitChange[1]) / 2};
        // PairAngle measures from the positive vertical, so {2, 4} gives about 0.46; -1.57 is used
        // only when both averages are 0.
        outcome.CombinedFitAngle = PairAngle(f, -1.57f);
        if (type == 3)
            w.Paragraph("The punch alignment moves as it passes through the toolpack.");
        else
            WriteMovement(w, type, f);
        if (type != 0) {
            w.Line("Possible causes: ram tracking problem, a bent ram.");
            if (!agree) w.Line(kScratchNote);
        } else {
            w.Line(
                "Possible causes: ram alignment problem (lee jets, bushing, seal-pack, yoke "
                "slide), a");
            w.Line(agree ? "bent ram."
                         : "bent ram. (Note, a scratched or magnetised punch can cause measurement "
                           "error).");
        }
        return;
    }
    if (!(fit[0].FitMagnitude + fit[1].FitMagnitude > 0.5 * driftMag + 4)) {
        outcome.FaultCount -= 1;
        return;
    }
    w.Paragraph(
        "The punch moves off-centre as it passes forward through the toolpack, but in different");
    w.Line("directions at the two gauge positions. Possible causes: the punch is being deflected");
    w.Line("(e.g. by a die or the stripper), a bent ram.");
    outcome.DeflectionNote = true;
    // The doubt comes from the dome-station directions and not from the punch movement;
    // OrientationDoubt also raises it when either record has no usable dome figure.
    if (orientationDoubt)
        w.Line("Confirm also that the gauge ring was used in the right orientation.");
}

}  // namespace qv
