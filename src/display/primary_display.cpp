/*
 * Paints the whole view for one record, from the background up to the summary boxes.
 * DrawPrimaryDisplay picks the record and builds a Frame, the geometry shared by the drawing
 * steps. The fixed layout is painted first because it fills the background; DrawGraphs then
 * replaces the frame's provisional graphs with ones scaled to the strokes and draws over it. An
 * empty record still gets the layout, two header labels, the orientation legend and the boxes, but
 * no graphs or captions.
 */
#include "display/primary_display.h"

#include <algorithm>
#include <cstdio>

#include "display/display_scales.h"
#include "display/draw_helpers.h"
#include "display/graph_axes.h"
#include "display/graph_text.h"
#include "display/label_value.h"
#include "display/part_drawing.h"
#include "display/summary_drawing.h"
#include "display/view_chrome.h"
#include "display/view_layout.h"
#include "model/field_text.h"
#include "record/header_text.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

// Room kept between the note over the doming target and the stroke titles,
// and the smallest size the note takes to keep it.
constexpr int kTitleGap = 6;
constexpr int kSmallestNoteHeight = 8;

// The columns from left to right. Arrays held by part are indexed with the StrokePart itself, not
// with a position in this list.
constexpr StrokePart kColumnOrder[3] = {kForwardPart, kDomingPart, kReturnPart};

void Line(Dc& dc, Point a, Point b) {
    dc.MoveTo(a);
    dc.LineTo(b);
}

// Plot scales and graphs are provisional until DrawGraphs has fitted them; positions that need no
// scale can be used before that.
struct Frame {
    ViewLayout layout;
    std::array<ColumnGraphs, 3> graphs;  // by StrokePart
};

void DrawFixedLayout(Dc& dc, const ViewPaint& paint, const Frame& f) {
    const GraphPalette& c = paint.palette;
    const int W = paint.W(), H = paint.H();
    const ViewLayout& l = f.layout;
    dc.FillRect(BackgroundRect(paint.area), c.background);
    dc.FillRect(Rect{0, l.stripTop, W - 2, H}, c.strip);
    dc.SetPen(Pen{PenStyle::Solid, 1, c.frame});
    Line(dc, Point{W - 2, 0}, Point{W - 2, H});
    // On paper the view gets a full outline, on screen just the line at its right side.
    if (paint.printing) {
        dc.SetBrush(Brush{true});
        dc.Rectangle(Rect{0, 0, W - 1, H});
    }
    dc.SetPen(Pen{PenStyle::Solid, 2, c.frame});
    Line(dc, Point{0, At(0.0653, H)}, Point{W - 2, At(0.0653, H)});
    Line(dc, Point{0, l.stripTop}, Point{W - 2, l.stripTop});
    dc.SetPen(Pen{PenStyle::Solid, 1, c.frame});
    Line(dc, Point{0, l.stripLine}, Point{W - 2, l.stripLine});
    // Adding 1 rounds the middle up for an odd width: 1021 gives 511.
    Line(dc, Point{(W + 1) / 2, l.stripTop}, Point{(W + 1) / 2, H});

    for (StrokePart p : kColumnOrder) {
        const RoundPlot& plot = l.plots[p];
        DrawDisk(dc, c, plot.cx, plot.cy, plot.radius, false, paint.highlightUnit);
    }
    // DrawGraphFrames takes consecutive entries, so the graphs are copied from part order into
    // column order.
    const std::array<ColumnGraphs, 3> ordered{f.graphs[kForwardPart], f.graphs[kDomingPart],
                                              f.graphs[kReturnPart]};
    DrawGraphFrames(dc, paint, 0, ordered.data(), 3);
}

void DrawHeader(Dc& dc, const ViewPaint& paint, const ViewInput& in, const MeasurementRecord& r,
                bool empty) {
    const int W = paint.W(), H = paint.H();
    const int x = At(0.005877, W), y1 = At(0.005935, H), y2 = At(0.03561, H);
    const int side = in.activeSide;
    if (empty) {
        PutText(dc, paint.smallFont, paint.palette.secondary, kLeft, x, y1, "Bodymaker:");
        PutText(dc, paint.smallFont, paint.palette.secondary, kLeft, x, y2, "Date/time:");
        return;
    }
    const bool location = r.LocationLength != 0;
    // Long names and comments are cut short of the next label and the view's edge.
    const Font& f = paint.smallFont;
    // Repeats the value position that DrawLabelValue computes, so the label and the gap here must
    // stay equal to those used there; otherwise the room for the name is wrong.
    const int nameX = x + TextWidth(dc, f, "Bodymaker:") + At(0.003918, W);
    // The next label is right-aligned at 0.3673 W, so its width is taken off to find its left end,
    // and 4 pixels more keep the name clear of it. If nothing is left, Fitted returns an empty
    // name.
    const int nameRoom = At(0.3673, W) - TextWidth(dc, f, "Gauge Posn:") - 4 - nameX;
    DrawLabelValue(
        dc, paint, x, y1, "Bodymaker:",
        Fitted(dc, f, NameText(r, in.notSavedYet, in.fileTitle[static_cast<std::size_t>(side)]),
               nameRoom));
    PutText(dc, paint.smallFont, paint.palette.secondary, kRight, At(0.3673, W), y1, "Gauge Posn:");
    PutTextOn(dc, paint.smallFont, paint.palette.value, paint.palette.positionName, kLeft,
              At(0.3722, W), y1, FieldText(r.GaugePositionName));
    char text[32];
    // View option 0 shows the speed at the start of the run; the other options show the record's
    // general speed.
    std::snprintf(text, sizeof text, "%d", in.viewOption == 0 ? r.StartSpeedCpm : r.SpeedCpm);
    DrawRightLabelValue(dc, paint, At(0.6142, W), At(0.6191, W), y1, "Speed (cpm):", text);
    // The seconds are padded to two digits: 125 s reads 2:05.
    std::snprintf(text, sizeof text, "%d:%.2d", r.RunDurationSec / 60, r.RunDurationSec % 60);
    DrawRightLabelValue(dc, paint, At(0.8894, W), At(0.8943, W), y1,
                        "Run Duration (min:sec):", text);

    // The additional info comes from entry 0, so it is requested just for side 0, and then only if
    // the name line holds the location instead of the file's title.
    const int end =
        DrawLabelValue(dc, paint, x, y2,
                       "Date/time:", DateTimeText(r, in.additionalInfo[0], location && side == 0));
    // The comments label normally ends at 0.3889 W. A long date pushes it right so that it starts
    // 3 pixels after the date: with end 400, a label 60 wide and a normal right end of 397, the
    // label would start at 337, so its right end becomes 463 and it starts at 403.
    int commentsRight = At(0.3889, W);
    const int labelWidth = TextWidth(dc, paint.smallFont, "Comments:");
    if (commentsRight - labelWidth < end + 3) commentsRight = end + 3 + labelWidth;
    const int commentsX = commentsRight + At(0.003918, W);
    // The comment is cut to end at least 6 pixels before the view's width, measured from the
    // position after any push by the date.
    DrawRightLabelValue(dc, paint, commentsRight, commentsX, y2,
                        "Comments:", Fitted(dc, f, FieldText(r.Comments), W - 6 - commentsX));
}

void DrawFixedTexts(Dc& dc, const ViewPaint& paint, const MeasurementRecord& r) {
    const int W = paint.W(), H = paint.H();
    const Color grey = paint.palette.secondary;
    const char* note1 = "The crosses show the misalignment to the dome station. This is calculated";
    const char* note2 = "from the ram alignment measurements shown in the two lower graphs";
    // The note over the doming target stays clear of the stroke titles on
    // either side: on a small display it takes a smaller size.
    const int noteX = At(0.5652, W), forwardX = At(0.2772, W), returnX = At(0.8492, W);
    // The note is centred, so the nearer title limits both halves. With centres at 277, 565 and
    // 849 and titles 120 and 100 wide, the free halves are 228 and 234; the smaller, doubled, less
    // a gap of 6 on each side, leaves 444.
    const int room =
        2 * std::min(noteX - forwardX - TextWidth(dc, paint.labelFont, "FORWARD STROKE") / 2,
                     returnX - TextWidth(dc, paint.labelFont, "RETURN STROKE") / 2 - noteX) -
        2 * kTitleGap;
    // Works on a copy, so the small font of the other texts keeps its height. The first note line
    // is the one measured, and both lines take the resulting size. At the smallest height the loop
    // stops even if the line is still too wide.
    Font note = paint.smallFont;
    while (note.height > kSmallestNoteHeight && TextWidth(dc, note, note1) > room) --note.height;
    PutText(dc, note, grey, kCentre, noteX, At(0.09496, H), note1);
    PutText(dc, note, grey, kCentre, noteX, At(0.1158, H), note2);
    const Color title = paint.palette.frame;
    PutText(dc, paint.labelFont, title, kCentre, forwardX, At(0.09644, H), "FORWARD STROKE");
    PutText(dc, paint.labelFont, title, kCentre, At(0.5652, W), At(0.07122, H), "DOMING");
    PutText(dc, paint.labelFont, title, kCentre, returnX, At(0.09644, H), "RETURN STROKE");
    DrawRunningConditionBox(dc, paint, 0, true);
    DrawRunningCondition(dc, paint, 0, r.MakingCans != 0);
}

// Fits the scales first, then draws from back to front. The graphs must have their final scales
// before anything is drawn in them, and the alarm areas come before rings, axes and strokes so
// that they do not cover them.
void DrawGraphs(Dc& dc, const ViewPaint& paint, const ViewInput& in, const MeasurementRecord& r,
                Frame& f, float domeScale, int record, GraphState& state) {
    const int view = in.viewOption;
    ViewLayout& l = f.layout;
    const auto forward = PartStrokes(r, kForwardPart, view);
    const auto back = PartStrokes(r, kReturnPart, view);
    const bool doming = r.DomingMeasured != 0;
    // Without doming data the set stays empty, so the later steps that use it need no check of
    // their own.
    const auto dome = doming ? PartStrokes(r, kDomingPart, view) : std::vector<StrokeSet>{};

    // Scales from exactly what is drawn.
    const int s = std::max(FitStrokes(forward, 10), FitStrokes(back, 10));
    l.plots[kForwardPart].scale = l.plots[kReturnPart].scale = s;
    // The forward and return profiles are gathered into one extent for the same reason: their
    // graphs can be compared by eye. Doming gets a scale of its own below.
    ProfileExtent outer;
    AddStrokes(outer, forward);
    AddStrokes(outer, back);
    outer.AddBand(paint.alarmReturnStroke);
    const ProfileScale outerScale = outer.Scale(kProfileMinimumRange);
    ProfileExtent inner;
    AddStrokes(inner, dome);
    const ProfileScale domeScaleV = inner.Scale(DomingMinimumRange(r.ForwardWindowStart));
    f.graphs[kForwardPart] = MakeColumnGraphs(0, l, kForwardPart, outerScale);
    f.graphs[kReturnPart] = MakeColumnGraphs(0, l, kReturnPart, outerScale);
    f.graphs[kDomingPart] = MakeColumnGraphs(0, l, kDomingPart, domeScaleV);
    // Asked only now because it reads the doming graphs built just above. If the crosses are not
    // shown, their set is empty and nothing is drawn for them.
    const bool crosses = CrossesShown(r, view, f.graphs[kDomingPart]);
    const auto crossSets = crosses ? DomeCrosses(r, view) : std::vector<CrossSet>{};
    // The doming plot never goes below a scale of 20, even with small crosses or none: a fit of 10
    // becomes 20, a fit of 30 stays.
    l.plots[kDomingPart].scale = std::max(FitCrosses(crossSets, domeScale, 10), 20);

    DrawAlarmDisk(dc, paint, l.plots[kForwardPart], paint.alarmForwardStroke);
    DrawAlarmDisk(dc, paint, l.plots[kReturnPart], paint.alarmReturnStroke);
    DrawAlarmDisk(dc, paint, l.plots[kDomingPart], paint.alarmDomeStation);
    DrawAlarmBands(dc, paint, f.graphs[kForwardPart], paint.alarmForwardStroke);
    DrawAlarmBands(dc, paint, f.graphs[kReturnPart], paint.alarmReturnStroke);
    if (doming)
        DrawDomerBands(dc, paint, f.graphs[kDomingPart], r);
    else
        DrawNoDomingData(dc, paint, f.graphs[kDomingPart]);

    for (StrokePart p : kColumnOrder) {
        DrawScaleRings(dc, paint, l.plots[p]);
        // The doming plot keeps its rings without data, but its graphs get no axes, as they carry
        // the no-data notice instead.
        if (p == kDomingPart && !doming) continue;
        DrawValueAxes(dc, paint, f.graphs[p], paint.fh() / 2);
        const CrankWindow w = PartWindow(r, p);
        DrawCrankAxis(dc, paint, f.graphs[p], w.start, w.end, false, r, record, state);
    }
    DrawCrankCaption(dc, paint, 0);

    DrawPartStrokes(dc, forward, &l.plots[kForwardPart], f.graphs[kForwardPart]);
    DrawPartStrokes(dc, back, &l.plots[kReturnPart], f.graphs[kReturnPart]);
    // No round plot is passed, since the doming target shows crosses rather than traces.
    DrawPartStrokes(dc, dome, nullptr, f.graphs[kDomingPart]);
    DrawCrosses(dc, crossSets, l.plots[kDomingPart], domeScale);
    DrawViewOptionLegend(dc, paint, 0, view);
}

void DrawSummaryCaptions(Dc& dc, const ViewPaint& paint, int view) {
    const int W = paint.W(), H = paint.H();
    const Color c = paint.palette.value;
    // Printing moves some captions left by these fixed pixel amounts; on screen both are zero.
    const int drift = paint.printing ? 8 : 0, right = paint.printing ? 20 : 0;
    const int x = At(0.05583, W), lowerY = At(0.9748, H) - paint.fl();
    PutText(dc, paint.labelFont, c, kLeft, x, At(0.8814, H), "Misalignment to the Tool-Pack");
    PutText(dc, paint.labelFont, c, kLeft, x - drift, lowerY, "Drift in Alignment");
    const int driftWidth = TextWidth(dc, paint.labelFont, "Drift in Alignment");
    // The remark follows its caption at 1.06 times the caption's width, measured in the label
    // font: a caption 200 wide puts it 212 after the caption's start. It takes the same printing
    // shift, so the two stay together.
    PutText(dc, paint.smallFont, c, kLeft, x - drift + static_cast<int>(1.06 * driftWidth),
            At(0.9748, H) - paint.fh(), "(from first to last 5 strokes)");
    PutText(dc, paint.labelFont, c, kLeft, At(0.5544, W) - right, At(0.8814, H),
            "Misalignment to the Dome Station");
    PutText(dc, paint.labelFont, c, kLeft, At(0.5544, W) - right, lowerY,
            "Forward-Return Stroke shift in Alignment");
    PutText(dc, paint.smallFont, c, kRight, At(0.8482, W), At(0.8754, H), "Average");
    PutText(dc, paint.smallFont, c, kRight, At(0.8482, W), At(0.9081, H), "Worst Stroke");
    PutText(dc, paint.smallFont, c, kLeft, x - (paint.printing ? 21 : 0), At(0.9051, H),
            view == 0 ? "(Average misalignment on first 5 forward strokes)"
                      : "(Average misalignment on last 5 forward strokes)");
    if (view == 0)
        PutText(dc, paint.smallFont, c, kLeft, At(0.6328, W), At(0.9051, H), "(First 5 strokes)");
    else
        PutText(dc, paint.smallFont, c, kLeft, At(0.6318, W), At(0.9051, H), "(Last 5 strokes)");
}

}  // namespace

void DrawPrimaryDisplay(Dc& dc, const ViewPaint& paint, const ViewInput& in,
                        const ViewFigures& figures, GraphState& state) {
    // Stands in when the side has no record, so that the reference below is always valid; being
    // static, it is built once.
    static const MeasurementRecord kEmpty{};
    // Any value other than 1 counts as side 0, which keeps the array indexes below within two
    // sides.
    const int side = in.activeSide == 1 ? 1 : 0;
    const MeasurementRecord* shown = in.records[static_cast<std::size_t>(side)];
    const MeasurementRecord& r = shown ? *shown : kEmpty;
    const bool empty = r.IsEmpty();

    Frame f;
    f.layout = PrimaryLayout(paint.W(), paint.H());
    // The frames are drawn even for an empty record, before any strokes are read, so the graphs
    // need a default scale here.
    for (StrokePart p : kColumnOrder)
        f.graphs[p] = MakeColumnGraphs(0, f.layout, p, ProfileScale{});
    DrawFixedLayout(dc, paint, f);
    DrawHeader(dc, paint, in, r, empty);
    if (!empty) {
        DrawFixedTexts(dc, paint, r);
        DrawViewOptionBox(dc, paint, 0);
        DrawAxisCaptions(dc, paint, 0, figures.bodymakerTypeShown);
    }
    DrawOrientationLegend(dc, paint, 0, figures.bodymakerTypeShown);

    const auto s = static_cast<std::size_t>(side);
    // An empty record gets default figures, so the boxes are still drawn but do not show figures
    // held for that side.
    const SummaryFigures shownFigures = empty ? SummaryFigures{} : figures.summary[s];
    if (!empty) {
        DrawGraphs(dc, paint, in, r, f, figures.domeScale[s], side, state);
        DrawSummaryCaptions(dc, paint, in.viewOption);
    }
    const auto places = SummaryPlaces(paint.W(), paint.H(), 0);
    for (int b = 0; b < kSummaryBoxes; ++b)
        DrawSummaryFigure(dc, paint, places[static_cast<std::size_t>(b)],
                          shownFigures.box[static_cast<std::size_t>(b)]);
}

}  // namespace qv
