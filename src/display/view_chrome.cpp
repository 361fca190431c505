/*
 * Draws the fixed surroundings of the graphs: boxes, captions, keys and the orientation legend.
 * Positions are fractions of the full W and H added to x0, so the same code serves the whole view
 * and either half of a split one. Filled boxes and the disk are painted before the words and
 * arrows that lie on them, which also fixes the order in which callers use the box functions and
 * their text functions. Bodymaker type 3 selects a different set of direction words and a
 * different legend.
 */
#include "display/view_chrome.h"

#include <algorithm>
#include <array>

#include "display/draw_helpers.h"
#include "display/graph_text.h"
#include "display/view_layout.h"

namespace qv {

namespace {

// Sets pen and brush itself and leaves them selected, so code drawing lines afterwards has to
// choose its own pen.
void Box(Dc& dc, const ViewPaint& paint, Rect r) {
    dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.frame});
    dc.SetBrush(Brush{false, paint.palette.disk});
    dc.Rectangle(r);
}

// A double-headed arrow from a to b with heads `head` deep.
void DoubleArrow(Dc& dc, Point a, Point b, int head) {
    dc.MoveTo(a);
    dc.LineTo(b);
    // Only level and upright arrows are handled, and a must be the left or upper end: dir = 1 puts
    // the head's base to the right of or below a, and -1 does the reverse for b. With head = 4 and
    // a tip at (10, 50), the base is at (14, 50) and the barbs end at (14, 47) and (14, 53).
    const bool horizontal = a.y == b.y;
    for (const auto& [tip, dir] : {std::pair{a, 1}, std::pair{b, -1}}) {
        const Point back =
            horizontal ? Point{tip.x + dir * head, tip.y} : Point{tip.x, tip.y + dir * head};
        const Point s1 = horizontal ? Point{back.x, back.y - head / 2 - 1}
                                    : Point{back.x - head / 2 - 1, back.y};
        const Point s2 = horizontal ? Point{back.x, back.y + head / 2 + 1}
                                    : Point{back.x + head / 2 + 1, back.y};
        dc.MoveTo(s1);
        dc.LineTo(tip);
        dc.LineTo(s2);
    }
}

}  // namespace

void DrawRunningConditionBox(Dc& dc, const ViewPaint& paint, int x0, bool caption) {
    const int W = paint.W(), H = paint.H();
    Box(dc, paint, Rect{x0 + At(0.0147, W), At(0.1618, H), x0 + At(0.1421, W), At(0.2003, H)});
    if (caption)
        PutText(dc, paint.smallFont, paint.palette.secondary, kCentre, x0 + At(0.07836, W),
                At(0.1395, H), "Running Condition");
}

// Draws the text alone; DrawRunningConditionBox has to come first, since its filled rectangle
// would cover the words.
void DrawRunningCondition(Dc& dc, const ViewPaint& paint, int x0, bool makingCans) {
    PutText(dc, paint.labelFont, paint.palette.frame, kCentre, x0 + At(0.07836, paint.W()),
            At(0.1692, paint.H()), makingCans ? "MAKING CANS" : "NO CANS");
}

void DrawViewOptionBox(Dc& dc, const ViewPaint& paint, int x0) {
    const int W = paint.W(), H = paint.H();
    PutText(dc, paint.smallFont, paint.palette.secondary, kCentre, x0 + At(0.07836, W),
            At(0.2389, H), "View Option Selected");
    Box(dc, paint,
        Rect{x0 + At(0.07836 - 0.06367, W), At(0.2612, H), x0 + At(0.07836 + 0.06367, W),
             At(0.2998, H)});
}

void DrawViewOptionLegend(Dc& dc, const ViewPaint& paint, int x0, int viewOption) {
    const int W = paint.W(), H = paint.H();
    const Font& f = paint.labelFont;
    const int y = At(0.2686, H), centre = x0 + At(0.07836, W);
    if (viewOption == 0) {
        // "First" in the five stroke colours, so that the word is also their key.
        static constexpr std::array<const char*, 5> kLetters = {"F", "i", "r", "s", "t"};
        static constexpr std::array<double, 5> kLetterX = {0.03233, 0.04114, 0.04506, 0.05,
                                                           0.05779};
        // A new cycle for each call makes the letters start from the first stroke colour, one
        // colour per letter.
        StrokeCycle colors;
        for (std::size_t i = 0; i < kLetters.size(); ++i)
            PutText(dc, f, colors.Take(), kLeft, x0 + At(kLetterX[i], W), y, kLetters[i]);
        PutText(dc, f, paint.palette.value, kLeft, x0 + At(0.06759, W), y, "5 strokes");
    } else if (viewOption == 1) {
        PutText(dc, f, paint.palette.value, kCentre, centre, y, "Last 5 strokes");
    } else {
        // Two keys and "and" need three lines, so a taller box is painted over the one from
        // DrawViewOptionBox. Left, top and right are the same fractions, and only the bottom moves
        // from 0.2998 to 0.3591 of H. Painting it after the text would erase the key.
        Box(dc, paint,
            Rect{x0 + At(0.07836 - 0.06367, W), At(0.2612, H), x0 + At(0.07836 + 0.06367, W),
                 At(0.3591, H)});
        PutText(dc, f, kStrokeRed, kCentre, centre, y, "First 5 strokes");
        PutText(dc, f, paint.palette.frame, kCentre, centre, At(0.2983, H), "and");
        PutText(dc, f, kStrokeBlue, kCentre, centre, At(0.3279, H), "Last 5 strokes");
    }
}

void DrawAxisCaptions(Dc& dc, const ViewPaint& paint, int x0, int type) {
    const int W = paint.W(), H = paint.H(), fh = paint.fh();
    const bool type3 = type == 3;
    const int x = x0 + At(0.0764, W);
    const Color grey = paint.palette.secondary;
    const Font& small = paint.smallFont;
    PutText(dc, paint.labelFont, paint.palette.frame, kCentre, x, At(0.549, H),
            type3 ? "Front to Back" : "Vertical");
    PutText(dc, paint.labelFont, paint.palette.frame, kCentre, x, At(0.7033, H),
            type3 ? "Left to Right" : "Horizontal");
    const char* unit = paint.metric ? "(µm)" : "(thou)";
    PutText(dc, small, grey, kCentre, x, At(0.5772, H), unit);
    PutText(dc, small, grey, kCentre, x, At(0.7315, H), unit);
    PutText(dc, small, grey, kCentre, x, At(0.6143, H), type3 ? "+  Back" : "+  Above Datum");
    PutText(dc, small, grey, kCentre, x, At(0.7686, H), type3 ? "+  Right" : "+  Operator Side");
    // The minus signs are drawn as short lines, not as characters, so their x has to be derived
    // from the words they precede.
    int minusX = 0;
    const int upperY = At(0.6365, H), lowerY = At(0.7909, H);
    if (type3) {
        PutText(dc, small, grey, kCentre, x0 + At(0.0813, W), upperY, "Front");
        PutText(dc, small, grey, kCentre, x0 + At(0.07836, W), lowerY, "Left");
        // Both rows take their minus from the centre of "Front": with fh = 14 it starts 23 pixels
        // to the left.
        minusX = x0 + At(0.0813, W) - static_cast<int>(1.65 * fh);
    } else {
        const int second = x0 + At(0.08032, W);
        PutText(dc, small, grey, kCentre, second, upperY, "Below Datum");
        PutText(dc, small, grey, kCentre, second, lowerY, "Trimmer Side");
        // The measured width of "Below Datum" places both signs, which keeps them in one column;
        // 0.66 of the width reaches past the word's left half and leaves a gap.
        minusX = second - static_cast<int>(0.66 * TextWidth(dc, small, "Below Datum"));
    }
    // The dash scales with the small font: 5 pixels at a height of 14, 6 at 18. Half the font
    // height below the text's top puts it at mid-line.
    const int length = 5 * fh / 14;
    dc.SetPen(Pen{PenStyle::Solid, 1, grey});
    for (int y : {upperY, lowerY}) {
        dc.MoveTo(Point{minusX, y + fh / 2});
        dc.LineTo(Point{minusX + length, y + fh / 2});
    }
}

void DrawOrientationLegend(Dc& dc, const ViewPaint& paint, int x0, int type) {
    const int W = paint.W(), H = paint.H();
    const int x = x0 + At(0.07738, W), y = At(0.4585, H);
    const Color grey = paint.palette.secondary;
    const Font& small = paint.smallFont;
    const bool type3 = type == 3;
    // The side-view box reaches slightly further to the right than to the left, as the operator
    // words stand further from the centre than the trimmer words.
    const Rect box =
        type3
            ? Rect{x - At(0.06367, W), y - At(0.05787, H), x + At(0.06367, W), y + At(0.05787, H)}
            : Rect{x - At(0.06661, W), y - At(0.04303, H), x + At(0.07052, W), y + At(0.04303, H)};
    dc.SetPen(Pen{PenStyle::Solid, 1, grey});
    dc.SetBrush(Brush{true});
    dc.Rectangle(box);
    const int radius = At(0.03413, H);
    // The disk goes down before the arrows, which cross its centre.
    DrawDisk(dc, paint.palette, x, y, radius, false, paint.highlightUnit);
    // Both arrows take their half length from W, so the upright one of type 3 is as long as the
    // level one. The head is held at 3 pixels or more: W = 600 would give only 2.
    const int half = At(0.01763, W), head = std::max(3, At(0.004408, W));
    dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.frame});
    DoubleArrow(dc, Point{x - half, y}, Point{x + half, y}, head);
    if (type3) {
        DoubleArrow(dc, Point{x, y - half}, Point{x, y + half}, head);
        PutText(dc, small, grey, kCentre, x, y - At(0.08012, H), "View from Above");
        PutText(dc, small, grey, kCentre, x - At(0.03624, W), y - At(0.008903, H), "Left");
        PutText(dc, small, grey, kCentre, x + At(0.03918, W), y - At(0.008903, H), "Right");
        PutText(dc, small, grey, kCentre, x + 1, y - At(0.0549, H), "Back");
        PutText(dc, small, grey, kCentre, x, y + At(0.03561, H), "Front");
    } else {
        PutText(dc, small, grey, kCentre, x, y - At(0.0638, H), "View Orientation");
        const int top = y - At(0.01781, H);
        // A copy, so that shrinking the side words leaves the shared small font alone. The lambdas
        // below capture it by reference and measure at its current size.
        Font side = small;
        int trimmer = x - At(0.0431, W), operator_ = x + At(0.04604, W);
        const auto halfWidth = [&](const char* word) { return TextWidth(dc, side, word) / 2; };
        // Each side word lies between the box and the disk, clear of both.
        constexpr int kClear = 4;
        // The room for each word runs from the box edge to the disk, less 4 pixels at both ends.
        // The radius follows H while the box follows W, so a tall, narrow view leaves little of
        // it.
        const int leftFrom = box.left + kClear, leftTo = x - radius - kClear;
        const int rightFrom = x + radius + kClear, rightTo = box.right - kClear;
        const auto clear = [&] {
            return trimmer - halfWidth("Trimmer") >= leftFrom &&
                   trimmer + halfWidth("Trimmer") <= leftTo &&
                   operator_ - halfWidth("Operator") >= rightFrom &&
                   operator_ + halfWidth("Operator") <= rightTo;
        };
        // Only the longer words are tested, because "Side" shares their centres and is shorter. If
        // a word fits its room but sits badly, the loop does not run and only the centres move.
        // The size stops at 8 even when a word is still too wide.
        if (!clear()) {
            // Where the room is short (a small display, wide letters) the
            // side words get a smaller size, centred in their room.
            while (side.height > 8 && (TextWidth(dc, side, "Trimmer") > leftTo - leftFrom ||
                                       TextWidth(dc, side, "Operator") > rightTo - rightFrom))
                --side.height;
            trimmer = (leftFrom + leftTo) / 2;
            operator_ = (rightFrom + rightTo) / 2;
        }
        PutText(dc, side, grey, kCentre, trimmer, top, "Trimmer");
        PutText(dc, side, grey, kCentre, trimmer, y, "Side");
        PutText(dc, side, grey, kCentre, operator_, top, "Operator");
        PutText(dc, side, grey, kCentre, operator_, y, "Side");
    }
}

void DrawCrankCaption(Dc& dc, const ViewPaint& paint, int x0) {
    PutText(dc, paint.smallFont, paint.palette.secondary, kCentre, x0 + At(0.0813, paint.W()),
            At(0.8339, paint.H()), "Crank Angle (degrees):");
}

}  // namespace qv
