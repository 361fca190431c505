// The two-position report: the validity checks, drift, drive mechanism and
// the punch's passage at both positions, the combined tool-pack verdict and
// the dome station graded from the die-end record.

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>

#include "analysis/positions_agree.h"
#include "analysis/report_fixture.h"
#include "record/stroke_statistics.h"

namespace qv::test {
namespace {

// Record 0 at the redraw end (span 200°, zone factor 0) and record 1 at the
// die end (starting 20° later: span 180°, zone factor 20).
struct Pair {
    // Both records start from the same sound run, so a test only has to change the values it is
    // about. The two must stay compatible, with equal settings but different positions, or the
    // validity checks refuse the pair before the part under test is reached.
    MeasurementRecord r0 = SoundRun();
    MeasurementRecord r1 = DieEnd();
    // One figure per record for its worst strokes, in record order, so worst[1] belongs to the die
    // end. It stays zero except in the test for disagreeing dome stations while making cans.
    std::array<float, 2> worst{0, 0};

    // The name and the window start both have to change: a pair with equal names, or with spans
    // less than 5° apart, is refused. The sound run's forward window starts at 110, so 130 gives
    // the 20° of distance that the zone factor of 20 stands on.
    static MeasurementRecord DieEnd() {
        MeasurementRecord r = SoundRun();
        r.GaugePositionIndex = 1;
        SetText(r.GaugePositionName, "FINAL DIE");
        r.ForwardWindowStart = 130;
        r.ForwardWindowEnd = 170;
        return r;
    }
    // Applies one change to both records in place. Settings such as the bodymaker type have to go
    // through here, because a pair whose settings differ ends in a validity message and not in a
    // report.
    void Both(const std::function<void(MeasurementRecord&)>& f) {
        f(r0);
        f(r1);
    }
    // Draws into a new DrawnReport on each call and leaves the pair as it was, so a test can
    // report, change a record and report again without text from the first drawing remaining.
    DrawnReport Report(ReportPaint paint = {}) const {
        DrawnReport d;
        Draw(d, TwoSource(r0, r1, worst), paint);
        return d;
    }
};

// Used where the note is a line of its own. For bodymaker type 0 the same note is wrapped into the
// line that starts with "bent ram.", so those rows spell the text out.
const std::string kScratch = "(Note, a scratched or magnetised punch can cause measurement error).";

// The baseline for the other tests: an unchanged pair passes the checks and gives just two GOOD
// verdicts. If this test fails, look at the fixture or the validity checks first, as the failures
// of the other tests probably follow from it.
TEST(ExpertReportTwo, SoundPair) {
    const DrawnReport d = Pair{}.Report();
    EXPECT_EQ(d.Body(), (Lines{"Toolpack alignment is GOOD.", "Dome station alignment is GOOD."}));
    EXPECT_EQ(d.outcome.Mode, 1);
    EXPECT_TRUE(d.outcome.ToolpackGood);
    EXPECT_TRUE(d.outcome.DomeGood);
    EXPECT_TRUE(d.outcome.BothDomesValid);
    EXPECT_EQ(d.outcome.EndDifference, 0);
    // Two equal ends have no direction between them, and the angle is then −1.57 and not 0. An
    // angle of 0 means straight up, as the tool-pack verdict test shows with a difference of (0,
    // 2).
    EXPECT_FLOAT_EQ(d.outcome.EndDifferenceAngle, -1.57f);
    EXPECT_EQ(d.typeShown, 0);
    // Two header columns: record 1 (the left half) first.
    EXPECT_EQ(d.dc.FindText("left file")->pos, (Point{155, 20}));
    EXPECT_EQ(d.dc.FindText("right file")->pos, (Point{385, 20}));
    EXPECT_EQ(d.dc.FindText("left file")->box, (Rect{155, 20, 370, 500}));
}

// A refused pair has Mode −1 and its body holds nothing but the message. Comparing the whole body
// therefore also proves that no verdict was drawn after the refusal.
TEST(ExpertReportTwo, ValidityChecks) {
    const Lines positions = {
        "For the Expert System to work when called from the Split Screen Display, the two data",
        "files must be from different gauge positions on the same bodymaker."};
    const Lines settings = {
        "The data files from the two gauge positions were captured with different",
        "'Bodymaker Type' or 'Wearbar Positions' settings in the Set-Up file."};
    const Lines damaged = {
        "The measurement holds numbers that no gauge ring can read (damaged data).",
        "No conclusions can be made."};
    struct Row {
        const char* name;
        std::function<void(Pair&)> change;
        Lines message;  // empty: the report goes on
    };
    // Two rows enclose the limit between the spans. The sound run starts at 110, so a die end
    // starting at 114.9 is 4.9° away and counts as the same position, while 115 is exactly 5° away
    // and is accepted. The name comparison ignores case: "redraw" matches "REDRAW".
    const Row rows[] = {
        {"a window not a number",
         [](Pair& p) { p.r1.ForwardWindowStart = std::numeric_limits<float>::quiet_NaN(); },
         damaged},
        {"a mean beyond any reading",
         [](Pair& p) {
             // A finite number, so a check for NaN or infinity alone would let it through. It also
             // lies below the smallest 32-bit integer, about −2.15e9, and so could not be
             // converted to one.
             p.r0.BlockMean[2] = {-3e9f, 0};
         },
         damaged},
        {"same name in another case", [](Pair& p) { SetText(p.r1.GaugePositionName, "redraw"); },
         positions},
        {"spans 4.9° apart", [](Pair& p) { p.r1.ForwardWindowStart = 114.9f; }, positions},
        {"spans 5° apart", [](Pair& p) { p.r1.ForwardWindowStart = 115; }, {}},
        {"bodymaker types", [](Pair& p) { p.r1.BodymakerType = 2; }, settings},
        {"wear-bar positions", [](Pair& p) { p.r1.WearBarPosition = 1; }, settings},
        {"making cans",
         [](Pair& p) { p.r1.MakingCans = 1; },
         {"Both files must either be making cans or not making cans."}},
        {"strokes",
         [](Pair& p) { p.r0.StrokeCount = 19; },
         {"Insufficient number of strokes measured. Runs of at least 10 strokes are required."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new pair for each row, so that one row's damage does not carry over into the next.
        Pair p;
        row.change(p);
        const DrawnReport d = p.Report();
        // The accepted row is checked by its Mode alone, because the point is that the report went
        // on and not what it then says.
        if (row.message.empty()) {
            EXPECT_EQ(d.outcome.Mode, 1);
        } else {
            EXPECT_EQ(d.Body(), row.message);
            EXPECT_EQ(d.outcome.Mode, -1);
        }
    }
}

TEST(ExpertReportTwo, MakingCansGoesToTheDomeStation) {
    Pair p;
    p.Both([](MeasurementRecord& r) {
        r.MakingCans = 1;
        // The mean moves by 9 from the first strokes to the last, twice the 4.5 above which a
        // drift is EXTREME at the redraw end. The expected body still has no word on drift or the
        // tool-pack, which proves that those parts are skipped while making cans.
        SetForwardMeans(r, {0, 0}, {0, 9});
    });
    EXPECT_EQ(
        p.Report().Body(),
        (Lines{"It was indicated that this measurement was made whilst making cans. No reliable",
               "conclusions can therefore be made about toolpack alignment. Only conclusions",
               "regarding dome station alignment can be made. ",
               "Dome station alignment is GOOD."}));
}

TEST(ExpertReportTwo, Drift) {
    // Shared by the first two cases: the text is the same whether one record drifts or both drift
    // the same way, so the number of drifting records must not change the wording.
    const Lines severeCauses = {
        "The drift in alignment is SEVERE.",
        "Usually drift is a result of the generation of uneven temperature around the ram making",
        "it bend. Possible causes: ram is not held centrally in the bushing resulting in uneven",
        "heat transfer (e.g. blocked lee jet or worn bushing), worn or misfitted seal-pack, uneven "
        "or",
        "not enough coolant flow to the seal-pack, high temperature difference between the bushing",
        "oil and the coolant, flooded toolpack (too much coolant or drain holes are too small), or "
        "in",
        "extreme cases a serious fault forcing the ram to rub on the bushing.",
        "(Note, an illusion of drift can be given if the toolpack lid is not clamping properly)."};
    {
        SCOPED_TRACE("one record drifts");
        Pair p;
        // The limits grow with the zone factor. At the redraw end SEVERE starts above 3 and at the
        // die end above 3.31, so a value between the two would grade differently in the two
        // records.
        SetForwardMeans(p.r1, {0, 0},
                        {0, 3.5f});  // SEVERE at zone factor 20 (over 3.31, not over 5.27)
        const DrawnReport d = p.Report();
        EXPECT_EQ(d.Paragraphs()[0], severeCauses);
        EXPECT_TRUE(d.outcome.DriftGrave);
        EXPECT_EQ(d.outcome.FaultCount, 1);
    }
    {
        SCOPED_TRACE("both the same way");
        Pair p;
        p.Both([](MeasurementRecord& r) { SetForwardMeans(r, {0, 0}, {0, 3.5f}); });
        EXPECT_EQ(p.Report().Paragraphs()[0], severeCauses);
    }
    {
        SCOPED_TRACE("opposite ways");
        Pair p;
        // A drift of 3 is over the limit at both ends but SEVERE at neither. With opposite
        // directions the message takes the place of the grade and its causes, and the pair still
        // counts as one fault.
        SetForwardMeans(p.r0, {0, 0}, {0, 3});
        SetForwardMeans(p.r1, {0, 0}, {0, -3});
        const DrawnReport d = p.Report();
        EXPECT_EQ(d.Paragraphs()[0], (Lines{"There is a drift in the alignment from the start to "
                                            "the end of the run. The two files,",
                                            "however, show it to be in different directions. If "
                                            "the run conditions hadn't changed,",
                                            "this suggests that the gauge ring was wrongly "
                                            "orientated for one of those runs."}));
        EXPECT_FALSE(d.outcome.DriftGrave);
        EXPECT_EQ(d.outcome.FaultCount, 1);
    }
    {
        SCOPED_TRACE("extreme; wear-bars 2 widen the lid window");
        Pair p;
        // Both records get the setting, since differing wear-bar positions would be refused. The
        // lid note at the end of the expected text depends on it: the drift angle of −1.31 has to
        // fall inside the widened window.
        p.Both([](MeasurementRecord& r) { SetBodymaker(r, 1, 2); });
        // The angle is atan2(−4.8, 1.3), measured from straight up with the sideways part first.
        // The size is the root of 4.8² + 1.3² = 24.73, which is 4.97, so neither component decides
        // the grade alone.
        SetForwardMeans(p.r0, {0, 0}, {-4.8f, 1.3f});  // angle −1.31, drift 4.97 > 4.5
        EXPECT_EQ(p.Report().Paragraphs()[0],
                  (Lines{"The drift in alignment is EXTREME. Bodymaker breakdown is likely if left "
                         "uncorrected.",
                         "Drift can be caused by the generation of uneven temperature around the "
                         "ram causing it to",
                         "bend. Possible causes: the ram rubbing on the bushing and being heated "
                         "by friction.",
                         "(Note, an illusion of drift can be given if the toolpack lid is not "
                         "clamping properly)."}));
    }
}

TEST(ExpertReportTwo, DriftCausesFollowTheLargerDrift) {
    // Record 0 drifts 2.69 at 1.19 rad, record 1 drifts 3 upwards (the
    // larger): the causes take record 1's angle (under 1) and speeds.
    const Lines speedRose = {
        "oil and the coolant. Alternatively, the drift could be a result of the speed increasing "
        "during",
        "the measurement. Possible cause: the support provided by the hydrostatic bushing drops",
        "off at high speeds. Repeat the measurement at a fixed bodymaker speed to confirm."};
    const Lines flooded = {
        "oil and the coolant, flooded toolpack (too much coolant or drain holes are too small)."};
    // The loop value names the record whose start speed is lowered to 200, which makes its speed
    // rise during the run. Only a rise in record 1, the one with the larger drift, may bring the
    // speed sentence into the causes; a rise in record 0 has to leave the text alone.
    for (int rose : {0, 1}) {
        SCOPED_TRACE(rose);
        Pair p;
        SetForwardMeans(p.r0, {0, 0}, {2.5f, 1});
        SetForwardMeans(p.r1, {0, 0}, {0, 3});
        (rose == 1 ? p.r1 : p.r0).StartSpeedCpm = 200;
        const Lines drift = p.Report().Paragraphs()[0];
        // Five shared lines, then three about speed or one about flooding, then the closing note:
        // 5 + 3 + 1 = 9 or 5 + 1 + 1 = 7. This has to be an ASSERT, because the indexing and the
        // iterator arithmetic below would run outside a shorter paragraph.
        ASSERT_EQ(drift.size(), rose == 1 ? 9u : 7u);
        EXPECT_EQ(drift[0], "The drift in alignment is MODERATE.");
        // Cuts out the lines between the five shared ones and the closing note, which is where the
        // two texts differ.
        EXPECT_EQ(Lines(drift.begin() + 5, drift.end() - 1), rose == 1 ? speedRose : flooded);
        EXPECT_EQ(drift.back(),
                  "(Note, an illusion of drift can be given if the toolpack lid is not clamping "
                  "properly).");
    }
}

TEST(ExpertReportTwo, DriveMechanism) {
    const std::string spread =
        "The stroke to stroke variation in the measurements indicates that there is a problem";
    const std::string shift =
        "The difference between the forward and return strokes indicates that there is a problem";
    struct Row {
        const char* name;
        int type;
        // The spreads are set per record because their limits differ between the positions. One
        // shift is enough for both records, as the limits of 2.75 and 2.96 alone let a value such
        // as 2.8 or 2.9 count at the redraw end and not at the die end.
        float spread0, spread1, shift;  // shift of both records
        Lines expected;
    };
    const Lines cmb = {
        "with the drive mechanism. Possible causes: lee jets blocked, clearance or lubrication",
        "fault with the bushing, something is loose."};
    // The sign seen in more records leads the text, and spread wins a tie. One spread against two
    // shifts gives the shift sentence; two against two gives the spread sentence. A shift of 2.9
    // counts at the redraw end only, since the die end allows 2.75 + 20/95 = 2.96, which makes it
    // one against one and so spread again. For the spread itself, 0.38 passes at the die end and
    // 0.39 does not.
    const Row rows[] = {
        {"one spread", 0, 0.34f, 0, 0, Join({{spread}, cmb})},
        {"one spread, both shifted", 0, 0.34f, 0, 3, Join({{shift}, cmb})},
        {"both spread, both shifted",
         1,
         0.34f,
         0.39f,
         3,
         {spread,
          "with the drive mechanism. Possible causes: worn bearings or bushing, something is "
          "loose"}},
        {"spread within the die end's wider limit", 0, 0, 0.38f, 0, {}},
        // shift limits 2.75 at the redraw end, 2.96 at the die end (zone factor 20 / 95)
        {"one spread, the die end's shift within its limit", 0, 0.34f, 0, 2.9f,
         Join({{spread}, cmb})},
        {"one shifted",
         1,
         0,
         0,
         2.8f,
         {shift,
          "with the drive mechanism. Possible causes: worn bearings or bushing, something is "
          "loose"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pair p;
        p.Both([&](MeasurementRecord& r) {
            r.BodymakerType = static_cast<std::int16_t>(row.type);
            // BlockMean[3] is the mean of the last return strokes. The forward mean stays where
            // the sound run has it, so this moves the return strokes away from the forward ones
            // without creating a drift.
            r.BlockMean[3] = {0, row.shift};
        });
        p.r0.BlockSpread[2] = {row.spread0, 0};
        p.r1.BlockSpread[2] = {row.spread1, 0};
        const DrawnReport d = p.Report();
        // The drive mechanism adds one fault at most, even when both records show both signs.
        EXPECT_EQ(d.outcome.FaultCount, row.expected.empty() ? 0 : 1);
        // Without a drive fault the first paragraph belongs to a later part of the report, so
        // there is nothing to compare and the fault count of 0 has to do.
        if (!row.expected.empty()) {
            EXPECT_EQ(d.Paragraphs()[0], row.expected);
        }
    }
}

TEST(ExpertReportTwo, ForwardStrokeAtBothPositions) {
    struct Row {
        const char* name;
        int type;
        std::function<void(Pair&)> setUp;
        Lines expected;  // the first paragraph; empty: none
        bool movesBoth;
    };
    // Returns a function that can be passed to Both or called on a single record. The change is
    // captured by value because the returned function is used after this call has ended and its
    // parameter is gone.
    const auto line = [](Alignment change) {
        return [change](MeasurementRecord& r) { SetForwardLine(r, change, {0, 0}); };
    };
    // The rows cover the combinations of moving straight, vibrating and staying still at the two
    // positions, with changes of wording for the bodymaker type. A straight movement counts from
    // above 2, so the usual change of 3 is clearly over the limit. PunchMovesBoth is expected only
    // where both move about the same way.
    const Row rows[] = {
        {"both rise",
         0,
         [&](Pair& p) {
             p.Both(line({0, 3}));
         },
         {"The punch rises up as it passes forward through the toolpack.",
          "Possible causes: ram alignment problem (lee jets, bushing, seal-pack, yoke slide), a",
          "bent ram. (Note, a scratched or magnetised punch can cause measurement error)."},
         true},
        {"both rise, Ragsdale",
         2,
         [&](Pair& p) {
             p.Both(line({0, 3}));
         },
         {"The punch rises up as it passes forward through the toolpack.",
          "Possible causes: ram tracking problem, a bent ram.", kScratch},
         true},
        {"both move, vertical bodymaker",
         3,
         [&](Pair& p) {
             // A sideways change, yet the expected text names no direction: for type 3 the wording
             // is just that the alignment moves. For type 0 a sideways movement is reported as
             // moving to the side.
             p.Both(line({3, 0}));
         },
         {"The punch alignment moves as it passes through the toolpack.",
          "Possible causes: ram tracking problem, a bent ram.", kScratch},
         true},
        {"one rises, the other a little",
         0,
         [&](Pair& p) {
             // At 1.8 this record is under the limit of 2 and would not count as moving by itself.
             // It still counts here because the other record clearly moves the same way, so the
             // pair is reported as moving at both positions.
             line({0, 1.8f})(p.r0);
             line({0, 3})(p.r1);
         },
         {"The punch rises up as it passes forward through the toolpack.",
          "Possible causes: ram alignment problem (lee jets, bushing, seal-pack, yoke slide), a",
          "bent ram. (Note, a scratched or magnetised punch can cause measurement error)."},
         true},
        {"opposite ways",
         0,
         [&](Pair& p) {
             line({0, 3})(p.r0);
             line({0, -3})(p.r1);
         },
         {"The punch moves off-centre as it passes forward through the toolpack, but in different",
          "directions at the two gauge positions. Possible causes: the punch is being deflected",
          "(e.g. by a die or the stripper), a bent ram."},
         false},
        {"opposite ways, dome stations opposite too",
         0,
         [&](Pair& p) {
             line({0, 3})(p.r0);
             line({0, -3})(p.r1);
             // Turns the die end's dome pair away from the redraw end's. Two independent signs
             // then point in opposite directions, the stroke and the dome station, and that adds
             // the sentence about the gauge ring's orientation.
             SetDome(p.r1, {-1, -1}, {-1, -1});
         },
         {"The punch moves off-centre as it passes forward through the toolpack, but in different",
          "directions at the two gauge positions. Possible causes: the punch is being deflected",
          "(e.g. by a die or the stripper), a bent ram.",
          "Confirm also that the gauge ring was used in the right orientation."},
         false},
        {"only the die end moves",
         0,
         [&](Pair& p) {
             // The redraw end stays still. The text then names the position that moves by the name
             // stored in its record, here the one DieEnd set.
             line({0, 3})(p.r1);
         },
         {"The punch moves off-centre as it passes through the FINAL DIE",
          "Possible causes: punch is being deflected (e.g. by a die or the stripper), ram tracking",
          "problem (lee jets, bushing, seal-pack, yoke slide), a bent ram."},
         false},
        {"both vibrate",
         1,
         [&](Pair& p) { p.Both([](MeasurementRecord& r) { SetForwardZigZag(r, 2); }); },
         {"There is a lot of ram vibration as the punch passes forward through the toolpack.",
          "Possible causes: worn bearings or bushing, something is loose, the punch is being",
          "deflected (e.g. by a die or the stripper).", kScratch},
         false},
        {"one moves, one vibrates",
         0,
         [&](Pair& p) {
             // A straight line leaves almost no residual after the fit, whereas the zigzag leaves
             // a large one. That is how the two records end up in different classes, one moving
             // and one vibrating.
             line({0, 3})(p.r0);
             SetForwardZigZag(p.r1, 2);
         },
         {"There is a lot of off-centre movement as the punch passes forward through the toolpack.",
          "Possible causes: lee jet blocked, clearance or lubrication fault with the bushing, "
          "something",
          "is loose, the punch is being deflected (e.g. by the stripper), a bent ram.",
          "(Note, it may be measurement error from a scratched or magnetised punch)"},
         false},
        {"one vibrates",
         0,
         [&](Pair& p) { SetForwardZigZag(p.r1, 2); },
         {"There is a lot of ram vibration as the punch passes forward through the toolpack.",
          "Possible causes: lee jet blocked, clearance or lubrication fault with the bushing,",
          "something is loose, the punch is being deflected (e.g. by a die or the stripper).",
          kScratch},
         false},
        {"one moves, one vibrates, Ragsdale",
         1,
         [&](Pair& p) {
             line({0, 3})(p.r0);
             SetForwardZigZag(p.r1, 2);
         },
         {"There is a lot of off-centre movement as the punch passes forward through the toolpack.",
          "Possible causes: worn bearings or bushing, something is loose, the punch is being",
          "deflected (e.g. by the stripper), a bent ram.",
          "(Note, it may be measurement error from a scratched or magnetised punch)"},
         false},
        {"neither", 0, [](Pair&) {}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pair p;
        // The type is set on both records before the row's own change, so the settings match and
        // setUp has the last word.
        p.Both(
            [&](MeasurementRecord& r) { r.BodymakerType = static_cast<std::int16_t>(row.type); });
        row.setUp(p);
        const DrawnReport d = p.Report();
        EXPECT_EQ(d.outcome.FaultCount, row.expected.empty() ? 0 : 1);
        if (!row.expected.empty()) {
            EXPECT_EQ(d.Paragraphs()[0], row.expected);
        }
        EXPECT_EQ(d.outcome.PunchMovesBoth, row.movesBoth);
        // The outcome has separate flags for a single movement and for one at both positions. In a
        // two-position report PunchMoves stays false in all these rows, even where PunchMovesBoth
        // is true.
        EXPECT_FALSE(d.outcome.PunchMoves);
    }
}

// The die-end forward stroke and the redraw-end doming cover the same crank
// angles (160–190°), and both move the same way.
Pair Agreeing() {
    Pair p;
    // The window has to be moved for the positions to be comparable. With the usual 130 to 170 too
    // little of the die end's forward stroke would lie inside the redraw end's doming window.
    p.r1.ForwardWindowStart = 150;
    p.r1.ForwardWindowEnd = 190;
    SetForwardLine(p.r1, {0, 3}, {0, 0});
    SetForwardLine(p.r0, {0, 3}, {0, 0});
    // The profile falls from 3 at point 0 to 3 − 3·24/24 = 0 at point 24 and goes on below zero. A
    // falling profile counts as agreeing with a punch that rises on the forward stroke; the rising
    // profile in the next test counts as opposed. The 3.0f must come before the division, because
    // i / 24 on its own would be an integer division.
    for (int i = 0; i < kDomingPoints; ++i) p.r0.LastDomingProfile[i] = {0, 3 - 3.0f * i / 24};
    return p;
}

TEST(ExpertReportTwo, PositionsThatAgreeNeedNoScratchNote) {
    Pair p = Agreeing();
    // Checked directly before any report is drawn, so a failure shows whether the comparison or
    // the wording is at fault.
    EXPECT_TRUE(PositionsAgree(p.r0, p.r1));
    // For type 2 the scratch note is normally a line of its own after the causes. The expected
    // text is the one from the row of the same type above without that line.
    p.Both([](MeasurementRecord& r) { r.BodymakerType = 2; });
    EXPECT_EQ(p.Report().Paragraphs()[0],
              (Lines{"The punch rises up as it passes forward through the toolpack.",
                     "Possible causes: ram tracking problem, a bent ram."}));
    // Doming against the movement: no agreement.
    for (int i = 0; i < kDomingPoints; ++i) p.r0.LastDomingProfile[i] = {0, -3 + 3.0f * i / 24};
    EXPECT_FALSE(PositionsAgree(p.r0, p.r1));
}

// The same rule for type 0, where the note shares a line with the causes. That line has to stop
// after "bent ram." and not disappear with the note.
TEST(ExpertReportTwo, AgreeingPositionsEndTheCausesAtBentRam) {
    Pair p = Agreeing();
    EXPECT_EQ(
        p.Report().Paragraphs()[0],
        (Lines{
            "The punch rises up as it passes forward through the toolpack.",
            "Possible causes: ram alignment problem (lee jets, bushing, seal-pack, yoke slide), a",
            "bent ram."}));
}

TEST(ExpertReportTwo, ForwardStrokeOutcome) {
    // Moving about the same way (0.79 rad apart): the averaged change (3, 1)
    // points to the side.
    Pair same;
    // The changes are 2.83 and 4 long, both over the limit of 2. Their angles are atan2(2, 2) =
    // 0.79 and atan2(4, 0) = 1.57, close enough to count as the same way.
    SetForwardLine(same.r0, {2, 2}, {0, 0});
    SetForwardLine(same.r1, {4, 0}, {0, 0});
    const DrawnReport d = same.Report();
    EXPECT_EQ(d.Body().front(),
              "The punch moves to the side as it passes forward through the toolpack.");
    EXPECT_TRUE(d.outcome.PunchMovesBoth);
    // The sideways part is the first argument, so the angle is measured from straight up. It is
    // taken from the averaged change (3, 1) and comes to 1.25, which the text calls sideways.
    EXPECT_FLOAT_EQ(d.outcome.CombinedFitAngle, std::atan2(3.0f, 1.0f));
    EXPECT_FALSE(d.outcome.DeflectionNote);
    EXPECT_NEAR(d.outcome.MaxResidualRange, 0, 1e-5);

    // One moves, the other vibrates: the larger residual range of the two.
    Pair mixed;
    SetForwardLine(mixed.r0, {0, 3}, {0, 0});
    SetForwardZigZag(mixed.r1, 2);
    const DrawnReport m = mixed.Report();
    EXPECT_TRUE(m.outcome.DeflectionNote);
    EXPECT_GT(m.outcome.MaxResidualRange, 2.5f);
    // The expected value is worked out again from the two separate fits. The straight record adds
    // next to nothing, so the maximum picks the vibrating one; an average would roughly halve it
    // and hide the vibration.
    EXPECT_FLOAT_EQ(m.outcome.MaxResidualRange,
                    std::max(FitForward(mixed.r0, false).Fit.ResidualRange,
                             FitForward(mixed.r1, false).Fit.ResidualRange));

    // A straight change of exactly 2 is no movement at either position.
    for (float change : {2.0f, 2.01f}) {
        SCOPED_TRACE(change);
        Pair p;
        // The limit is strict: 2 itself is still no movement, while 2.01 at both positions is one.
        p.Both([&](MeasurementRecord& r) { SetForwardLine(r, {0, change}, {0, 0}); });
        EXPECT_EQ(p.Report().outcome.PunchMovesBoth, change > 2);
    }
}

TEST(ExpertReportTwo, PositionsAgreeStaysWithinTheProfiles) {
    struct Row {
        const char* name;
        float domingStart, domingEnd, forwardStart, forwardEnd;
        bool agree;
    };
    // The doming window has to cover at least 70 % of the forward window. For a forward stroke
    // from 150 to 190, doming from 162 covers 28 of 40 degrees, exactly 70 %, and agrees; from
    // 162.5 it covers 27.5, which is 68.75 %, and does not. In the last row 40 / 1e-38 is about
    // 4e39, far beyond the range of an int.
    const Row rows[] = {
        // the fit is limited to the 32 points of the doming profile
        {"doming window far shorter than the overlap", 160, 161, 150, 190, true},
        {"doming over before the forward stroke starts", 100, 120, 150, 190, false},
        {"doming from 70 % of the forward stroke", 162, 202, 150, 190, true},
        {"doming from less than 70 % of it", 162.5f, 202.5f, 150, 190, false},
        {"empty forward window", 160, 200, 150, 150, false},
        {"reversed doming window", 200, 160, 150, 190, false},
        // point indices beyond an int: no comparison rather than an overflow
        {"doming window too narrow to index", 0, 1e-38f, 0, 40, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts from profiles that agree, so the windows alone decide the result. A false here
        // cannot come from the shape of the movement.
        Pair p = Agreeing();
        p.r0.DomingWindowStart = row.domingStart;
        p.r0.DomingWindowEnd = row.domingEnd;
        p.r1.ForwardWindowStart = row.forwardStart;
        p.r1.ForwardWindowEnd = row.forwardEnd;
        EXPECT_EQ(PositionsAgree(p.r0, p.r1), row.agree);
    }
    Pair noDoming = Agreeing();
    // Clearing the flag on the die-end record is enough to end the comparison, although the doming
    // profile that Agreeing prepares belongs to the redraw end.
    noDoming.r1.DomingMeasured = 0;
    EXPECT_FALSE(PositionsAgree(noDoming.r0, noDoming.r1));
}

TEST(ExpertReportTwo, RedrawEndAndOrientation) {
    Pair p;
    // The record whose forward window starts earlier is the redraw end, here 110 against 130. The
    // answer is an index and comes from the windows, not from the names or the order of the files.
    EXPECT_EQ(RedrawEndRecord(p.r0, p.r1), 0);
    p.r1.ForwardWindowStart = 110;
    EXPECT_EQ(RedrawEndRecord(p.r0, p.r1), 1);  // equal starts: record 1

    struct Row {
        Alignment dieEnd, redrawEnd;
        bool doubt;
    };
    // Angles have to be compared around the circle. In the third row they are about −3.09 and
    // 3.09, which differ by 6.18 as plain numbers but by only 0.1 across ±π. A value of 100 marks
    // a pair as not available, and such a pair raises the doubt.
    const Row rows[] = {
        {{0, 1}, {0, 2}, false},
        {{0, 1}, {0, -1}, true},             // opposite
        {{-0.05f, -1}, {0.05f, -1}, false},  // both near ±π: the same way
        {{0, 0}, {0, 1}, false},             // zero counts as angle 0
        {{100, 0}, {0, 1}, true},            // not available
    };
    for (const Row& row : rows) {
        MeasurementRecord d = SoundRun(), r = SoundRun();
        SetDome(d, row.dieEnd, row.dieEnd);
        SetDome(r, row.redrawEnd, row.redrawEnd);
        // The redraw end is the first argument here, while the rows list the die end first. Keep
        // this in mind when adding a row.
        EXPECT_EQ(OrientationDoubt(r, d), row.doubt) << row.dieEnd[0] << "," << row.dieEnd[1];
    }
}

TEST(ExpertReportTwo, ToolpackVerdict) {
    {
        SCOPED_TRACE("weighted towards the redraw end and the first strokes");
        Pair p;
        SetForwardMeans(p.r0, {0, 3}, {0, 3});
        SetForwardMeans(p.r1, {0, 1}, {0, 1});
        const DrawnReport d = p.Report();
        EXPECT_EQ(d.Paragraph("Misalignment to toolpack is MODERATE.").size(), 3u);
        // The difference is record 0 minus record 1: (0, 3) − (0, 1) = (0, 2), which is 2 long and
        // points straight up, hence the angle of 0. The other way round would give the same length
        // but an angle of π.
        EXPECT_FLOAT_EQ(d.outcome.EndDifference, 2);
        EXPECT_FLOAT_EQ(d.outcome.EndDifferenceAngle, 0);
        // The redraw end weighs 0.7 and the die end 0.3, giving 2.1 + 0.3 = 2.4. First and last
        // strokes are equal in both records, so the weighting between them does not affect this
        // number.
        EXPECT_NEAR(d.outcome.ToolpackAdjust[1], 0.7f * 3 + 0.3f * 1, 1e-5);
        EXPECT_EQ(d.typeShown, 0);
    }
    {
        SCOPED_TRACE("Ragsdale tool-pack style: each position on its own");
        Pair p;
        p.Both([](MeasurementRecord& r) { SetBodymaker(r, 1, 0); });
        SetForwardMeans(p.r0, {0, 5}, {0, 5});
        const DrawnReport d = p.Report();
        EXPECT_EQ(d.Paragraphs()[0], (Lines{"Misalignment to toolpack at REDRAW is SEVERE.",
                                            "Toolpack alignment at FINAL DIE is GOOD.",
                                            "For information about what adjustments are needed, "
                                            "refer to the Expert System Reports",
                                            "for the individual gauge positions."}));
        EXPECT_EQ(d.typeShown, -1);  // left as the main window set it
        EXPECT_FALSE(d.outcome.ToolpackGood);
        // No combined adjustment is given in this style although one end is 5 off. The text sends
        // the reader to the reports for the single positions instead.
        EXPECT_EQ(d.outcome.ToolpackAdjust, (Alignment{0, 0}));

        Pair good;
        good.Both([](MeasurementRecord& r) { SetBodymaker(r, 1, 0); });
        // Now the fault sits at the die end. The redraw end is still named first, so the order of
        // the lines follows the position and not the severity.
        SetForwardMeans(good.r1, {0, 6}, {0, 6});
        SetForwardMeans(good.r0, {0, 1}, {0, 1});
        EXPECT_EQ(good.Report().Paragraphs()[0],
                  (Lines{"Toolpack alignment at REDRAW is GOOD.",
                         "Misalignment to toolpack at FINAL DIE is EXTREME.",
                         "For information about what adjustments are needed, refer to the Expert "
                         "System Reports",
                         "for the individual gauge positions."}));
    }
}

TEST(ExpertReportTwo, DomeStationFromTheDieEnd) {
    const Lines realign = {
        "To re-align, attach a dial gauge indicator to the domer and use the adjustment screws to",
        "move it as indicated on the 'Adjustments' page."};
    const Lines doubt = {
        "However, some doubt exists because there isn't good agreement between the results",
        "obtained from the different gauge positions. The gauge position closest to the domer",
        "is used to calculate the 'Adjustments' as this is generally the most accurate."};
    struct Row {
        const char* name;
        std::function<void(Pair&)> setUp;
        Lines expected;
        bool both;
        // 0 when neither dome station was measured, 1 when both were and a spread is large,
        // otherwise −1. In the rows a spread of 4 at the redraw end or 5 at the die end gives 1,
        // while 3 at both gives −1.
        int inDomer;
        float adjust;  // DomeAdjust, vertical
    };
    // The die end supplies the adjustment whenever its dome station is usable, even when the
    // positions disagree: 6 and not 5, or 10 and not 2. The redraw end is used when the die end
    // has no value, as in the row that expects 5. A GOOD verdict gives an adjustment of 0.
    const Row rows[] = {
        {"neither measured",
         [](Pair& p) { p.Both([](MeasurementRecord& r) {
                           // A 100 in the second pair alone is enough to make the dome station
                           // unmeasured, although the first pair holds a usable value.
                           SetDome(r, {0, 1}, {100, 100});
                       }); },
         {"Dome station alignment wasn't measured."},
         false,
         0,
         0},
        {"only the die end, good: no adjustment",
         [](Pair& p) {
             SetDome(p.r0, {0, 1}, {100, 100});
         },
         {"Dome station alignment is GOOD."},
         false,
         -1,
         0},
        {"only the redraw end, moderate",
         [](Pair& p) {
             SetDome(p.r1, {0, 1}, {100, 100});
             SetDome(p.r0, {0, 5}, {0, 5});
         },
         Join({{"Dome station misalignment is MODERATE."}, realign}), false, -1, 5},
        {"agreeing",
         [](Pair& p) {
             SetDome(p.r0, {0, 5}, {0, 5}, 4);
             SetDome(p.r1, {0, 6}, {0, 6}, 3);
         },
         Join({{"Dome station misalignment is MODERATE."}, realign}), true, 1, 6},
        {"agreeing, the redraw end's spread small",
         [](Pair& p) {
             SetDome(p.r0, {0, 5}, {0, 5}, 3);
             SetDome(p.r1, {0, 6}, {0, 6}, 3);
         },
         Join({{"Dome station misalignment is MODERATE."}, realign}), true, -1, 6},
        {"disagreeing",
         [](Pair& p) {
             SetDome(p.r0, {0, 2}, {0, 2});
             SetDome(p.r1, {0, 10}, {0, 10}, 5);
         },
         Join({{"Dome station misalignment is SEVERE."}, doubt}), true, 1, 10},
        {"disagreeing at other speeds",
         [](Pair& p) {
             SetDome(p.r0, {0, 2}, {0, 2});
             SetDome(p.r1, {0, 10}, {0, 10});
             // Slows down one record so that the speeds differ by more than the allowed share. The
             // speed sentence only follows a disagreement; it is not a remark of its own.
             p.r1.SpeedCpm = 200;
         },
         Join({{"Dome station misalignment is SEVERE."},
               doubt,
               {"The difference in speed could account for the discrepancy."}}),
         true, -1, 10},
        {"disagreeing, opposite ways",
         [](Pair& p) {
             SetDome(p.r0, {0, 2}, {0, 2});
             SetDome(p.r1, {0, -10}, {0, -10});
         },
         Join({{"Dome station misalignment is SEVERE."},
               doubt,
               {"Confirm that the gauge ring was used in the right orientation."}}),
         true, -1, -10},
        {"disagreeing, opposite ways at other speeds",
         [](Pair& p) {
             SetDome(p.r0, {0, 2}, {0, 2});
             SetDome(p.r1, {0, -10}, {0, -10});
             // Here the other record is the slower one, and the effect is the same. With the speed
             // sentence already there, the orientation line changes to "Confirm also".
             p.r0.SpeedCpm = 200;
         },
         Join({{"Dome station misalignment is SEVERE."},
               doubt,
               {"The difference in speed could account for the discrepancy.",
                "Confirm also that the gauge ring was used in the right orientation."}}),
         true, -1, -10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pair p;
        row.setUp(p);
        const DrawnReport d = p.Report();
        // The dome station comes last in the report, so back() finds its paragraph whatever was
        // drawn before it.
        EXPECT_EQ(d.Paragraphs().back(), row.expected);
        EXPECT_EQ(d.outcome.BothDomesValid, row.both);
        EXPECT_EQ(d.outcome.InDomerVibration, row.inDomer);
        EXPECT_FLOAT_EQ(d.outcome.DomeAdjust[1], row.adjust);
    }
}

TEST(ExpertReportTwo, DisagreeingWhileMakingCans) {
    const Lines doubt = {
        "However, some doubt exists because there isn't good agreement between the results",
        "obtained from the different gauge positions. The gauge position closest to the domer",
        "is used to calculate the 'Adjustments' as this is generally the most accurate."};
    const Lines variation = {
        "There is a lot of stroke-to-stroke variation in the dome station misalignment. This is",
        "a result of excessive ram vibration as the punch approaches the dome station.",
        "Possible causes: bad toolpack alignment, drift in alignment, lop-sided cans."};
    Pair p;
    p.Both([](MeasurementRecord& r) { r.MakingCans = 1; });
    SetDome(p.r0, {0, 2}, {0, 2});
    SetDome(p.r1, {0, 12}, {0, 12});
    // The die end's worst strokes reach 18 against an average of 12. That brings in the variation
    // lines, which stand between the verdict and the doubt.
    p.worst = {0, 18};
    // Both dome stations point the same way: no doubt about the orientation.
    EXPECT_EQ(
        p.Report().Paragraphs().back(),
        Join({{"Average misalignment to dome station is EXTREME. High chance of split domes and.",
               "tooling damage."},
              variation,
              doubt}));
    // Good on average, the worst strokes severe: rule W with its variation lines.
    SetDome(p.r1, {0, 1}, {0, 1});
    // The two pairs point in opposite directions, and the second one decides about the
    // orientation: −8 is opposed to the die end's 1, so the sentence about the gauge ring is
    // expected. The first pair, 8, would point the same way.
    SetDome(p.r0, {0, 8}, {0, -8});
    p.worst = {0, 10};
    const DrawnReport d = p.Report();
    EXPECT_EQ(d.Paragraphs().back(),
              Join({{"Average alignment to the dome station is GOOD.",
                     "On some strokes the misalignment is SEVERE."},
                    variation,
                    doubt,
                    {"Confirm that the gauge ring was used in the right orientation."}}));
    // The flag follows the average and not the worst strokes, so it stays true next to a line that
    // calls some strokes SEVERE.
    EXPECT_TRUE(d.outcome.DomeGood);
}

TEST(ExpertReportTwo, HeaderMakesRoomForTwoLineCommentsInEitherColumn) {
    const std::string twoLines(80, 'x');  // 26 high in the 13-high header font
    const std::string first = "Toolpack alignment is GOOD.";
    // With one-line comments the first paragraph starts at 185. A two-line comment in either
    // column moves it to 195, and since the columns share the header, one long comment is enough
    // to move the whole body.
    EXPECT_EQ(Pair{}.Report().YOf(first), 128 + 15 + 42);
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        Pair p;
        SetText(column == 0 ? p.r0.Comments : p.r1.Comments, twoLines);
        EXPECT_EQ(p.Report().YOf(first), 128 + 25 + 42);
    }
}

TEST(ExpertReportTwo, DriftGradeBoundaries) {
    // Record 0 has zone factor 0: drift when over 2, SEVERE over 3, EXTREME over 4.5.
    struct Row {
        float drift;
        const char* grade;  // empty: no drift paragraph
    };
    // All three limits are strict: the value on the limit keeps the milder grade and the step of
    // 0.01 above it gets the next one.
    const Row rows[] = {
        {2, ""},
        {2.01f, "The drift in alignment is MODERATE."},
        {3, "The drift in alignment is MODERATE."},
        {3.01f, "The drift in alignment is SEVERE."},
        {4.5f, "The drift in alignment is SEVERE."},
        {4.51f,
         "The drift in alignment is EXTREME. Bodymaker breakdown is likely if left uncorrected."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.drift);
        Pair p;
        SetForwardMeans(p.r0, {0, 0}, {0, row.drift});
        const DrawnReport d = p.Report();
        const std::string grade = row.grade;
        EXPECT_EQ(d.outcome.FaultCount, grade.empty() ? 0 : 1);
        // A drift of exactly 2 draws no drift paragraph, but the pair is no longer sound. The
        // tool-pack verdict then comes first, and it is MODERATE.
        EXPECT_EQ(d.Body().front(),
                  grade.empty() ? "Misalignment to toolpack is MODERATE." : grade);
        EXPECT_EQ(d.outcome.DriftGrave, row.drift > 3);
    }
}

TEST(ExpertReportTwo, DomeAgreementAndSpeedBoundaries) {
    const std::string doubt =
        "However, some doubt exists because there isn't good agreement between the results";
    struct Row {
        const char* name;
        Alignment redrawEnd, dieEnd;  // last-strokes dome pairs
        int speed0, speed1;
        bool disagree;
        bool speedLine;
    };
    // The positions disagree when their distance is at least 3 and also at least half the larger
    // misalignment. Between 2 and 5 it is 3, over half of 5, so they disagree. Between 6.01 and 12
    // it is 5.99, well over 3 but under half of 12, so they agree. The speed sentence needs the
    // slower record to be below 0.8 times the faster: 800 against 1000 is not enough, 799 is,
    // whichever record is slower.
    const Row rows[] = {
        {"3 apart", {0, 2}, {0, 5}, 300, 300, true, false},
        {"just under 3 apart", {0, 2.01f}, {0, 5}, 300, 300, false, false},
        {"half the larger misalignment apart", {0, 6}, {0, 12}, 300, 300, true, false},
        {"just under half of it", {0, 6.01f}, {0, 12}, 300, 300, false, false},
        {"speed exactly 0.8 times", {0, 2}, {0, 5}, 1000, 800, true, false},
        {"speed just under 0.8 times", {0, 2}, {0, 5}, 1000, 799, true, true},
        {"speed just under 0.8 times, the other way", {0, 2}, {0, 5}, 799, 1000, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pair p;
        SetDome(p.r0, row.redrawEnd, row.redrawEnd);
        SetDome(p.r1, row.dieEnd, row.dieEnd);
        p.r0.SpeedCpm = static_cast<std::int16_t>(row.speed0);
        p.r1.SpeedCpm = static_cast<std::int16_t>(row.speed1);
        const DrawnReport d = p.Report();
        EXPECT_EQ(d.Has(doubt), row.disagree);
        EXPECT_EQ(d.Has("The difference in speed could account for the discrepancy."),
                  row.speedLine);
    }
}

TEST(ExpertReportTwo, DriveUsesTheFirstStrokesOfTheRecordsThatDrift) {
    // The die end's first return strokes are shifted by 3 (over its limit of
    // 2.96), its last ones not at all.
    const std::string shift =
        "The difference between the forward and return strokes indicates that there is a problem";
    struct Row {
        const char* name;
        bool redrawDrifts, dieDrifts;
        bool shifted;
    };
    // Which strokes of the die end are examined depends on which record drifts. A drift at the
    // redraw end alone leaves it on its last strokes, where there is no shift to find; once the
    // die end itself drifts, its first strokes are used and the shift shows.
    const Row rows[] = {
        {"no drift: last strokes", false, false, false},
        {"the die end (smaller span) drifts: its first strokes", false, true, true},
        {"the redraw end (larger span) drifts: the die end's last strokes", true, false, false},
        {"both drift: first strokes", true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pair p;
        if (row.redrawDrifts) SetForwardMeans(p.r0, {0, 0}, {0, 2.5f});
        // 2.5 is above the drift limit at both ends, so the same change works for either record.
        if (row.dieDrifts) SetForwardMeans(p.r1, {0, 0}, {0, 2.5f});
        p.r1.BlockMean[1] = {0, 3};  // the forward means' ranges are 0: the drift is unchanged
        EXPECT_EQ(p.Report().Has(shift), row.shifted);
    }
}

TEST(ExpertReportTwo, RagsdaleToolpackGradeBoundaries) {
    struct Row {
        float offset;  // last strokes of record 0
        const char* verdict;
    };
    // These limits belong to the worse grade: 2, 4 and 6 already count as MODERATE, SEVERE and
    // EXTREME. The drift limits work the other way round, so the two comparisons must not be
    // unified.
    const Row rows[] = {
        {6, "Misalignment to toolpack at REDRAW is EXTREME."},
        {5.99f, "Misalignment to toolpack at REDRAW is SEVERE."},
        {4, "Misalignment to toolpack at REDRAW is SEVERE."},
        {3.99f, "Misalignment to toolpack at REDRAW is MODERATE."},
        {2, "Misalignment to toolpack at REDRAW is MODERATE."},
        {1.99f, "Toolpack alignment at REDRAW is GOOD."},
    };
    const Lines advice = {
        "For information about what adjustments are needed, refer to the Expert System Reports",
        "for the individual gauge positions."};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offset);
        Pair p;
        p.Both([](MeasurementRecord& r) { SetBodymaker(r, 1, 0); });
        // First and last strokes get the same offset, so there is no drift paragraph and the
        // tool-pack verdict stays in first place.
        SetForwardMeans(p.r0, {row.offset, 0}, {row.offset, 0});
        const Lines both = {row.verdict, "Toolpack alignment at FINAL DIE is GOOD."};
        // The advice to look up the single reports is left out when both positions are GOOD, since
        // there is then nothing to adjust.
        EXPECT_EQ(p.Report().Paragraphs()[0], row.offset < 2 ? both : Join({both, advice}));
    }
}

// A moderate sideways drift and a stroke-to-stroke variation at the redraw
// end, a MODERATE tool-pack, and dome stations that disagree in direction:
// the dome verdict lands at 553 on the screen.
Pair LongDisagreeing(const std::string& comment) {
    Pair p;
    // A drift of 2.5 lies between 2 and 3 at the redraw end, so it is MODERATE. Its paragraph is
    // needed for its height as much as for its text, because it pushes the dome verdict down the
    // page.
    SetForwardMeans(p.r0, {0, 0}, {2.5f, 0});
    // A spread of 1 is far over the limit, which 0.34 already exceeds, and adds the paragraph on
    // the drive mechanism as the second fault.
    p.r0.BlockSpread[2] = {1, 0};
    SetDome(p.r0, {0, 2}, {0, 2});
    // 2 up against 10 down is a distance of 12, more than half of 10, and the directions are
    // opposite. Both the doubt and the orientation sentence are therefore due, and only the space
    // left decides what is drawn.
    SetDome(p.r1, {0, -10}, {0, -10});
    SetText(p.r1.Comments, comment);
    return p;
}

TEST(ExpertReportTwo, DisagreementLinesAreCutOffAboveTheButtons) {
    const std::string verdict = "Dome station misalignment is SEVERE.";
    const Lines doubt = {
        "However, some doubt exists because there isn't good agreement between the results",
        "obtained from the different gauge positions. The gauge position closest to the domer",
        "is used to calculate the 'Adjustments' as this is generally the most accurate."};
    const std::string confirm = "Confirm that the gauge ring was used in the right orientation.";
    const std::string speed = "The difference in speed could account for the discrepancy.";
    const std::string confirmAlso =
        "Confirm also that the gauge ring was used in the right orientation.";
    const std::string twoLines(80, 'x');
    const ReportPaint print{true, 1000, 0};
    struct Row {
        const char* name;
        std::string comment;
        ReportPaint paint;
        int otherSpeed;  // of record 1
        int y;           // of the verdict
        Lines after;
    };
    // Each group of lines is tested for room on its own, so a later and shorter one can still
    // appear after a longer one was left out. At 563 the three lines of doubt no longer fit but
    // the single orientation line does. At 553 the doubt fits and uses up the room, so the
    // orientation line is dropped. Print starts 30 lower and has more room for the doubt, which
    // still fits at 583.
    const Row rows[] = {
        // the doubt fits below 556 and pushes the cursor past 600
        {"screen", "ok", {}, 300, 553, doubt},
        {"screen, 10 lower: the doubt is left out", twoLines, {}, 300, 563, {confirm}},
        {"screen, 10 lower, other speeds", twoLines, {}, 200, 563, {speed, confirmAlso}},
        {"printed", "ok", print, 300, 583, doubt},
        {"printed, 10 lower", twoLines, print, 300, 593, {confirm}},
        // on paper the last line still stops at 600
        {"printed, 10 lower, other speeds", twoLines, print, 200, 593, {speed}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Pair p = LongDisagreeing(row.comment);
        p.r1.SpeedCpm = static_cast<std::int16_t>(row.otherSpeed);
        const DrawnReport d = p.Report(row.paint);
        // The row positions hold only if both the drift and the drive paragraph stand above the
        // verdict. This check shows a missing paragraph directly, where the position alone would
        // just look wrong.
        EXPECT_EQ(d.outcome.FaultCount, 2);
        EXPECT_EQ(d.YOf(verdict), row.y);
        // Compares the verdict together with everything after it, so a line that should have been
        // cut off fails the test just as a missing one does.
        EXPECT_EQ(d.Paragraph(verdict), Join({{verdict}, row.after}));
    }
}

}  // namespace
}  // namespace qv::test
