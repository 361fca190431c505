/*
 * Draws two records side by side, each in its own half, for one chosen stroke part.
 * DrawSplitDisplay first sorts the records into halves, stamps the same fixed template into both
 * and adds legends and headers. It then passes over the records twice: once to find a round-plot
 * scale and a profile scale that both share, and once to draw graphs and summaries with them. The
 * first pass must be finished before the second starts, since either record can widen the scales.
 */
#include "display/split_display.h"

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

void Line(Dc& dc, Point a, Point b) {
    dc.MoveTo(a);
    dc.LineTo(b);
}

struct Lines {
    int y1, y2, y3;
};
// The template's captions and DrawHalfHeader's values both take their heights from here, so that a
// value stays on the line of its caption.
Lines HeaderLines(int H) {
    return {At(0.005935, H), At(0.03561, H), At(0.06529, H)};
}

// The fixed half, drawn at x0.
void DrawHalfTemplate(Dc& dc, const ViewPaint& paint, const ViewLayout& l, int x0,
                      int bodymakerType) {
    const GraphPalette& c = paint.palette;
    const int W = paint.W(), H = paint.H(), half = W / 2;
    dc.FillRect(Rect{x0, 0, x0 + half, H - 9}, c.background);
    dc.FillRect(Rect{x0, l.stripTop, x0 + half, H}, c.strip);
    dc.SetPen(Pen{PenStyle::Solid, 1, c.frame});
    for (int y : {At(0.08903, H), l.stripTop, l.stripLine})
        Line(dc, Point{x0, y}, Point{x0 + half, y});
    const RoundPlot& plot = l.plots[kForwardPart];
    // The plot and frames are placed by the forward part whatever part is shown, while
    // DrawHalfGraphs uses the places of the chosen part. The two meet only if SplitHalfLayout puts
    // the parts at the same place.
    DrawDisk(dc, c, x0 + plot.cx, plot.cy, plot.radius, false, paint.highlightUnit);
    const ColumnGraphs graphs = MakeColumnGraphs(x0, l, kForwardPart, ProfileScale{});
    DrawGraphFrames(dc, paint, x0, &graphs, 1);
    DrawRunningConditionBox(dc, paint, x0, true);
    const Lines y = HeaderLines(H);
    const int x = x0 + At(0.005877, W);
    const Color grey = c.secondary;
    PutText(dc, paint.smallFont, grey, kLeft, x, y.y1, "Bodymaker:");
    PutText(dc, paint.smallFont, grey, kLeft, x, y.y2, "Date/time:");
    PutText(dc, paint.smallFont, grey, kLeft, x, y.y3, "Comments:");
    PutText(dc, paint.smallFont, grey, kRight, x0 + At(0.4114, W), y.y1, "Gauge Posn:");
    PutText(dc, paint.smallFont, grey, kRight, x0 + At(0.4124, W), y.y2, "Speed (cpm):");
    DrawViewOptionBox(dc, paint, x0);
    DrawAxisCaptions(dc, paint, x0, bodymakerType);
    DrawOrientationLegend(dc, paint, x0, bodymakerType);
}

void DrawHalfHeader(Dc& dc, const ViewPaint& paint, const ViewInput& in, const MeasurementRecord& r,
                    int side, int x0) {
    const int W = paint.W(), H = paint.H();
    const Lines y = HeaderLines(H);
    const Font& f = paint.smallFont;
    const Color blue = paint.palette.value;
    const auto s = static_cast<std::size_t>(side);
    // Values start behind their caption by its measured width, so the text and font given here
    // must be those DrawHalfTemplate used, or value and caption drift apart.
    const auto after = [&](const char* label) {
        return x0 + At(0.005877, W) + TextWidth(dc, f, label) + At(0.003918, W);
    };
    const int nameX = after("Bodymaker:");
    // The caption to the right is right-aligned, so its left edge is its anchor less its width.
    // With the anchor at 411, a width of 60 and nameX at 80, the name gets 411 − 60 − 4 − 80 = 267
    // pixels.
    const int nameRoom = x0 + At(0.4114, W) - TextWidth(dc, f, "Gauge Posn:") - 4 - nameX;
    PutText(dc, f, blue, kLeft, nameX, y.y1,
            Fitted(dc, f, NameText(r, side == 0 && in.notSavedYet, in.fileTitle[s]), nameRoom));
    PutTextOn(dc, f, blue, paint.palette.positionName, kLeft, x0 + At(0.4163, W), y.y1,
              FieldText(r.GaugePositionName));
    const int dateX = after("Date/time:");
    const int dateRoom = x0 + At(0.4124, W) - TextWidth(dc, f, "Speed (cpm):") - 4 - dateX;
    PutText(dc, f, blue, kLeft, dateX, y.y2,
            Fitted(dc, f, DateTimeText(r, in.additionalInfo[s], r.LocationLength != 0), dateRoom));
    char speed[16];
    std::snprintf(speed, sizeof speed, "%d", in.viewOption == 0 ? r.StartSpeedCpm : r.SpeedCpm);
    PutText(dc, f, blue, kLeft, x0 + At(0.4173, W), y.y2, speed);
    const int commentsX = after("Comments:");
    PutText(dc, f, blue, kLeft, commentsX, y.y3,
            Fitted(dc, f, FieldText(r.Comments), x0 + W / 2 - 6 - commentsX));
    DrawRunningCondition(dc, paint, x0, r.MakingCans != 0);
    const int titleX = x0 + At(0.3213, W);
    const Color title = paint.palette.frame;
    if (in.splitPart == kDomingPart) {
        PutText(dc, paint.labelFont, title, kCentre, titleX, At(0.09199, H), "DOMING");
        PutText(dc, f, paint.palette.secondary, kCentre, titleX, At(0.1143, H),
                "The crosses show the misalignment to the dome station");
    } else {
        PutText(dc, paint.labelFont, title, kCentre, titleX, At(0.1039, H),
                in.splitPart == kForwardPart ? "FORWARD STROKE" : "RETURN STROKE");
    }
}

// side is the record's index and also picks its figures, titles and dome scale; x0 is where the
// half begins. The two run opposite ways: side 0 lies on the right.
struct Half {
    const MeasurementRecord* record = nullptr;  // nullptr: empty
    int side = 0;
    int x0 = 0;
};

// Paints from back to front: alarm areas, scale rings, axes, strokes and then crosses, as later
// drawing covers earlier. rings is false when doming is shown and neither record has doming data.
void DrawHalfGraphs(Dc& dc, const ViewPaint& paint, const ViewInput& in, const Half& h,
                    const ViewLayout& l, const ProfileScale& scale, GraphState& state, bool rings) {
    const auto part = static_cast<StrokePart>(in.splitPart);
    // l is shared by both halves and its places count from the half's left edge, so a copy is
    // shifted.
    RoundPlot plot = l.plots[part];
    plot.cx += h.x0;
    const ColumnGraphs graphs = MakeColumnGraphs(h.x0, l, part, scale);
    const MeasurementRecord* r = h.record;
    const bool doming = part == kDomingPart;
    const bool measured = r && r->DomingMeasured != 0;
    // The stroke alarm areas come from paint alone, so an empty half shows them too; the doming
    // areas need a record with doming data.
    if (!doming)
        DrawAlarmDisk(dc, paint, plot,
                      part == kForwardPart ? paint.alarmForwardStroke : paint.alarmReturnStroke);
    else if (measured)
        DrawAlarmDisk(dc, paint, plot, paint.alarmDomeStation);
    if (!doming)
        DrawAlarmBands(dc, paint, graphs,
                       part == kForwardPart ? paint.alarmForwardStroke : paint.alarmReturnStroke);
    else if (measured)
        DrawDomerBands(dc, paint, graphs, *r);
    else if (r)
        DrawNoDomingData(dc, paint, graphs);
    if (rings) DrawScaleRings(dc, paint, plot);
    // A half without data ends here. If just the other half has doming data, this one still has
    // the rings, but no axes or strokes.
    if (!r || (doming && !measured)) return;
    if (rings) {
        DrawValueAxes(dc, paint, graphs, 6);
        const CrankWindow w = PartWindow(*r, part);
        DrawCrankAxis(dc, paint, graphs, w.start, w.end, true, *r, h.side, state);
        DrawCrankCaption(dc, paint, h.x0);
    }
    const auto sets = PartStrokes(*r, part, in.viewOption);
    // Doming strokes go into the graphs alone; the round plot takes the crosses instead.
    DrawPartStrokes(dc, sets, doming ? nullptr : &plot, graphs);
    if (doming && CrossesShown(*r, in.viewOption, graphs))
        DrawCrosses(dc, DomeCrosses(*r, in.viewOption), plot,
                    state.DomeScale[static_cast<std::size_t>(h.side)]);
}

// The captions and boxes of the summary of one half for the stroke part shown.
void DrawHalfSummary(Dc& dc, const ViewPaint& paint, const ViewInput& in, const Half& h,
                     const SummaryFigures& f) {
    const int W = paint.W(), H = paint.H(), x0 = h.x0;
    const Color c = paint.palette.value;
    const bool view0 = in.viewOption == 0;
    const int upperY = At(0.8814, H), lowerY = At(0.9748, H) - paint.fl();
    const int leftX = x0 + At(0.05583, W), rightX = x0 + At(0.0544, W) + 1;
    // The boxes chosen here must agree with the captions: the return part's last box is the shift,
    // the others' is the drift, and the caption at the bottom is chosen by the same test further
    // down.
    std::vector<SummaryBox> boxes;
    if (in.splitPart == kForwardPart) {
        PutText(dc, paint.labelFont, c, kLeft, leftX, upperY, "Misalignment to the Tool-Pack");
        PutText(dc, paint.smallFont, c, kLeft, leftX, At(0.9051, H),
                view0 ? "(Average misalignment on first 5 forward strokes)"
                      : "(Average misalignment on last 5 forward strokes)");
        boxes = {kToolpackBox, kDriftBox};
    } else {
        PutText(dc, paint.labelFont, c, kLeft, rightX, upperY, "Misalignment to the Dome Station");
        PutText(dc, paint.smallFont, c, kRight, x0 + At(0.3482, W), At(0.8754, H), "Average");
        PutText(dc, paint.smallFont, c, kRight, x0 + At(0.3482, W), At(0.9081, H), "Worst Stroke");
        PutText(dc, paint.smallFont, c, kLeft, x0 + At(view0 ? 0.1328 : 0.1318, W), At(0.9051, H),
                view0 ? "(First 5 strokes)" : "(Last 5 strokes)");
        boxes = {kDomeAverageBox, kWorstStrokeBox,
                 in.splitPart == kReturnPart ? kShiftBox : kDriftBox};
    }
    if (in.splitPart == kReturnPart) {
        PutText(dc, paint.labelFont, c, kLeft, rightX, lowerY,
                "Forward-Return Stroke shift in Alignment");
    } else {
        PutText(dc, paint.labelFont, c, kLeft, leftX, lowerY, "Drift in Alignment");
        PutText(
            dc, paint.smallFont, c, kLeft,
            leftX + static_cast<int>(1.06 * TextWidth(dc, paint.labelFont, "Drift in Alignment")),
            At(0.9748, H) - paint.fh(), "(from first to last 5 strokes)");
    }
    std::array<FigurePlace, 5> places = SummaryPlaces(W, H, W / 2);
    for (SummaryBox b : boxes) {
        // The places count from the left edge of a half, so each x below is moved by x0; one left
        // out would land in the left half for record 0.
        FigurePlace p = places[b];
        p.box.left += x0;
        p.box.right += x0;
        p.textX += x0;
        p.arrowX += x0;
        p.cansX += x0;
        DrawSummaryFigure(dc, paint, p, h.record ? f.box[b] : SummaryFigure{});
    }
}

}  // namespace

void DrawSplitDisplay(Dc& dc, const ViewPaint& paint, const ViewInput& in,
                      const ViewFigures& viewFigures, GraphState& state) {
    const int W = paint.W(), H = paint.H();
    std::array<Half, 2> halves{};  // left (record 1), right (record 0)
    for (int side = 0; side < 2; ++side) {
        const MeasurementRecord* r = in.records[static_cast<std::size_t>(side)];
        // A null record and an empty one both become a null pointer here, so the code below has
        // one test for an empty half.
        halves[static_cast<std::size_t>(1 - side)] =
            Half{r && !r->IsEmpty() ? r : nullptr, side, side == 0 ? W / 2 : 0};
    }
    const MeasurementRecord* r0 = halves[1].record;
    const MeasurementRecord* r1 = halves[0].record;

    ViewLayout l = SplitHalfLayout(W, H);
    dc.FillRect(BackgroundRect(paint.area), paint.palette.background);
    // The fixed half is drawn once and copied into both halves; on a printed
    // page the image keeps the printer's resolution.
    auto image = dc.CreateImage(Size{W / 2, H});
    DrawHalfTemplate(image->Surface(), paint, l, 0, viewFigures.bodymakerTypeShown);
    for (const Half& h : halves) dc.DrawImage(Point{h.x0, 0}, *image);
    dc.SetPen(Pen{PenStyle::Solid, 2, paint.palette.frame});
    Line(dc, Point{W / 2 - 1, 0}, Point{W / 2 - 1, H});
    dc.SetPen(Pen{PenStyle::Solid, 1, paint.palette.frame});
    Line(dc, Point{W - 2, 0}, Point{W - 2, H});
    if (paint.printing) {
        dc.SetBrush(Brush{true});
        dc.Rectangle(Rect{0, 0, W - 1, H});
    }

    for (const Half& h : halves) DrawViewOptionLegend(dc, paint, h.x0, in.viewOption);

    // Indexed by side, not by place on the screen. A half without a record keeps a blank entry
    // whatever viewFigures holds for it.
    std::array<SummaryFigures, 2> figures{};
    for (const Half& h : halves) {
        if (!h.record) continue;
        figures[static_cast<std::size_t>(h.side)] =
            viewFigures.summary[static_cast<std::size_t>(h.side)];
        DrawHalfHeader(dc, paint, in, *h.record, h.side, h.x0);
    }
    if (!r0 && !r1) {
        for (const Half& h : halves)
            DrawHalfSummary(dc, paint, in, h, figures[static_cast<std::size_t>(h.side)]);
        return;
    }

    // Common scales over both records.
    const auto part = static_cast<StrokePart>(in.splitPart);
    const bool doming = part == kDomingPart;
    // The scale found for one half is the starting value for the next, so one record that needs
    // more room widens both plots. Doming starts at 20.
    int scale = doming ? 20 : 10;
    ProfileExtent extent;
    float minimum = kProfileMinimumRange;
    bool anyDoming = false;
    for (const Half& h : halves) {
        if (!h.record) continue;
        const MeasurementRecord& r = *h.record;
        if (doming) {
            // This comes before the test for doming data, so a record without any still counts: a
            // window start of 100 raises the minimum range to 20.4 for both halves.
            minimum = std::max(minimum, DomingMinimumRange(r.ForwardWindowStart));
            if (r.DomingMeasured == 0) continue;
            anyDoming = true;
            AddStrokes(extent, PartStrokes(r, part, in.viewOption));
            // The final profile scale is not known yet, so these graphs carry the default one.
            // CrossesShown must answer the same here as in DrawHalfGraphs, or crosses would be
            // drawn that were not fitted.
            const ColumnGraphs graphs = MakeColumnGraphs(h.x0, l, part, ProfileScale{});
            if (CrossesShown(r, in.viewOption, graphs))
                scale = FitCrosses(DomeCrosses(r, in.viewOption),
                                   state.DomeScale[static_cast<std::size_t>(h.side)], scale);
        } else {
            const auto sets = PartStrokes(r, part, in.viewOption);
            scale = FitStrokes(sets, scale);
            AddStrokes(extent, sets);
        }
    }
    // The band keeps the alarm edges inside the graph when the strokes are small: a limit of 5
    // gives ±5.3, a span of 10.6 and a range of 11.13, so the minimum of 12.2 holds.
    if (!doming)
        extent.AddBand(part == kForwardPart ? paint.alarmForwardStroke : paint.alarmReturnStroke);
    l.plots[part].scale = scale;
    const ProfileScale profile = extent.Scale(minimum);
    for (const Half& h : halves) {
        DrawHalfGraphs(dc, paint, in, h, l, profile, state, !doming || anyDoming);
        DrawHalfSummary(dc, paint, in, h, figures[static_cast<std::size_t>(h.side)]);
    }
}

}  // namespace qv
