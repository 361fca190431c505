// The verdict on the misalignment to the dome station, its advice and the
// 'In Domer' doubt.

#include "analysis/expert_report_parts.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

void WriteTwoExtremeLines(ReportWriter& w) {
    w.Line("On some strokes the misalignment is EXTREME.");
    w.Line("There is therefore a high chance of split domes and tooling damage.");
}

void WriteVariationLines(ReportWriter& w) {
    w.Line(
        "There is a lot of stroke-to-stroke variation in the dome station misalignment. This is");
    w.Line("a result of excessive ram vibration as the punch approaches the dome station.");
    w.Line("Possible causes: bad toolpack alignment, drift in alignment, lop-sided cans.");
}

// Rule W: how bad the worst strokes are; the variation lines only where allowed.
void WriteWorstStrokes(ReportWriter& w, float worst, bool variationAllowed) {
    // The only caller, WriteDomeGood, comes here with `worst` above 5, so MODERATE covers values
    // over 5 and below 9.
    if (worst >= 13)
        WriteTwoExtremeLines(w);
    else if (worst >= 9)
        w.Line("On some strokes the misalignment is SEVERE.");
    else
        w.Line("On some strokes the misalignment is MODERATE.");
    if (worst >= 9 && variationAllowed) WriteVariationLines(w);
}

Alignment LastPair(const MeasurementRecord& r) {
    return {r.DomeStationMisalignment[2], r.DomeStationMisalignment[3]};
}

// Moves 67% of the way from the first pair to the last pair on each axis: 3 at first and 6 at last
// give 3 + 0.67 × 3 = 5.01.
Alignment WeightedDome(const MeasurementRecord& r) {
    const auto& m = r.DomeStationMisalignment;
    return {m[0] + 0.67f * (m[2] - m[0]), m[1] + 0.67f * (m[3] - m[1])};
}

// Average misalignment is far below the worst strokes while making cans.
bool WorstFarAbove(const MeasurementRecord& r, float worst, double gd) {
    // `gd` is a squared magnitude, hence the root before it is compared with `worst`. With worst
    // 10, a gd of 16 gives 10 − 4 = 6 and passes, while 25 gives exactly 5 and does not.
    return r.MakingCans != 0 && worst - std::sqrt(gd) > 5;
}

// The grade of a dome station that is GOOD on average (Gd < 16).
void WriteDomeGood(ReportWriter& w, const MeasurementRecord& r, float worst, bool cutVariation) {
    if (r.MakingCans != 0 && worst > 5) {
        w.Paragraph("Average alignment to the dome station is GOOD.");
        // With cutVariation unset the variation lines are allowed wherever the writer stands; with
        // it set they depend on the cut-off.
        WriteWorstStrokes(w, worst, !cutVariation || w.Above(kReportCutOff));
    } else {
        w.Paragraph("Dome station alignment is GOOD.");
    }
}

std::string DomePrefix(const MeasurementRecord& r, float worst, double gd) {
    return WorstFarAbove(r, worst, gd) ? "Average misalignment to dome station is"
                                       : "Dome station misalignment is";
}

// The lines after " SEVERE." or " MODERATE." that the worst strokes add while making cans.
void WriteCansWorst(ReportWriter& w, const MeasurementRecord& r, float worst, bool moderate) {
    if (r.MakingCans == 0) return;
    // After SEVERE a worst stroke from 9 up to 13 adds nothing, since the paragraph already says
    // as much; only a MODERATE average needs the extra line.
    if (worst >= 13)
        WriteTwoExtremeLines(w);
    else if (moderate && worst >= 9)
        w.Line("On some strokes the misalignment is SEVERE.");
}

// An EXTREME grade written over two lines.
struct SplitExtreme {
    // Ends the paragraph that DomePrefix begins; `line` then carries on below it. The two callers
    // break the wording at different places.
    const char* suffix;
    const char* line;
};

// The paragraph of a grade of Gd ≥ 16 and the lines the worst strokes add;
// `split` writes EXTREME over two lines.
void WriteDomeGrade(ReportWriter& w, const MeasurementRecord& r, float worst, double gd, bool split,
                    SplitExtreme extreme) {
    // The limits 64 and 144 are the squares of 8 and 12. Making cans with gd 49 and worst 14, 14 −
    // 7 exceeds 5, so the text reads "Average misalignment to dome station is MODERATE." and the
    // two extreme lines follow.
    const std::string prefix = DomePrefix(r, worst, gd);
    if (gd >= 144 && split) {
        w.Paragraph(prefix + extreme.suffix);
        w.Line(extreme.line);
    } else if (gd >= 144) {
        w.Paragraph(prefix + " EXTREME. High chance of split domes and tooling damage.");
    } else {
        w.Paragraph(prefix + (gd >= 64 ? " SEVERE." : " MODERATE."));
        WriteCansWorst(w, r, worst, gd < 64);
    }
}

// B8 with rule D: the verdict on record r with its worst stroke.
void GradeDome(ReportWriter& w, const MeasurementRecord& r, float worst, bool adjustWhenGood,
               bool cutGoodVariation, ReportOutcome& outcome) {
    const double gd = DomeSquared(r);
    const bool cans = r.MakingCans != 0;
    if (gd < 16) {
        WriteDomeGood(w, r, worst, cutGoodVariation);
        outcome.DomeGood = true;
        // Without adjustWhenGood a good station leaves DomeAdjust as DrawReport reset it;
        // ReportDomeTwo asks for that when only one of its records has a value.
        if (adjustWhenGood) outcome.DomeAdjust = WeightedDome(r);
        return;
    }
    WriteDomeGrade(
        w, r, worst, gd, cans,
        {" EXTREME.", "There is therefore a high chance of split domes and tooling damage."});
    outcome.DomeAdjust = WeightedDome(r);
    // 6.25 is 2.5 squared. First and last strokes on opposite sides can nearly cancel: −4 and 4 on
    // one axis weigh to −4 + 0.67 × 8 = 1.36, too little to be worth moving the domer for.
    if (SquaredMagnitude(outcome.DomeAdjust) < 6.25) {
        w.Line("Re-alignment will not really help, however, because of the difference in");
        w.Line("alignment between the first few strokes and steady-state running.");
    } else if (outcome.FaultCount == 0) {
        // FaultCount has to hold the faults of the sections already written, because the other
        // branch refers the reader to the faults listed above.
        w.Line(
            "To re-align, attach a dial gauge indicator to the domer and use the adjustment screws "
            "to");
        w.Line("move it as indicated on the 'Adjustments' page.");
    } else if (w.Above(kReportCutOff, true)) {
        w.Line(
            "Before re-aligning the dome station, the faults listed above should be corrected "
            "first and");
        w.Line(
            "the alignment measured again. However, as an interim measure, it can be re-aligned "
            "as");
        w.Line("indicated on the 'Adjustments' page.");
    }
    // Comes after the advice whichever branch was taken, and asks for no cut-off here, unlike in
    // GradeDomeDisagreeing.
    if (WorstFarAbove(r, worst, gd)) WriteVariationLines(w);
}

// Rule D′: the grade of the die-end record when the two positions disagree.
void GradeDomeDisagreeing(ReportWriter& w, const MeasurementRecord& d, float worst,
                          ReportOutcome& outcome) {
    // Writes the verdict only. The re-alignment advice is left out, and DomeAdjust is filled by
    // ReportDomeTwo after this returns.
    const double gd = DomeSquared(d);
    if (gd < 16) {
        WriteDomeGood(w, d, worst, true);
        outcome.DomeGood = true;
        return;
    }
    // Used twice: it decides whether EXTREME is split over two lines and whether the variation
    // lines may follow.
    const bool big = WorstFarAbove(d, worst, gd);
    WriteDomeGrade(w, d, worst, gd, big,
                   {" EXTREME. High chance of split domes and.", "tooling damage."});
    if (big && w.Above(kReportCutOff)) WriteVariationLines(w);
}

bool FigureDoubt(int figure, int least, float domeMagnitude) {
    // A figure of 100 never raises the doubt. Otherwise it must reach both limits: with `least` 3
    // and a magnitude of 12, a figure of 5 fails against 6, and 6 passes.
    return figure != 100 && figure >= least && figure >= 0.5 * domeMagnitude;
}

// B9: the in-domer spread is large against the dome-station value.
bool InDomerDoubt(const MeasurementRecord& r) {
    // The least figure falls as the gauge index rises: index 0 needs 4, index 1 needs 3.
    return r.DomeMeasurementDisabled == 0 &&
           FigureDoubt(r.DomeStationFigure2, 4 - r.GaugePositionIndex, Magnitude(LastPair(r)));
}

void WriteNotMeasured(ReportWriter& w, ReportOutcome& outcome) {
    w.Paragraph("Dome station alignment wasn't measured.");
    outcome.InDomerVibration = 0;
}

}  // namespace

void ReportDomeSingle(ReportWriter& w, const MeasurementRecord& r, float worst,
                      ReportOutcome& outcome) {
    if (DomeAvailable(r))
        GradeDome(w, r, worst, true, false, outcome);
    else
        WriteNotMeasured(w, outcome);
    if (InDomerDoubt(r)) outcome.InDomerVibration = 1;
}

// Takes one of four ways: no record has a value, one has and is graded alone, both agree, or both
// disagree. When both have one, the verdict and the adjustment come from the record that is not at
// redrawEnd, which must be 0 or 1 as it indexes the records.
void ReportDomeTwo(ReportWriter& w, const ReportSource& source, int redrawEnd,
                   bool orientationDoubt, ReportOutcome& outcome) {
    const MeasurementRecord& r0 = *source.records[0];
    const MeasurementRecord& r1 = *source.records[1];
    const bool a0 = DomeAvailable(r0), a1 = DomeAvailable(r1);
    if (!a0 && !a1) {
        WriteNotMeasured(w, outcome);
        return;
    }
    if (a0 != a1) {
        const int a = a0 ? 0 : 1;
        const MeasurementRecord& r = *source.records[a];
        GradeDome(w, r, source.worstStrokeDome[a], false, true, outcome);
        if (InDomerDoubt(r)) outcome.InDomerVibration = 1;
        return;
    }

    outcome.BothDomesValid = true;
    const int die = 1 - redrawEnd;
    const MeasurementRecord& D = *source.records[die];
    const MeasurementRecord& R = *source.records[redrawEnd];
    const Alignment l0 = LastPair(r0), l1 = LastPair(r1);
    // Length of the difference between the two last-stroke vectors, so a difference in direction
    // counts as well as one in size.
    const float delta = Magnitude({l0[0] - l1[0], l0[1] - l1[1]});
    const double gd = DomeSquared(D);
    const double most = std::max<double>(gd, DomeSquared(R));
    const float worst = source.worstStrokeDome[die];
    const float dMagnitude = Magnitude(LastPair(D));

    // Agreement means less than 3 apart, or less than half the larger magnitude. With `most` at
    // 100 the limit is 5, so a delta of 4 agrees and 6 does not; with `most` at 16 half is only 2,
    // and the 3 decides.
    if (delta < 3 || delta < 0.5 * std::sqrt(most)) {
        GradeDome(w, D, worst, true, false, outcome);
        // Agreeing records must both show a large figure, each held against the magnitude of D. In
        // the disagreeing case below, D alone decides.
        if (FigureDoubt(D.DomeStationFigure2, 3, dMagnitude) &&
            FigureDoubt(R.DomeStationFigure2, 4, dMagnitude))
            outcome.InDomerVibration = 1;
        return;
    }

    GradeDomeDisagreeing(w, D, worst, outcome);
    // Filled even when the grade was GOOD, since the lines below tell the reader which position
    // the adjustments come from.
    outcome.DomeAdjust = WeightedDome(D);
    if (w.Above(kReportCutOff, true)) {
        w.Line("However, some doubt exists because there isn't good agreement between the results");
        w.Line(
            "obtained from the different gauge positions. The gauge position closest to the domer");
        w.Line("is used to calculate the 'Adjustments' as this is generally the most accurate.");
    }
    if (w.Above(kReportLateCutOff, true)) {
        // Each speed must be at least 80% of the other: 300 and 350 count as the same (350 × 0.8 =
        // 280), 250 and 350 do not.
        const bool sameSpeed = r0.SpeedCpm >= 0.8 * r1.SpeedCpm && r1.SpeedCpm >= 0.8 * r0.SpeedCpm;
        if (sameSpeed) {
            if (orientationDoubt)
                w.Line("Confirm that the gauge ring was used in the right orientation.");
        } else {
            w.Line("The difference in speed could account for the discrepancy.");
            if (orientationDoubt && w.Above(kReportLateCutOff))
                w.Line("Confirm also that the gauge ring was used in the right orientation.");
        }
    }
    if (FigureDoubt(D.DomeStationFigure2, 3, dMagnitude)) outcome.InDomerVibration = 1;
}

}  // namespace qv
