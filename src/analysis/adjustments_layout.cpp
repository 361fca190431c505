/*
 * Turns a report outcome into texts, positions, pictures and arrows without drawing anything.
 * LayoutAdjustments numbers the five value boxes, then LayoutToolpack fills values 0 to 2 and
 * LayoutDome values 3 and 4, both adding to the same arrow list. Boxes start hidden and are shown
 * only once a branch has given them text and a place, so an early return leaves them off the
 * screen. Signs are carried by the arrow heads, which is why a text and its arrow must be derived
 * from the same move.
 */
#include "analysis/adjustments_layout.h"

#include <cmath>

#include "analysis/realignment.h"

namespace qv {

namespace {

constexpr int kValueWidth = 96, kValueHeight = 30;

Rect ValueAt(int x, int y) {
    return {x, y, x + kValueWidth, y + kValueHeight};
}
Rect Box(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

AdjustmentText Note(int id, const char* text, Rect rect) {
    return {id, text, rect, true};
}

AdjustmentArrow Arrow(Point a, Point b, Point positiveHead, float value) {
    const Point other = positiveHead == a ? b : a;
    // Zero counts as negative: for the vertical arrow from (291, 204) to (291, 240) with its
    // positive head at the lower end, v = 3 puts the head at y 240, and v = 0 or -3 at y 204.
    return {a, b, value > 0 ? positiveHead : other};
}

enum class Case { Plain, WearBars0, WearBars1, WearBars2 };

Case CaseOf(const AdjustmentInput& in) {
    // This test comes first, so type 3 and the X and Y screen ignore the wear-bar position.
    // Otherwise a position other than 1 or 2 is laid out as WearBars0.
    if (in.bodymakerTypeShown == 3 || in.xyMode) return Case::Plain;
    switch (in.wearBarPosition) {
        case 1:
            return Case::WearBars1;
        case 2:
            return Case::WearBars2;
        default:
            return Case::WearBars0;
    }
}

// The tool-pack note that stands in for the others, in order of importance.
std::optional<AdjustmentText> ToolpackNote(const ReportOutcome& o) {
    if (o.DriftGrave)
        return Note(1254,
                    "Note, the bad drift in alignment should be addressed before the toolpack is "
                    "re-aligned.",
                    Box(32, 300, 540, 54));
    // The limit grows with the residual range: a range of 10 gives 0.25 * 10 + 2.5 = 5, so an end
    // difference of 5 passes and 5.1 brings a note.
    if (o.EndDifference > 0.25 * o.MaxResidualRange + 2.5) {
        const double d = std::fabs(static_cast<double>(o.CombinedFitAngle) - o.EndDifferenceAngle);
        // Both ends of the scale count as close angles: 0.2 and 6.1 differ by 5.9 and select note
        // 1257 if PunchMovesBoth is set, while 1.0 and 3.0 differ by 2 and fall through to note
        // 1250.
        if (o.PunchMovesBoth && (d < 1 || d > 5.2832))
            return Note(1257,
                        "Note, the alignment is significantly different at each end of the "
                        "toolpack. Possible "
                        "causes: ram tracking problem (lee jets, bushing, seal-pack, yoke slide). "
                        "This should be "
                        "addressed first.",
                        Box(32, 279, 540, 78));
        return Note(1250,
                    "Note, the alignment is significantly different at each end of the toolpack. "
                    "Possible causes: "
                    "ram tracking problem, toolpack out of square, worn wearbars. This should be "
                    "addressed first.",
                    Box(32, 279, 540, 78));
    }
    if (o.PunchMoves)
        return Note(1256,
                    "Note, the alignment of the punch moves significantly as it passes through the "
                    "toolpack. This "
                    "should be addressed before the toolpack is re-aligned.",
                    Box(32, 279, 540, 78));
    return std::nullopt;
}

void LayoutToolpack(const AdjustmentInput& in, AdjustmentLayout& out) {
    const ReportOutcome& o = in.outcome;
    const float h = o.ToolpackAdjust[0], v = o.ToolpackAdjust[1];
    auto& valueA = out.values[0];
    auto& valueB = out.values[1];
    auto& valueH = out.values[2];
    out.toolpackLine = {kToolpackLine, "", Box(30, 120, 540, 24), true};

    if (in.makingCans != 0) {
        out.toolpackNote =
            Note(1249,
                 "This measurement was made whilst making cans. No reliable conclusions can "
                 "therefore be made about toolpack alignment",
                 Box(30, 130, 540, 100));
        // The note box starts at y 130 and would overlap the line, which covers y 120 to 144. The
        // return also skips the picture, the values and the arrows.
        out.toolpackLine.visible = false;
        return;
    }
    if (o.Mode == 1 && in.bodymakerTypeShown == 1) {
        // The report did not work out one adjustment for both positions, so
        // the line says nothing about its size either.
        out.toolpackNote =
            Note(1251,
                 "For information about what adjustment is needed, refer to the Expert System "
                 "Reports for the individual gauge ring positions.",
                 Box(32, 300, 540, 50));
        return;
    }

    const Case c = CaseOf(in);
    const WearBarMoves moves = ComputeWearBarMoves(o.ToolpackAdjust, in.wearBarPosition);
    // One shared move is possible only in the WearBars0 layout; the other wear-bar cases show two
    // separate moves whatever the option says.
    const bool sameBothSides = c == Case::WearBars0 && in.toolpackAdjustMethod == 0;
    if (in.xyMode || in.bodymakerTypeShown == 3) {
        valueA.text = FormatMagnitude(h, in.units);
        valueB.text = FormatMagnitude(v, in.units);
    } else if (sameBothSides) {
        // Both wear-bars move by the same amount: half the sum of the two moves.
        valueA.text = FormatMagnitude((moves.MoveA + moves.MoveB) / 2, in.units);
        // Moves of 6 and 2 show 4 in both boxes. The horizontal part is lost in that mean, so it
        // gets a box of its own.
        valueB.text = valueA.text;
        valueH.text = FormatMagnitude(h, in.units);
    } else {
        valueA.text = FormatMagnitude(moves.MoveA, in.units);
        valueB.text = FormatMagnitude(moves.MoveB, in.units);
    }

    switch (c) {
        case Case::Plain:
            out.toolpackPicture = ToolpackPicture::Plain;
            valueB.rect = ValueAt(244, 250);
            valueA.rect = ValueAt(369, 163);
            // Positive v points down and positive h points right, as y grows downwards on the
            // screen.
            out.arrows.push_back(Arrow({291, 204}, {291, 240}, {291, 240}, v));
            out.arrows.push_back(Arrow({316, 178}, {352, 178}, {352, 178}, h));
            break;
        case Case::WearBars0: {
            out.toolpackPicture = ToolpackPicture::WearBars0;
            valueB.rect = ValueAt(170, 243);
            valueA.rect = ValueAt(320, 243);
            // The shared move is half of this sum and has the same sign, so the sum can choose
            // both heads. With moves of 3 and -1 each side shows 1 and both arrows point inwards
            // to y 197; separate moves would point opposite ways.
            const float sum = moves.MoveA + moves.MoveB;
            out.arrows.push_back(
                Arrow({309, 197}, {339, 227}, {309, 197}, sameBothSides ? sum : moves.MoveA));
            out.arrows.push_back(
                Arrow({271, 197}, {241, 227}, {271, 197}, sameBothSides ? sum : moves.MoveB));
            if (sameBothSides) {
                out.arrows.push_back(Arrow({319, 178}, {359, 178}, {359, 178}, h));
                valueH.rect = ValueAt(377, 162);
                valueH.visible = true;
                out.toolpackNote =
                    Note(1248, "(Note, toolpack adjustment method is selected in Options)",
                         Box(30, 300, 540, 55));
            }
            break;
        }
        case Case::WearBars1:
            out.toolpackPicture = ToolpackPicture::WearBars1;
            valueB.rect = ValueAt(117, 178);
            valueA.rect = ValueAt(257, 250);
            out.arrows.push_back(Arrow({295, 202}, {301, 242}, {295, 202}, moves.MoveA));
            out.arrows.push_back(Arrow({261, 184}, {221, 190}, {261, 184}, moves.MoveB));
            break;
        case Case::WearBars2:
            out.toolpackPicture = ToolpackPicture::WearBars2;
            valueB.rect = ValueAt(114, 183);
            valueA.rect = ValueAt(265, 250);
            out.arrows.push_back(Arrow({298, 202}, {307, 242}, {298, 202}, moves.MoveA));
            out.arrows.push_back(Arrow({261, 186}, {221, 195}, {261, 186}, moves.MoveB));
            break;
    }
    // Reached only when neither early return was taken, so text, place and picture are set by now.
    valueA.visible = valueB.visible = true;

    const std::optional<AdjustmentText> note = ToolpackNote(o);
    // Replaces the note about the Options setting if there is one, since the screen has room for a
    // single tool-pack note.
    if (note) out.toolpackNote = note;
    // The first match wins, so the single-position caution hides the other remarks. The third test
    // looks at `note` and not at out.toolpackNote, so the Options note alone does not cause "see
    // note below". The last compares a squared length: h = v = 0.8 gives 1.28 and counts as very
    // small, h = 1 and v = 0.7 give 1.49 and leave the line empty.
    if (o.Mode == 0 && in.bodymakerTypeShown != 1)
        out.toolpackLine.text = "Caution, based on only one gauge position";
    else if (o.ToolpackGood)
        out.toolpackLine.text = "For information only as alignment is good";
    else if (note)
        out.toolpackLine.text = "For information only, see note below";
    else if (h * h + v * v < 1.42)
        out.toolpackLine.text = "For information only as adjustment is very small";
}

void LayoutDome(const AdjustmentInput& in, AdjustmentLayout& out) {
    const ReportOutcome& o = in.outcome;
    const float h = o.DomeAdjust[0], v = o.DomeAdjust[1];
    auto& valueA = out.values[3];
    auto& valueB = out.values[4];
    out.domeLine = {kDomeLine, o.DomeGood ? "For information only as alignment is good" : "",
                    Box(30, 400, 540, 24), true};
    // With a zero state only the line above is shown; picture, values and arrows stay off.
    if (o.InDomerVibration == 0) return;

    out.domePicture = true;
    if (in.xyMode) {
        valueA.text = FormatMagnitude(h, in.units);
        valueB.text = FormatMagnitude(v, in.units);
    } else {
        const DomeMoves moves = ComputeDomeMoves(o.DomeAdjust);
        valueA.text = FormatMagnitude(moves.DomeMoveA, in.units);
        valueB.text = FormatMagnitude(moves.DomeMoveB, in.units);
    }
    valueB.rect = ValueAt(162, 516);
    valueA.rect = ValueAt(330, 516);
    // The warning starts at y 532, while boxes at y 516 reach down to 546, so the values move up
    // to make room for it.
    if (o.InDomerVibration == 1 && !o.DomeGood) {
        out.domeWarning =
            Note(1260,
                 "WARNING. The accuracy is in doubt because of vibration during the 'In Domer' "
                 "portion of the stroke. Possible causes: incorrect setup of the 'In Domer' "
                 "position, ram vibration.",
                 Box(50, 532, 520, 102));
        valueB.rect = in.xyMode ? ValueAt(183, 477) : ValueAt(138, 477);
        valueA.rect = in.xyMode ? ValueAt(369, 435) : ValueAt(349, 477);
    } else if (o.InDomerVibration == -1 && in.xyMode) {
        // Puts each value just past the end of its arrow: the vertical one ends at y 506, the
        // horizontal one at x 358.
        valueB.rect = ValueAt(244, 517);
        valueA.rect = ValueAt(369, 435);
    }
    valueA.visible = valueB.visible = true;

    if (in.xyMode) {
        out.arrows.push_back(Arrow({291, 470}, {291, 506}, {291, 506}, v));
        out.arrows.push_back(Arrow({322, 450}, {358, 450}, {358, 450}, h));
    } else {
        const DomeMoves moves = ComputeDomeMoves(o.DomeAdjust);
        // As with the wear-bars, a positive move points inwards, to the end nearer the centre of
        // the picture at (291, 451).
        out.arrows.push_back(Arrow({312, 470}, {342, 500}, {312, 470}, moves.DomeMoveA));
        out.arrows.push_back(Arrow({268, 470}, {238, 500}, {268, 470}, moves.DomeMoveB));
    }
}

}  // namespace

AdjustmentLayout LayoutAdjustments(const AdjustmentInput& in) {
    AdjustmentLayout out;
    // The order must match the indices used by the two layout functions, or a value would go out
    // under another control's number.
    const int ids[5] = {kToolpackValueA, kToolpackValueB, kToolpackValueH, kDomeValueA,
                        kDomeValueB};
    for (int i = 0; i < 5; ++i) out.values[i].id = ids[i];
    // The tool-pack goes first because the arrow list promises its arrows before those of the dome
    // station.
    LayoutToolpack(in, out);
    LayoutDome(in, out);
    return out;
}

}  // namespace qv
