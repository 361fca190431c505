// The re-alignment screen: the moves along the wear-bars and the dome-station
// screws, the texts and where they stand, the notes, lines and arrow heads,
// and the screens' behaviour.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/adjustments_paint.h"
#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "analysis/realignment.h"
#include "app/app_state.h"
#include "platform/recording_dc.h"
#include "platform/scripted_ui.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv::test {
namespace {

// Each move is a weighted sum of the two components of the adjustment, with weights that depend on
// the wear-bar position. The expected values are written out as those sums, so a wrong weight or
// sign shows up directly.
TEST(Realignment, MovesAlongTheWearBarsAndScrews) {
    struct Row {
        int position;
        float a, b;
    };
    // ToolpackAdjust (1, 2)
    const Row rows[] = {{1, -0.9986f * 2 - 0.0523f, 0.9816f - 0.1908f * 2},
                        {2, -0.9659f * 2 - 0.2588f, 0.9659f - 0.2588f * 2},
                        {0, -3 * 0.7071f, -0.7071f}};
    for (const Row& row : rows) {
        const WearBarMoves m = ComputeWearBarMoves({1, 2}, row.position);
        EXPECT_FLOAT_EQ(m.MoveA, row.a) << row.position;
        EXPECT_FLOAT_EQ(m.MoveB, row.b) << row.position;
    }
    // The dome-station screws give the same result as wear-bar position 0 for the same adjustment.
    const DomeMoves d = ComputeDomeMoves({1, 2});
    EXPECT_FLOAT_EQ(d.DomeMoveA, -3 * 0.7071f);
    EXPECT_FLOAT_EQ(d.DomeMoveB, -0.7071f);
}

// The sign is dropped, because the arrows show the direction. The second argument selects the
// unit: 1 gives thou with one decimal, 0 gives whole microns.
TEST(Realignment, MagnitudesInThouAndTruncatedMicrons) {
    EXPECT_EQ(FormatMagnitude(-1.5f, 1), "1.5 thou");
    // The expected 37 fits 25 microns to the thou, 37.5 cut to 37; a factor of 25.4 would give 38.
    // The escapes are the UTF-8 bytes of the micro sign, and the m after them ends the last escape
    // because it is no hex digit.
    EXPECT_EQ(FormatMagnitude(1.5f, 0), "37 \xC2\xB5m");
    // Cut to zero, a small negative value must not leave a minus sign behind.
    EXPECT_EQ(FormatMagnitude(-0.03f, 0), "0 \xC2\xB5m");
    // A value too large for an int is held at the largest int, since converting it directly is
    // undefined in C++. Infinity and NaN have no number to show and become dashes, with the unit
    // kept.
    EXPECT_EQ(FormatMagnitude(1e30f, 0), "2147483647 \xC2\xB5m");
    EXPECT_EQ(FormatMagnitude(-std::numeric_limits<float>::infinity(), 0), "--- \xC2\xB5m");
    EXPECT_EQ(FormatMagnitude(std::numeric_limits<float>::quiet_NaN(), 1), "--- thou");
}

// The common input of the layout tests: two-position mode, a fixed dome adjustment of (1, −2), and
// the tool-pack values as given. The units keep their default, under which the rows expect thou.
// Method 1 treats each side by itself; method 0 gives both sides the same move.
AdjustmentInput Input(Alignment toolpack, int position, int method = 1) {
    AdjustmentInput in;
    in.outcome.Mode = 1;
    in.outcome.ToolpackAdjust = toolpack;
    in.outcome.DomeAdjust = {1, -2};
    in.wearBarPosition = static_cast<std::int16_t>(position);
    in.toolpackAdjustMethod = method;
    return in;
}

// The rectangle of a value box from its top left corner. The last two numbers are the right and
// bottom edges, not the size, which is 96 by 30 for every box.
Rect Value(int x, int y) {
    return {x, y, x + 96, y + 30};
}

// Checks picture, texts, boxes and arrows together, because the bodymaker type, X and Y mode,
// wear-bar position and method all decide which set is used.
TEST(Realignment, ToolpackValuesPicturesAndArrowsByCase) {
    struct Row {
        const char* name;
        AdjustmentInput in;
        ToolpackPicture picture;
        const char *a, *b, *h;  // h nullptr: not shown
        Rect atA, atB;
        // Each arrow is its two ends followed by the point that carries the head. The head point
        // repeats one of the ends, and the sign of the move decides which.
        std::vector<AdjustmentArrow> arrows;
    };
    // The vertical type takes precedence over the wear-bar position: although the position is 1,
    // the plain picture and the unrotated components are expected.
    AdjustmentInput vertical = Input({1, 2}, 1);
    vertical.bodymakerTypeShown = 3;
    // Both components are negative, so the arrows keep the places they have in the vertical row
    // while their heads change to the inner ends.
    AdjustmentInput xy = Input({-1, -2}, 2);
    xy.xyMode = true;
    AdjustmentInput metric = Input({1, 2}, 0, 0);
    metric.units = 0;
    // In the wear-bar rows a negative move has its head at the outer end and a positive one at the
    // inner end: for position 1, −2.05 points outwards and 0.60 inwards. With the same move on
    // both sides, each shows 2 × 0.7071 = 1.4 and the horizontal component 1 appears as a third
    // value. In the plain picture the first value is the horizontal component, but the first arrow
    // is the vertical one.
    const Row rows[] = {
        {"wear-bars 1",
         Input({1, 2}, 1),
         ToolpackPicture::WearBars1,
         "2.0 thou",
         "0.6 thou",
         nullptr,
         Value(257, 250),
         Value(117, 178),
         {{{295, 202}, {301, 242}, {301, 242}}, {{261, 184}, {221, 190}, {261, 184}}}},
        {"wear-bars 2",
         Input({1, 2}, 2),
         ToolpackPicture::WearBars2,
         "2.2 thou",
         "0.4 thou",
         nullptr,
         Value(265, 250),
         Value(114, 183),
         {{{298, 202}, {307, 242}, {307, 242}}, {{261, 186}, {221, 195}, {261, 186}}}},
        {"wear-bars 0, each side",
         Input({1, 2}, 0),
         ToolpackPicture::WearBars0,
         "2.1 thou",
         "0.7 thou",
         nullptr,
         Value(320, 243),
         Value(170, 243),
         {{{309, 197}, {339, 227}, {339, 227}}, {{271, 197}, {241, 227}, {241, 227}}}},
        {"wear-bars 0, same for both sides",
         Input({1, 2}, 0, 0),
         ToolpackPicture::WearBars0,
         "1.4 thou",
         "1.4 thou",
         "1.0 thou",
         Value(320, 243),
         Value(170, 243),
         {{{309, 197}, {339, 227}, {339, 227}},
          {{271, 197}, {241, 227}, {241, 227}},
          {{319, 178}, {359, 178}, {359, 178}}}},
        {"same for both sides, metric",
         metric,
         ToolpackPicture::WearBars0,
         "35 \xC2\xB5m",
         "35 \xC2\xB5m",
         "25 \xC2\xB5m",
         Value(320, 243),
         Value(170, 243),
         {{{309, 197}, {339, 227}, {339, 227}},
          {{271, 197}, {241, 227}, {241, 227}},
          {{319, 178}, {359, 178}, {359, 178}}}},
        {"vertical bodymaker",
         vertical,
         ToolpackPicture::Plain,
         "1.0 thou",
         "2.0 thou",
         nullptr,
         Value(369, 163),
         Value(244, 250),
         {{{291, 204}, {291, 240}, {291, 240}}, {{316, 178}, {352, 178}, {352, 178}}}},
        {"X and Y",
         xy,
         ToolpackPicture::Plain,
         "1.0 thou",
         "2.0 thou",
         nullptr,
         Value(369, 163),
         Value(244, 250),
         {{{291, 204}, {291, 240}, {291, 204}}, {{316, 178}, {352, 178}, {316, 178}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AdjustmentLayout l = LayoutAdjustments(row.in);
        EXPECT_EQ(l.toolpackPicture, row.picture);
        EXPECT_EQ(l.values[0].text, row.a);
        EXPECT_EQ(l.values[1].text, row.b);
        EXPECT_EQ(l.values[0].rect, row.atA);
        EXPECT_EQ(l.values[1].rect, row.atB);
        EXPECT_TRUE(l.values[0].visible && l.values[1].visible);
        // The third value belongs only to the rows where both sides get the same move; its box and
        // its note come with it.
        EXPECT_EQ(l.values[2].visible, row.h != nullptr);
        if (row.h) {
            EXPECT_EQ(l.values[2].text, row.h);
            EXPECT_EQ(l.values[2].rect, Value(377, 162));
            // Stops the test if there is no note, so that the id is not read from an empty
            // optional.
            ASSERT_TRUE(l.toolpackNote);
            EXPECT_EQ(l.toolpackNote->id, 1248);
        }
        // The dome station's two arrows stand at the end of the list and are taken off, which
        // leaves the tool-pack's own.
        const std::vector<AdjustmentArrow> toolpackArrows(l.arrows.begin(), l.arrows.end() - 2);
        EXPECT_EQ(toolpackArrows, row.arrows);
    }
}

// Every row starts from the same input, whose adjustment of (2, 2) is large enough to raise no
// remark, and changes only what its case needs. A row therefore shows which condition wins when
// several hold.
TEST(Realignment, ToolpackNotesAndLine) {
    struct Row {
        const char* name;
        std::function<void(AdjustmentInput&)> change;
        int note;  // 0: none
        const char* line;
    };
    const Row rows[] = {
        {"one position", [](AdjustmentInput& in) { in.outcome.Mode = 0; }, 0,
         "Caution, based on only one gauge position"},
        {"one position, Ragsdale tool-pack style, good",
         [](AdjustmentInput& in) {
             // Here the remark on good alignment replaces the one-position caution, although the
             // mode is the same as in the row before.
             in.outcome.Mode = 0;
             in.bodymakerTypeShown = 1;
             in.outcome.ToolpackGood = true;
         },
         0, "For information only as alignment is good"},
        {"good", [](AdjustmentInput& in) { in.outcome.ToolpackGood = true; }, 0,
         "For information only as alignment is good"},
        {"grave drift first",
         [](AdjustmentInput& in) {
             // The other two conditions would each bring a note of their own, 1250 and 1256; with
             // all three set, only the drift note may appear.
             in.outcome.DriftGrave = true;
             in.outcome.EndDifference = 9;
             in.outcome.PunchMoves = true;
         },
         1254, "For information only, see note below"},
        {"ends differ", [](AdjustmentInput& in) { in.outcome.EndDifference = 2.6f; }, 1250,
         "For information only, see note below"},
        {"ends differ within the residual allowance",
         [](AdjustmentInput& in) {
             // The same difference of 2.6 brings note 1250 in the row above; the residual range of
             // 1 raises the limit enough to suppress it.
             in.outcome.EndDifference = 2.6f;
             in.outcome.MaxResidualRange = 1;
         },
         0, ""},
        {"ends differ the way the punch moves at both",
         [](AdjustmentInput& in) {
             // The angles 3.1 and −3.1 look 6.2 apart, but round the circle they differ by only
             // about 0.08 radians. They must count as the same direction, so the comparison has to
             // wrap at a full turn.
             in.outcome.EndDifference = 3;
             in.outcome.PunchMovesBoth = true;
             in.outcome.CombinedFitAngle = 3.1f;
             in.outcome.EndDifferenceAngle = -3.1f;
         },
         1257, "For information only, see note below"},
        {"ends differ across the punch's movement",
         [](AdjustmentInput& in) {
             // Only the fit angle is set, and the direction no longer agrees with the punch's
             // movement, so the ordinary note 1250 comes back.
             in.outcome.EndDifference = 3;
             in.outcome.PunchMovesBoth = true;
             in.outcome.CombinedFitAngle = 1.5f;
         },
         1250, "For information only, see note below"},
        {"punch moves", [](AdjustmentInput& in) { in.outcome.PunchMoves = true; }, 1256,
         "For information only, see note below"},
        {"very small",
         [](AdjustmentInput& in) {
             // This adjustment has a length of about 1.12, against 2.83 for the common input,
             // which brings no such remark.
             in.outcome.ToolpackAdjust = {1.0f, 0.5f};
         },
         0, "For information only as adjustment is very small"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdjustmentInput in = Input({2, 2}, 1);
        row.change(in);
        const AdjustmentLayout l = LayoutAdjustments(in);
        EXPECT_EQ(l.toolpackNote ? l.toolpackNote->id : 0, row.note);
        EXPECT_EQ(l.toolpackLine.text, row.line);
        EXPECT_TRUE(l.toolpackLine.visible);
        // The line keeps its place whether or not there is a note.
        EXPECT_EQ(l.toolpackLine.rect, (Rect{30, 120, 570, 144}));
    }
    AdjustmentInput grave = Input({2, 2}, 1);
    grave.outcome.DriftGrave = true;
    EXPECT_EQ(LayoutAdjustments(grave).toolpackNote->rect, (Rect{32, 300, 572, 354}));
    // Cleared before the next case, since the drift note would otherwise hide the one for the
    // punch. The two notes differ in top edge and height, 54 against 78.
    grave.outcome.DriftGrave = false;
    grave.outcome.PunchMoves = true;
    EXPECT_EQ(LayoutAdjustments(grave).toolpackNote->rect, (Rect{32, 279, 572, 357}));
}

// In both cases the tool-pack part is reduced to a note, without picture, values or arrows. The
// dome station is laid out independently and must keep its two arrows.
TEST(Realignment, MakingCansAndRagsdaleToolpackStyleShowTextOnly) {
    AdjustmentInput cans = Input({2, 2}, 1);
    cans.makingCans = 1;
    const AdjustmentLayout c = LayoutAdjustments(cans);
    EXPECT_EQ(c.toolpackPicture, ToolpackPicture::None);
    ASSERT_TRUE(c.toolpackNote);
    EXPECT_EQ(c.toolpackNote->id, 1249);
    // This note stands at the top, where the caution line would be, and that line is hidden.
    EXPECT_EQ(c.toolpackNote->rect, (Rect{30, 130, 570, 230}));
    EXPECT_FALSE(c.toolpackLine.visible);
    EXPECT_FALSE(c.values[0].visible || c.values[1].visible || c.values[2].visible);
    EXPECT_EQ(c.arrows.size(), 2u);  // the dome station's only
    EXPECT_TRUE(c.values[3].visible && c.values[4].visible);

    AdjustmentInput ragsdale = Input({2, 2}, 1);
    ragsdale.bodymakerTypeShown = 1;
    const AdjustmentLayout r = LayoutAdjustments(ragsdale);
    EXPECT_EQ(r.toolpackPicture, ToolpackPicture::None);
    EXPECT_EQ(r.toolpackNote->id, 1251);
    EXPECT_EQ(r.toolpackNote->rect, (Rect{32, 300, 572, 350}));
    EXPECT_EQ(r.toolpackLine.text, "");
    EXPECT_FALSE(r.values[0].visible || r.values[1].visible);
    EXPECT_EQ(r.arrows.size(), 2u);
}

// The vibration value decides what is shown: 0 hides the group, −1 shows it, and 1 shows it with a
// warning. A good dome alignment removes the warning and puts the boxes back in their normal
// places.
TEST(Realignment, DomeStationGroup) {
    struct Row {
        const char* name;
        int inDomer;
        bool good, xy;
        bool shown, warning;
        Rect atA, atB;
        std::vector<AdjustmentArrow> arrows;
    };
    // DomeAdjust (1, −2): DomeMoveA 0.71 > 0, DomeMoveB 2.12 > 0
    const std::vector<AdjustmentArrow> screws = {{{312, 470}, {342, 500}, {312, 470}},
                                                 {{268, 470}, {238, 500}, {268, 470}}};
    const std::vector<AdjustmentArrow> plain = {{{291, 470}, {291, 506}, {291, 470}},
                                                {{322, 450}, {358, 450}, {358, 450}}};
    // The boxes have to make room for the warning, which starts at 532. A box at 516 would reach
    // down to 546, while one at 477 ends at 507. In X and Y the first box ends at 465 already, so
    // only the second one moves.
    const Row rows[] = {
        {"not measured", 0, false, false, false, false, {}, {}, {}},
        {"normal", -1, false, false, true, false, Value(330, 516), Value(162, 516), screws},
        {"in doubt", 1, false, false, true, true, Value(349, 477), Value(138, 477), screws},
        {"in doubt but good", 1, true, false, true, false, Value(330, 516), Value(162, 516),
         screws},
        {"in doubt, X and Y", 1, false, true, true, true, Value(369, 435), Value(183, 477), plain},
        {"X and Y", -1, false, true, true, false, Value(369, 435), Value(244, 517), plain},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdjustmentInput in = Input({2, 2}, 1);
        in.outcome.InDomerVibration = row.inDomer;
        in.outcome.DomeGood = row.good;
        in.xyMode = row.xy;
        const AdjustmentLayout l = LayoutAdjustments(in);
        EXPECT_EQ(l.domePicture, row.shown);
        EXPECT_EQ(l.values[3].visible, row.shown);
        EXPECT_EQ(l.values[4].visible, row.shown);
        EXPECT_EQ(l.domeWarning.has_value(), row.warning);
        if (row.warning) {
            EXPECT_EQ(l.domeWarning->rect, (Rect{50, 532, 570, 634}));
        }
        if (row.shown) {
            EXPECT_EQ(l.values[3].rect, row.atA);
            EXPECT_EQ(l.values[4].rect, row.atB);
            // The screws show (2 − 1) × 0.7071 = 0.7 and (1 + 2) × 0.7071 = 2.1; X and Y shows the
            // components themselves without their signs.
            EXPECT_EQ(l.values[3].text, row.xy ? "1.0 thou" : "0.7 thou");
            EXPECT_EQ(l.values[4].text, row.xy ? "2.0 thou" : "2.1 thou");
        }
        // The dome station's arrows come last, so the comparison counts back from the end and the
        // tool-pack's arrows do not matter here.
        EXPECT_EQ(std::vector<AdjustmentArrow>(
                      l.arrows.end() - static_cast<long>(row.arrows.size()), l.arrows.end()),
                  row.arrows);
        EXPECT_EQ(l.domeLine.text, row.good ? "For information only as alignment is good" : "");
    }
}

// Checks the drawing itself, shape by shape, through a device that records it instead of
// rendering.
TEST(Realignment, ArrowHeadsAndPictures) {
    RecordingDc dc;
    DrawArrow(dc, {291, 204}, {291, 240}, {291, 240});
    ASSERT_EQ(dc.shapes.size(), 2u);
    EXPECT_EQ(dc.shapes[0].points, (std::vector<Point>{{291, 204}, {291, 240}}));
    EXPECT_EQ(dc.shapes[1].kind, ShapeKind::Polygon);
    // The head is a triangle with its tip on the given point and its base 10 pixels back along the
    // shaft, 4 to each side: from (291, 240) to y 230 at x 287 and 295.
    EXPECT_EQ(dc.shapes[1].points, (std::vector<Point>{{291, 240}, {287, 230}, {295, 230}}));
    EXPECT_FALSE(dc.shapes[1].brush.hollow);

    // Each wear-bar picture: the tool-pack and its two bars, round the icon's
    // centre and clear of the arrows, which start 24 pixels out.
    for (ToolpackPicture p :
         {ToolpackPicture::WearBars0, ToolpackPicture::WearBars1, ToolpackPicture::WearBars2}) {
        RecordingDc pic;
        DrawToolpackPicture(pic, p, {275, 162});
        int bars = 0;
        for (const auto& s : pic.shapes) {
            // Only the bars are polygons; the tool-pack's other shapes are passed over.
            if (s.kind != ShapeKind::Polygon) continue;
            ++bars;
            // The corner passed to the drawing is (275, 162), and the centre lies 16 pixels right
            // of and below it, at (291, 178).
            for (const Point q : s.points) EXPECT_LT(std::hypot(q.x - 291, q.y - 178), 24.0);
        }
        EXPECT_EQ(bars, 2);
    }
    RecordingDc none;
    DrawToolpackPicture(none, ToolpackPicture::None, {275, 162});
    EXPECT_TRUE(none.shapes.empty());

    // Painting follows the scroll position.
    AdjustmentInput in = Input({2, 2}, 1);
    RecordingDc page;
    // The offset is added to every y and leaves x alone: the first line, at 43 unscrolled, comes
    // out at −57.
    PaintAdjustments(page, LayoutAdjustments(in), -100);
    EXPECT_EQ(page.shapes.front().points, (std::vector<Point>{{274, -57}, {324, -57}}));
}

// The texts depend on the outcome and on the bodymaker type passed as the second argument.
TEST(Realignment, InformationTexts) {
    ReportOutcome two;
    two.Mode = 1;
    two.BothDomesValid = true;
    const InformationTexts t = InformationTextsOf(two, 0);
    // Checked with ASSERT because the entries are read by index below.
    ASSERT_EQ(t.toolpack.size(), 3u);
    EXPECT_EQ(t.toolpack[1],
              "It is also based primarily on the first 5 strokes (70% first 5 strokes, 30% last 5 "
              "strokes).");
    EXPECT_EQ(t.domeStation.size(), 2u);
    const InformationTexts ragsdale = InformationTextsOf(two, 1);
    // Type 1 has one sentence fewer, so the remaining one can no longer begin with "It is also"
    // and names its subject in full.
    ASSERT_EQ(ragsdale.toolpack.size(), 2u);
    EXPECT_EQ(ragsdale.toolpack[0],
              "The suggested re-alignment is based primarily on the first 5 strokes (70% first 5 "
              "strokes, 30% last 5 strokes).");
    ReportOutcome one;
    one.Mode = 0;
    // With one gauge position the dome station has a single sentence instead of two.
    EXPECT_EQ(InformationTextsOf(one, 0).domeStation.size(), 1u);
}

// The program's state with a record loaded into the Primary Display.
struct Program {
    // State is built from these three members, so they have to be declared before it and outlive
    // it.
    TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state{root.MakePaths(), clock, ui};

    Program() {
        // This record leads to the wear-bars 1 picture that the last test expects.
        state.document.records[0] = RecordBuilder().Bodymaker(0, 1).Build();
        state.document.state.NothingLoaded = false;
    }
};

// The command opens the report only if every record on the screen has content: one record
// normally, both with a split screen.
TEST(Realignment, ExpertSystemCommandGuards) {
    struct Row {
        const char* name;
        std::function<void(AppState&)> change;
        bool opens;
    };
    const Row rows[] = {
        {"a record shown", [](AppState&) {}, true},
        {"nothing loaded", [](AppState& s) { s.document.state.NothingLoaded = true; }, false},
        {"empty record", [](AppState& s) { MakeEmpty(s.document.records[0]); }, false},
        {"split screen, one record empty", [](AppState& s) { s.document.state.SplitScreen = 1; },
         false},
        {"split screen, both records",
         [](AppState& s) {
             s.document.state.SplitScreen = 1;
             s.document.records[1] = s.document.records[0];
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new Program for each row, so a dialog shown earlier cannot count for a later row.
        Program p;
        row.change(p.state);
        OnExpertSystem(p.state);
        // The scripted ui remembers what was shown; null means the report was never opened.
        EXPECT_EQ(p.ui.Last(ExpertSystemScreen::kDialogId) != nullptr, row.opens);
    }
}

// Follows the button from the report into the adjustments, from there into the X and Y screen and
// back, with scripted replies taking the place of the modal loops.
TEST(Realignment, AdjustmentsAndTheXAndYScreen) {
    Program p;
    ExpertSystemScreen expert(p.state);
    // Stands for a report that ended in a validity message, so there is no outcome to adjust by.
    p.state.analysis.outcome.Mode = -1;
    expert.Adjustments();
    EXPECT_EQ(p.ui.Last(AdjustmentsScreen::kDialogId), nullptr);
    // After a validity message the button says why nothing opens.
    ASSERT_FALSE(p.ui.shown.empty());
    EXPECT_EQ(p.ui.shown.back().caption, "Adjustments");

    RecordingDc dc;
    expert.Paint(dc, ReportPaint{});  // a full run: the report sets the outcome again
    EXPECT_EQ(p.state.analysis.outcome.Mode, 0);
    std::vector<ToolpackPicture> pictures;
    bool closedInside = false;
    // The reply runs while the normal screen is open and queues the reply for the inner screen
    // itself. That has to happen before XAndY is called, because the call does not return until
    // the inner screen has closed.
    p.ui.replies.push_back(std::function<int(ModalScreen&)>([&](ModalScreen& s) {
        // The cast relies on the order of the queue: the first modal screen shown after this point
        // is the adjustments screen.
        auto& normal = static_cast<AdjustmentsScreen&>(s);
        pictures.push_back(normal.Layout().toolpackPicture);
        p.ui.replies.push_back(std::function<int(ModalScreen&)>([&](ModalScreen& inner) {
            auto& xy = static_cast<AdjustmentsScreen&>(inner);
            pictures.push_back(xy.Layout().toolpackPicture);
            EXPECT_TRUE(p.state.analysis.XYMode);
            closedInside = xy.XAndY();  // "X and Y" again closes the X and Y screen
            return kIdOk;
        }));
        // False means that the normal screen stays open. The mode must already be switched back at
        // this point, not only when the outer screen closes.
        EXPECT_FALSE(normal.XAndY());
        EXPECT_FALSE(p.state.analysis.XYMode);
        normal.Info();
        const ScriptedUi::Shown* info = p.ui.Last(InformationScreen::kDialogId);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this reply has to
        // return an int.
        EXPECT_NE(info, nullptr);
        return kIdOk;
    }));
    expert.Adjustments();
    // Both the contents and the order matter: the normal screen first, then the plain picture of
    // the X and Y screen. A reply that did not run would leave its entry out.
    EXPECT_EQ(pictures,
              (std::vector<ToolpackPicture>{ToolpackPicture::WearBars1, ToolpackPicture::Plain}));
    EXPECT_TRUE(closedInside);
    EXPECT_FALSE(p.state.analysis.XYMode);
}

}  // namespace
}  // namespace qv::test
