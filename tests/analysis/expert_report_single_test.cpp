// The single-position report: grades at and just past each threshold, the
// causes and notes by bodymaker, the advice, the cut-off near the buttons,
// and what it leaves in the outcome.

#include <gtest/gtest.h>

#include <limits>

#include "analysis/report_fixture.h"

namespace qv::test {
namespace {

// The source refers to r by pointer, so r has to live until Draw returns. The DrawnReport keeps
// the texts and the outcome, which is why a temporary record may be passed in and the result
// examined afterwards.
DrawnReport Report(const MeasurementRecord& r, float worst = 0, ReportPaint paint = {}) {
    DrawnReport d;
    Draw(d, SingleSource(r, worst), paint);
    return d;
}

const std::string kCaution =
    "CAUTION:  This report has been compiled using the data from only one gauge position.";
// Closes the advice under a tool-pack verdict that is not GOOD. It is left out when the drift is
// grave or three faults have been counted.
const Lines kImportant = {
    "IMPORTANT: toolpack alignment should only be attempted if RAM tracking is good,",
    "otherwise squareness will be affected and the wall thickness range may get worse."};
// Follows a dome verdict when no fault was counted before it; with faults, kDomeFaults takes its
// place.
const Lines kReAlign = {
    "To re-align, attach a dial gauge indicator to the domer and use the adjustment screws to",
    "move it as indicated on the 'Adjustments' page."};
const Lines kDomeFaults = {
    "Before re-aligning the dome station, the faults listed above should be corrected first and",
    "the alignment measured again. However, as an interim measure, it can be re-aligned as",
    "indicated on the 'Adjustments' page."};
// Belongs to records taken while making cans, where the worst stroke is compared with the average.
const Lines kVariation = {
    "There is a lot of stroke-to-stroke variation in the dome station misalignment. This is",
    "a result of excessive ram vibration as the punch approaches the dome station.",
    "Possible causes: bad toolpack alignment, drift in alignment, lop-sided cans."};
const Lines kTwoExtreme = {"On some strokes the misalignment is EXTREME.",
                           "There is therefore a high chance of split domes and tooling damage."};

// A drift of the forward mean by `change` from the first to the last strokes.
MeasurementRecord Drifting(Alignment change) {
    // The first mean is zero, so the last mean equals the drift. It also moves the tool-pack
    // verdict, which is why the drift tests look at the paragraph right after the caution and not
    // at the whole body.
    MeasurementRecord r = SoundRun();
    SetForwardMeans(r, {0, 0}, change);
    return r;
}

// The baseline for the other tests, which each spoil one or more parts of SoundRun. The body order
// seen here, caution, faults if there are any, tool-pack, dome station, is what lets them pick
// paragraphs by index or take the last one.
TEST(ExpertReportSingle, SoundRunIsGoodThroughout) {
    const DrawnReport d = Report(SoundRun());
    EXPECT_EQ(d.Body(), (Lines{kCaution, "Toolpack alignment at REDRAW is GOOD.",
                               "Dome station alignment is GOOD."}));
    EXPECT_EQ(d.outcome.Mode, 0);
    EXPECT_TRUE(d.outcome.ToolpackGood);
    EXPECT_TRUE(d.outcome.DomeGood);
    EXPECT_EQ(d.outcome.FaultCount, 0);
    // The value is -1 for no doubt, 1 for suspected vibration in the domer and 0 when the dome
    // station was not measured.
    EXPECT_EQ(d.outcome.InDomerVibration, -1);
    EXPECT_FLOAT_EQ(d.outcome.DomeAdjust[1], 1.0f);
    // Header 7 rows from 20, the body from 143 in 42-pixel paragraphs.
    EXPECT_EQ(d.YOf("Bodymaker:"), 20);
    EXPECT_EQ(d.YOf("Comments:"), 128);
    // The caution stands one 42-pixel paragraph below 143, at 185, and the next verdict another 42
    // lower, at 227.
    EXPECT_EQ(d.YOf(kCaution), 185);
    EXPECT_EQ(d.YOf("Toolpack alignment at REDRAW is GOOD."), 227);
}

// NaN compares false with every limit, so a record like this could slip past the grading as free
// of faults. It has to be caught before any verdict is drawn, and Mode -1 tells later users of the
// outcome that nothing was graded.
TEST(ExpertReportSingle, ARecordOfNumbersNoGaugeReadsIsNotGraded) {
    MeasurementRecord r = SoundRun();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto& profile : r.BlockProfile) profile.fill({nan, nan});
    r.BlockMean.fill({nan, nan});
    r.DomeStationMisalignment = {nan, nan, nan, nan};
    const DrawnReport d = Report(r);
    EXPECT_EQ(d.Body(),
              (Lines{kCaution,
                     "The measurement holds numbers that no gauge ring can read (damaged data).",
                     "No conclusions can be made."}));
    EXPECT_EQ(d.outcome.Mode, -1);
}

// A drift exactly on a limit stays in the lower grade: 2.0 squared is 4 and gives no paragraph,
// while 2.001 squared is about 4.004 and is MODERATE. The tool-pack and dome station grades differ
// here, as their limits belong to the higher grade.
TEST(ExpertReportSingle, DriftGradesAreStrict) {
    struct Row {
        float change;
        const char* paragraph;  // nullptr: no drift paragraph
        bool grave;
    };
    // zone factor 0: the limits are 4, 9 and 20.25 on the squared drift
    const Row rows[] = {
        {2.0f, nullptr, false},
        {2.001f, "The drift in alignment is MODERATE.", false},
        {3.0f, "The drift in alignment is MODERATE.", false},
        {3.001f, "The drift in alignment is SEVERE.", true},
        {4.5f, "The drift in alignment is SEVERE.", true},
        {4.501f,
         "The drift in alignment is EXTREME. Bodymaker breakdown is likely if left uncorrected.",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        const DrawnReport d = Report(Drifting({0, row.change}));
        const Lines body = d.Body();
        // The paragraph after the caution is the drift one only if there is a drift, so the test
        // is for how it begins; finding "The drift" at position 0 is a starts-with check.
        EXPECT_EQ(body[1].rfind("The drift", 0) == 0, row.paragraph != nullptr);
        if (row.paragraph) {
            EXPECT_EQ(body[1], row.paragraph);
        }
        // Grave starts at SEVERE, while the fault is counted from MODERATE on. The tool-pack
        // advice depends on both values.
        EXPECT_EQ(d.outcome.DriftGrave, row.grave);
        EXPECT_EQ(d.outcome.FaultCount, row.paragraph ? 1 : 0);
    }
}

// The cause text depends on the bodymaker type first and then on direction, grade and speed. For
// type 0 the opening lines are shared and the ending varies; the other types share one shorter
// text. The lid note is added for upward drift, subject to a window set by the wear-bars, and for
// type 3 at any angle.
TEST(ExpertReportSingle, DriftCausesAndLidNote) {
    const Lines bt0 = {
        "Usually drift is a result of the generation of uneven temperature around the ram making",
        "it bend. Possible causes: ram is not held centrally in the bushing resulting in uneven",
        "heat transfer (e.g. blocked lee jet or worn bushing), worn or misfitted seal-pack, uneven "
        "or",
        "not enough coolant flow to the seal-pack, high temperature difference between the "
        "bushing"};
    const Lines ragsdale = {
        "Drift can be caused by the generation of uneven temperature around the ram causing it to",
        "bend. Possible causes: the ram rubbing on the bushing and being heated by friction."};
    const std::string lid =
        "(Note, an illusion of drift can be given if the toolpack lid is not clamping properly).";
    struct Row {
        const char* name;
        int type, wearBars;
        Alignment change;
        int startSpeed;
        Lines after;  // the lines after the grade paragraph
    };
    // Drifts of 2.5 are moderate (6.25, between 4 and 9) and those of 3.5 are grave (12.25, over
    // 9). The row with wear-bars 2 has 2.4 and 1.0, which is 6.76 squared, so it still counts as a
    // drift and shows only that the lid note is missing.
    const Row rows[] = {
        {"sideways, grave",
         0,
         0,
         {3.5f, 0},
         298,
         Join({bt0,
               {"oil and coolant, or in extreme cases a serious fault forcing the ram to rub on "
                "the bushing."}})},
        {"sideways, moderate", 0, 0, {2.5f, 0}, 298, Join({bt0, {"oil and the coolant."}})},
        {"upwards, speed rose",
         0,
         0,
         {0, 2.5f},
         200,
         Join({bt0,
               {"oil and the coolant. Alternatively, the drift could be a result of the speed "
                "increasing during",
                "the measurement. Possible cause: the support provided by the hydrostatic bushing "
                "drops",
                "off at high speeds. Repeat the measurement at a fixed bodymaker speed to confirm.",
                lid}})},
        {"upwards, grave",
         0,
         0,
         {0, 3.5f},
         298,
         Join({bt0,
               {"oil and the coolant, flooded toolpack (too much coolant or drain holes are too "
                "small), or in",
                "extreme cases a serious fault forcing the ram to rub on the bushing.", lid}})},
        {"upwards",
         0,
         0,
         {0, 2.5f},
         298,
         Join({bt0,
               {"oil and the coolant, flooded toolpack (too much coolant or drain holes are too "
                "small).",
                lid}})},
        {"Ragsdale, wear-bars 1 inside the window",
         1,
         1,
         {-0.5f, 2.5f},
         298,
         Join({ragsdale, {lid}})},
        {"Ragsdale, wear-bars 1 outside", 1, 1, {2.5f, 0.5f}, 298, ragsdale},
        {"wear-bars 2 just outside", 2, 2, {-2.4f, 1.0f}, 298, ragsdale},
        {"vertical bodymaker, any angle", 3, 0, {2.5f, 0}, 298, Join({ragsdale, {lid}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MeasurementRecord r = Drifting(row.change);
        r.BodymakerType = static_cast<std::int16_t>(row.type);
        r.WearBarPosition = static_cast<std::int16_t>(row.wearBars);
        r.StartSpeedCpm = static_cast<std::int16_t>(row.startSpeed);
        // Index 1 is the drift paragraph only while each row drifts by more than 2 thou; a smaller
        // change would put the tool-pack verdict there. The grade line is skipped because
        // DriftGradesAreStrict covers it.
        const Lines p = Report(r).Paragraphs()[1];
        EXPECT_EQ(Lines(p.begin() + 1, p.end()), row.after);
    }
}

// Two signs lead to one paragraph: spread between strokes, and a difference between the forward
// and return strokes. When both are over their limits the spread sentence is used and a single
// fault is counted, as the row with 0.3334 and 2.8 shows.
TEST(ExpertReportSingle, DriveMechanism) {
    const std::string spread =
        "The stroke to stroke variation in the measurements indicates that there is a problem";
    const std::string shift =
        "The difference between the forward and return strokes indicates that there is a problem";
    struct Row {
        int type;
        float spread, shift;
        Lines expected;  // empty: no paragraph
    };
    // zone factor 0: spread over 0.3333; shift over |return range| (√2) + 1.333
    const Row rows[] = {
        {0, 0.3333f, 0, {}},
        {0,
         0.3334f,
         0,
         {spread,
          "with the drive mechanism. Possible causes: lee jets blocked, clearance or lubrication",
          "fault with the bushing, something is loose."}},
        {1,
         0.3334f,
         2.8f,
         {spread,
          "with the drive mechanism. Possible causes: worn bearings or bushing, something is "
          "loose."}},
        {1, 0, 2.74f, {}},
        {1,
         0,
         2.75f,
         {shift,
          "with the drive mechanism. Possible causes: worn bearings or bushing, something is "
          "loose."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spread + row.shift);
        MeasurementRecord r = SoundRun();
        r.BodymakerType = static_cast<std::int16_t>(row.type);
        r.BlockSpread[2] = {row.spread, 0};
        // The shift goes into the mean of block 3 alone. The forward means stay as SoundRun left
        // them, so no drift appears beside the fault under test.
        r.BlockMean[3] = {0, row.shift};
        const DrawnReport d = Report(r);
        const auto paragraphs = d.Paragraphs();
        if (row.expected.empty()) {
            // Caution, tool-pack and dome station are the three paragraphs of a report without
            // faults, so a count of 3 proves that no drive paragraph was added.
            EXPECT_EQ(paragraphs.size(), 3u);
            EXPECT_EQ(d.outcome.FaultCount, 0);
        } else {
            EXPECT_EQ(paragraphs[1], row.expected);
            EXPECT_EQ(d.outcome.FaultCount, 1);
        }
    }
}

// The window end decides which part is blamed for deflecting the punch: up to 120 it is a die,
// from 121 on the stripper. Type 0 names lee jets and lubrication, type 1 worn bearings.
TEST(ExpertReportSingle, RamVibrationByBodymakerAndWindow) {
    const std::string vibration =
        "There is a lot of ram vibration as the punch passes forward through the toolpack.";
    const std::string scratch =
        "(Note, a scratched or magnetised punch can cause measurement error).";
    struct Row {
        int type;
        float windowEnd;
        Lines causes;
    };
    const Row rows[] = {
        {1,
         150,
         {"Possible causes: worn bearings or bushing, something is loose, the punch is being",
          "deflected (e.g. by the stripper)."}},
        {1,
         120,
         {"Possible causes: worn bearings or bushing, something is loose, the punch is being",
          "deflected (e.g. by a die)."}},
        {0,
         121,
         {"Possible causes: lee jet blocked, clearance or lubrication fault with the bushing,",
          "something is loose, the punch is being deflected (e.g. by the stripper)."}},
        {0,
         120,
         {"Possible causes: lee jet blocked, clearance or lubrication fault with the bushing,",
          "something is loose, the punch is being deflected (e.g. by a die)."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.windowEnd);
        MeasurementRecord r = SoundRun();
        r.BodymakerType = static_cast<std::int16_t>(row.type);
        r.ForwardWindowEnd = row.windowEnd;
        SetForwardZigZag(r, 2);
        const DrawnReport d = Report(r);
        EXPECT_EQ(d.Paragraph(vibration), Join({{vibration}, row.causes, {scratch}}));
        EXPECT_EQ(d.outcome.FaultCount, 1);
        // A zig-zag has to count as vibration and not as movement, so that one cause does not give
        // two faults.
        EXPECT_FALSE(d.outcome.PunchMoves);
        EXPECT_GT(d.outcome.MaxResidualRange, 2.5f);
    }
    // Half the vibration stays below the limit of 2.5.
    MeasurementRecord calm = SoundRun();
    // The amplitude is half that of the rows above, so the residual range drops below 2.5 and the
    // paragraph must vanish.
    SetForwardZigZag(calm, 1);
    EXPECT_FALSE(Report(calm).Has(vibration));
}

// The wording follows the signs of first point minus last point: a positive vertical change reads
// as rising, a negative one as dropping, and a horizontal one of either component as moving to the
// side. Type 3 has one neutral sentence instead. With {2, 2} the combined change is about 2.83,
// past the 2 thou that a movement has to exceed.
TEST(ExpertReportSingle, PunchMovementByDirection) {
    const std::string scratch =
        "(Note, a scratched or magnetised punch can cause measurement error).";
    struct Row {
        int type;
        Alignment change;  // first point minus last point
        Lines movement;
    };
    const Row rows[] = {
        {3, {0, 3}, {"The punch alignment moves as it passes forward through the toolpack."}},
        {1, {0, 3}, {"The punch rises up as it passes forward through the toolpack."}},
        {1,
         {0, -3},
         {"The punch drops down as it passes forward through the toolpack, and by more than is",
          "normally expected from natural 'ram droop'."}},
        {1, {3, 0}, {"The punch moves to the side as it passes forward through the toolpack."}},
        {1,
         {2, 2},
         {"The punch rises up and moves to the side as it passes forward through the toolpack."}},
        {1,
         {2, -2},
         {"The punch drops down and moves to the side as it passes forward through the toolpack."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.movement[0]);
        MeasurementRecord r = SoundRun();
        r.BodymakerType = static_cast<std::int16_t>(row.type);
        // The last point is zero, so the first point is itself the change.
        SetForwardLine(r, row.change, {0, 0});
        const DrawnReport d = Report(r);
        const Lines stripper = {
            "Possible causes: ram tracking, punch is being deflected (e.g. by the stripper), bent "
            "ram",
            scratch};
        EXPECT_EQ(d.Paragraph(row.movement[0]), Join({row.movement, stripper}));
        EXPECT_TRUE(d.outcome.PunchMoves);
        // This flag is what later puts the NOTE about a die or the stripper under a tool-pack
        // verdict that is not GOOD.
        EXPECT_TRUE(d.outcome.DeflectionNote);
        EXPECT_EQ(d.outcome.FaultCount, 1);
    }

    // Window end 118 falls on the die side of the 120 limit, and the list of causes changes with
    // it.
    MeasurementRecord die = SoundRun();
    die.BodymakerType = 2;
    die.ForwardWindowEnd = 118;
    SetForwardLine(die, {0, 3}, {0, 0});
    EXPECT_EQ(
        Report(die).Paragraph("The punch rises up as it passes forward through the toolpack."),
        (Lines{
            "The punch rises up as it passes forward through the toolpack.",
            "Possible causes: ram tracking, punch is being deflected (e.g. by a die), a bent ram.",
            scratch}));
    // SoundRun's own bodymaker type is kept here, which brings the longer list of ram tracking
    // causes.
    MeasurementRecord cmb = SoundRun();
    SetForwardLine(cmb, {0, 3}, {0, 0});
    EXPECT_EQ(
        Report(cmb).Paragraph("The punch rises up as it passes forward through the toolpack."),
        (Lines{
            "The punch rises up as it passes forward through the toolpack.",
            "Possible causes: ram tracking problem (lee jets, bushing, seal-pack, yoke slide), the",
            "punch is being deflected (e.g. by the stripper), a bent ram.", scratch}));
    // A change of 2 thou is not a movement.
    MeasurementRecord small = SoundRun();
    SetForwardLine(small, {0, 1.9f}, {0, 0});
    EXPECT_FALSE(Report(small).outcome.PunchMoves);
}

// Each limit belongs to the higher grade: 6.0 is EXTREME, 4.0 SEVERE and 2.0 MODERATE, while a
// hundredth less falls to the grade below.
TEST(ExpertReportSingle, ToolpackGradeBoundaries) {
    struct Row {
        float offset;
        const char* paragraph;
    };
    const Row rows[] = {
        {6.0f, "Misalignment to toolpack is EXTREME, which may result in severe tooling wear."},
        {5.99f, "Misalignment to toolpack is SEVERE."},
        {4.0f, "Misalignment to toolpack is SEVERE."},
        {3.99f, "Misalignment to toolpack is MODERATE."},
        {2.0f, "Misalignment to toolpack is MODERATE."},
        {1.99f, "Toolpack alignment at REDRAW is GOOD."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offset);
        MeasurementRecord r = SoundRun();
        r.BodymakerType = 2;
        // First and last means are equal, so there is no drift and no fault. The advice is then
        // kImportant alone, without the lines about correcting faults first.
        SetForwardMeans(r, {0, row.offset}, {0, row.offset});
        const DrawnReport d = Report(r);
        const bool good = row.offset < 2;
        EXPECT_EQ(d.Paragraph(row.paragraph),
                  good ? Lines{row.paragraph} : Join({{row.paragraph}, kImportant}));
        EXPECT_EQ(d.outcome.ToolpackGood, good);
        EXPECT_EQ(d.typeShown,
                  good ? -1 : 2);  // the graded record's type where the verdict is not GOOD
        EXPECT_FLOAT_EQ(d.outcome.ToolpackAdjust[1], row.offset);
    }
}

// The advice depends on the faults counted before the tool-pack is graded. With one or two the
// reader is told to correct them first, with three there is no advice, and a grave drift replaces
// it with a line of its own. Each record below is built on the one before, up to the grave one,
// which starts again from SoundRun.
TEST(ExpertReportSingle, ToolpackAdviceFollowsTheFaults) {
    const std::string deflection[] = {
        "(NOTE: the true misalignment will not have been measured if a die or the stripper is",
        "deflecting the punch. Remove the dies or stripper and repeat the measurement.)"};
    const Lines faultsFirst = {
        "Before re-aligning the toolpack, the faults listed above and any RAM tracking faults",
        "should be corrected first and the alignment measured once again."};
    // a moderate drift upwards: one fault, the tool-pack SEVERE
    MeasurementRecord drift = SoundRun();
    // The drift is 5.5 - 3 = 2.5, squared 6.25, which is MODERATE and not grave. The last mean of
    // 5.5 lies between 4 and 6, so the tool-pack is SEVERE.
    SetForwardMeans(drift, {0, 3}, {0, 5.5f});
    EXPECT_EQ(Report(drift).Paragraph("Misalignment to toolpack is SEVERE."),
              Join({{"Misalignment to toolpack is SEVERE."}, faultsFirst, kImportant}));

    // and a sideways movement of the punch: two faults and the deflection note
    MeasurementRecord moving = drift;
    // Adding the line leaves the means alone, so the drift and the SEVERE verdict carry over from
    // the copied record.
    SetForwardLine(moving, {4, 0}, {0, 0});
    EXPECT_EQ(Report(moving).Paragraph("Misalignment to toolpack is SEVERE."),
              Join({{"Misalignment to toolpack is SEVERE.", deflection[0], deflection[1]},
                    faultsFirst,
                    kImportant}));

    // and a stroke-to-stroke variation: three faults and no advice at all
    MeasurementRecord three = moving;
    // A spread of 1 is well over 0.3333 and adds the drive mechanism as the third fault.
    three.BlockSpread[2] = {1, 0};
    const DrawnReport d = Report(three);
    EXPECT_EQ(d.outcome.FaultCount, 3);
    // This shows that the advice is missing because of the number of faults, not because of a
    // grave drift.
    EXPECT_FALSE(d.outcome.DriftGrave);
    EXPECT_EQ(d.Paragraph("Misalignment to toolpack is SEVERE."),
              Lines{"Misalignment to toolpack is SEVERE."});

    // a grave drift: its own line whatever the faults
    MeasurementRecord grave = SoundRun();
    // The drift is 4, squared 16, so it is SEVERE and grave. The tool-pack is graded at the 7 of
    // the last strokes, which is over 6; the average of 5 would only be SEVERE.
    SetForwardMeans(grave, {0, 3}, {0, 7});
    EXPECT_EQ(
        Report(grave).Paragraph(
            "Misalignment to toolpack is EXTREME, which may result in severe tooling wear."),
        (Lines{"Misalignment to toolpack is EXTREME, which may result in severe tooling wear.",
               "A major cause of this is the bad drift in alignment, which toolpack alignment will "
               "not fix."}));
}

TEST(ExpertReportSingle, ValidityAndMakingCans) {
    MeasurementRecord short18 = SoundRun();
    short18.StrokeCount = 18;
    const DrawnReport s = Report(short18);
    EXPECT_EQ(
        s.Body(),
        (Lines{
            kCaution,
            "Insufficient number of strokes measured. A run of at least 10 strokes is required."}));
    EXPECT_EQ(s.outcome.Mode, -1);

    MeasurementRecord cans = SoundRun();
    cans.MakingCans = 1;
    // Graded, 9 thou would be EXTREME both as drift (81 against 20.25) and as tool-pack
    // misalignment, so the FaultCount of 0 below proves that neither was looked at.
    SetForwardMeans(cans, {0, 0}, {0, 9});  // drift and tool-pack are not graded while making cans
    const DrawnReport c = Report(cans);
    EXPECT_EQ(
        c.Body(),
        (Lines{
            kCaution,
            "This measurement was made whilst making cans. No reliable conclusions can therefore",
            "be made about toolpack alignment. Only conclusions regarding dome station alignment",
            "can be made. ", "Dome station alignment is GOOD."}));
    EXPECT_EQ(c.outcome.Mode, 0);
    EXPECT_EQ(c.outcome.FaultCount, 0);
    // False here means that the alignment was not found good, which includes not being graded; it
    // does not prove a misalignment.
    EXPECT_FALSE(c.outcome.ToolpackGood);
}

// Limits of 4, 8 and 12 belong to the higher grade, and a sideways 8 counts like a vertical one.
// The grade goes by the last strokes, while the choice of advice goes by an adjustment weighted
// 0.33 for the first and 0.67 for the last.
TEST(ExpertReportSingle, DomeGradeBoundariesAndAdvice) {
    struct Row {
        Alignment first, last;
        Lines expected;
    };
    const std::string extreme =
        "Dome station misalignment is EXTREME. High chance of split domes and tooling damage.";
    // For first -0.55 and last 4 the adjustment is -0.1815 + 2.68 = 2.4985, under 2.5, so
    // re-aligning is called of little help. With -0.54 it is 2.5018 and the normal advice returns.
    // Both are MODERATE, since the last strokes are at 4.
    const Row rows[] = {
        {{0, 12}, {0, 12}, Join({{extreme}, kReAlign})},
        {{0, 11.99f}, {0, 11.99f}, Join({{"Dome station misalignment is SEVERE."}, kReAlign})},
        {{8, 0}, {8, 0}, Join({{"Dome station misalignment is SEVERE."}, kReAlign})},
        {{0, 7.99f}, {0, 7.99f}, Join({{"Dome station misalignment is MODERATE."}, kReAlign})},
        {{0, 4}, {0, 4}, Join({{"Dome station misalignment is MODERATE."}, kReAlign})},
        {{0, 3.99f}, {0, 3.99f}, {"Dome station alignment is GOOD."}},
        // first and last strokes apart: the weighted adjustment (1.36 thou) is too small to help
        {{0, -4},
         {0, 4},
         {"Dome station misalignment is MODERATE.",
          "Re-alignment will not really help, however, because of the difference in",
          "alignment between the first few strokes and steady-state running."}},
        // the weighted adjustment just under and just over 2.5 thou
        {{0, -0.55f},
         {0, 4},
         {"Dome station misalignment is MODERATE.",
          "Re-alignment will not really help, however, because of the difference in",
          "alignment between the first few strokes and steady-state running."}},
        {{0, -0.54f}, {0, 4}, Join({{"Dome station misalignment is MODERATE."}, kReAlign})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected[0]);
        MeasurementRecord r = SoundRun();
        SetDome(r, row.first, row.last);
        const DrawnReport d = Report(r);
        // The dome verdict is drawn last, so back() finds it whatever comes before.
        EXPECT_EQ(d.Paragraphs().back(), row.expected);
        // Only the GOOD row has a single line, so the number of lines stands in for the verdict.
        EXPECT_EQ(d.outcome.DomeGood, row.expected.size() == 1);
        EXPECT_NEAR(d.outcome.DomeAdjust[1], 0.33f * row.first[1] + 0.67f * row.last[1], 1e-5);
    }
}

// While making cans, the average and the worst single stroke are both graded. The worst stroke
// gets a line of its own when it is in a higher grade and far enough from the average: against an
// average of 1, a worst of 5 is passed over and one of 6 is mentioned.
TEST(ExpertReportSingle, DomeWhileMakingCans) {
    struct Row {
        float last;
        float worst;
        Lines expected;
    };
    // The rows with kVariation have the worst stroke 6 or more above the average, as with 12 and
    // 18; a gap of 5, as with 12 and 17, leaves it out. Where the average is already EXTREME, the
    // splitting risk is stated once and no stroke line is added.
    const Row rows[] = {
        {1, 5, {"Dome station alignment is GOOD."}},
        {1,
         6,
         {"Average alignment to the dome station is GOOD.",
          "On some strokes the misalignment is MODERATE."}},
        {1, 10,
         Join({{"Average alignment to the dome station is GOOD.",
                "On some strokes the misalignment is SEVERE."},
               kVariation})},
        {1, 13,
         Join({{"Average alignment to the dome station is GOOD."}, kTwoExtreme, kVariation})},
        {12, 18,
         Join({{"Average misalignment to dome station is EXTREME.",
                "There is therefore a high chance of split domes and tooling damage."},
               kReAlign,
               kVariation})},
        {12, 17,
         Join({{"Dome station misalignment is EXTREME.",
                "There is therefore a high chance of split domes and tooling damage."},
               kReAlign})},
        {8, 13, Join({{"Dome station misalignment is SEVERE."}, kTwoExtreme, kReAlign})},
        {4, 9,
         Join({{"Dome station misalignment is MODERATE.",
                "On some strokes the misalignment is SEVERE."},
               kReAlign})},
        {4, 13,
         Join({{"Average misalignment to dome station is MODERATE."},
               kTwoExtreme,
               kReAlign,
               kVariation})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.worst);
        MeasurementRecord r = SoundRun();
        r.MakingCans = 1;
        // Equal first and last values make the weighted adjustment equal to row.last. The smallest
        // misaligned row has 4, over 2.5, so the advice is the normal one and not the line that
        // re-aligning will not help.
        SetDome(r, {0, row.last}, {0, row.last});
        EXPECT_EQ(Report(r, row.worst).Paragraphs().back(), row.expected);
    }
}

// Doubt needs two things: the second figure must be at least half the misalignment, and it must
// reach a minimum that depends on the gauge position, 4 at index 0 and 3 at index 1.
TEST(ExpertReportSingle, InDomerDoubtAndMissingDome) {
    struct Row {
        int position;
        float last;
        int figure2;
        int disabled;
        int expected;
    };
    // The row with a second figure of 100 has a ratio far above 0.5 and still gives -1, so 100
    // must not be read as a real figure.
    const Row rows[] = {
        {0, 8, 4, 0, 1},                      // 4 / 8 = 0.5
        {0, 8, 3, 0, -1},                     // below 4 at gauge position 1
        {1, 6, 3, 0, 1},                      // 3 is enough at gauge position 2
        {0, 9, 4, 0, -1},                     // 4 / 9 < 0.5
        {0, 8, 100, 0, -1}, {0, 8, 4, 1, 0},  // disabled: not measured, no doubt
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.figure2 * 10 + row.position);
        MeasurementRecord r = SoundRun();
        r.GaugePositionIndex = static_cast<std::uint8_t>(row.position);
        r.DomeMeasurementDisabled = static_cast<std::int16_t>(row.disabled);
        SetDome(r, {0, row.last}, {0, row.last}, row.figure2);
        const DrawnReport d = Report(r);
        EXPECT_EQ(d.outcome.InDomerVibration, row.expected);
        EXPECT_EQ(d.Has("Dome station alignment wasn't measured."), row.disabled != 0);
    }
    MeasurementRecord missing = SoundRun();
    // Here 100 in both components of the last strokes makes the dome station count as not
    // measured, although DomeMeasurementDisabled is not set.
    SetDome(missing, {0, 1}, {100, 100});
    const DrawnReport d = Report(missing);
    EXPECT_EQ(d.Paragraphs().back(), Lines{"Dome station alignment wasn't measured."});
    EXPECT_EQ(d.outcome.InDomerVibration, 0);
}

// Two faults (a moderate sideways drift and ram vibration) with a MODERATE
// tool-pack and dome station: the dome verdict lands at 551 on the screen.
MeasurementRecord LongReport(const std::string& comment) {
    // Every setting here affects the height of the text above the dome verdict. The type selects
    // the shorter drift causes, and a longer or shorter paragraph would move the verdict away from
    // 551 and past or before the cut-off.
    MeasurementRecord r = SoundRun();
    r.BodymakerType = 1;
    // A last mean of 2.5 serves twice: as a drift of 6.25 squared it is a MODERATE fault, and as a
    // tool-pack offset over 2 it is a MODERATE misalignment.
    SetForwardMeans(r, {0, 0}, {2.5f, 0});
    // Points alternating between -2 and 2 keep the average level, so they add vibration without
    // making the punch appear to move.
    for (int b : {0, 2})
        for (int i = 0; i < kStrokePoints; ++i) r.BlockProfile[b][i] = {0, i % 2 ? 2.0f : -2.0f};
    SetDome(r, {0, 5}, {0, 5});
    SetText(r.Comments, comment);
    return r;
}

// The advice is dropped when the verdict itself lies too low, while the verdict stays. On the
// screen the limit is 586 - 30 = 556, so 551 keeps the advice and 561 loses it.
TEST(ExpertReportSingle, DomeAdviceIsCutOffAboveTheButtons) {
    const std::string verdict = "Dome station misalignment is MODERATE.";
    const std::string longComment(80, 'x');  // two lines: the body starts 10 lower
    const DrawnReport fits = Report(LongReport("ok"));
    EXPECT_EQ(fits.outcome.FaultCount, 2);
    EXPECT_EQ(fits.YOf(verdict), 551);
    // Two faults have been counted, so the advice is kDomeFaults and not kReAlign.
    EXPECT_EQ(fits.Paragraph(verdict), Join({{verdict}, kDomeFaults}));

    const DrawnReport cut = Report(LongReport(longComment));
    EXPECT_EQ(cut.YOf(verdict), 561);
    EXPECT_EQ(cut.Paragraph(verdict), Lines{verdict});

    // Scrolling moves the drawing, not the cut-off.
    const DrawnReport scrolled = Report(LongReport("ok"), 0, ReportPaint{false, 0, 100});
    // The drawn position is 551 - 100.
    EXPECT_EQ(scrolled.YOf(verdict), 451);
    EXPECT_EQ(scrolled.Paragraph(verdict), fits.Paragraph(verdict));

    // Printed, the header is 30 lower and so is the cut-off (586).
    const ReportPaint print{true, 1000, 0};
    const DrawnReport printed = Report(LongReport("ok"), 0, print);
    EXPECT_EQ(printed.YOf(verdict), 581);
    EXPECT_EQ(printed.Paragraph(verdict), Join({{verdict}, kDomeFaults}));
    // The second comment line and the printed header add up: 551 + 10 + 30 = 591, past 586, so the
    // advice goes.
    const DrawnReport printedCut = Report(LongReport(longComment), 0, print);
    EXPECT_EQ(printedCut.YOf(verdict), 591);
    EXPECT_EQ(printedCut.Paragraph(verdict), Lines{verdict});
}

TEST(ExpertReportSingle, PrintedTitleFontsAndHeader) {
    MeasurementRecord r = SoundRun();
    // The length has to match the text set next, which has 20 characters with its double spaces.
    r.LocationLength = 20;
    SetText(r.LocationText, "BM7,  Line 2,  Leeds");
    ReportSource source = SingleSource(r);
    source.additionalInfo = {"trial", ""};
    DrawnReport d;
    // A4 at 72 dpi, where the page formulas are used.
    Draw(d, source, ReportPaint{true, 842, 0});
    const RecordedText& title = d.dc.texts.front();
    EXPECT_EQ(title.text, "QUORVANE - Expert System Report");
    EXPECT_EQ(title.pos, (Point{55, 0}));
    EXPECT_EQ(title.font, (Font{"Arial", 21, 500, false, true}));
    const RecordedText* label = d.dc.FindText("Bodymaker:");
    // FindText gives null for a text that was not drawn, so the test stops here instead of reading
    // through a null pointer.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos, (Point{15, 50}));
    EXPECT_EQ(label->font, (Font{"MS Sans Serif", 13, 300}));
    EXPECT_EQ(label->color, Rgb(150, 150, 150));
    const RecordedText* place = d.dc.FindText("BM7,  Line 2,  Leeds");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->pos, (Point{165, 50}));
    EXPECT_EQ(place->color, Rgb(50, 50, 50));
    // Printed rows start at 50 and are 18 apart, so the third row is at 86 and the sixth, with
    // 1:35, at 140.
    EXPECT_EQ(d.dc.FindText("05-Mar-2024,")->pos, (Point{165, 86}));
    // The time follows the date by two spaces where the date is wider than
    // 67 pixels (its 12 characters and 2 spaces of half the font height on
    // the recording surface), the additional info 27 after the time.
    const int timeX = 165 + 14 * d.dc.FindText("05-Mar-2024,")->font.height / 2;
    // Makes sure that the date is the wide case; a date within 67 pixels would not exercise the
    // two-space rule.
    EXPECT_GT(timeX, 165 + 67);
    EXPECT_EQ(d.dc.FindText("14:30")->pos, (Point{timeX, 86}));
    EXPECT_EQ(d.dc.FindText(",  (trial)")->pos, (Point{timeX + 27, 86}));
    EXPECT_EQ(d.dc.FindText("1:35")->pos, (Point{165, 140}));
    EXPECT_EQ(d.dc.FindText(kCaution)->font, (Font{"Arial", 15, 500}));

    // On the screen the file title stands in when there is no location, and
    // the additional info is not shown.
    DrawnReport screen;
    const MeasurementRecord plain = SoundRun();
    // Both entries are replaced, so the record with a location is out of use. The additional info
    // stays in the source, and its absence below is therefore due to drawing on the screen.
    source.records = {&plain, &plain};
    Draw(screen, source, ReportPaint{});
    EXPECT_EQ(screen.dc.FindText("bm7 redraw")->pos, (Point{165, 20}));
    EXPECT_EQ(screen.dc.FindText(",  (trial)"), nullptr);
    EXPECT_EQ(screen.dc.FindText("REDRAW")->color, Rgb(100, 100, 100));
}

}  // namespace
}  // namespace qv::test
