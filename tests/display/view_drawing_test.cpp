// The main view's drawing, recorded: what each display shows for the
// records and view state it is given.

#include "display/view_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/screen_geometry.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "display/view_layout.h"
#include "platform/recording_dc.h"
#include "support/record_builder.h"

namespace qv {
namespace {

// Draws the view through OnDraw onto a surface that records shapes and texts instead of painting
// them, then searches the recording. A test builds one or two records, wraps them in a ViewInput,
// draws, and reads both the recording and the GraphState that the draw filled in. The state
// matters as much as the picture: markers, dome scale, worst stroke and bodymaker type are left
// there after the draw. Expected positions are worked out from the same layout functions, or as
// fractions of the 1277 by 843 pixels given here, so those two numbers recur in the tests and must
// change together.
const DrawArea kArea{1280, 924, 1277, 843, 20, 1};

// Pairs one recording with the state its draw leaves behind. Tests that compare two draws use a
// new Drawing for each, so that shapes, texts and markers of the first cannot be counted in the
// second.
struct Drawing {
    RecordingDc dc;
    GraphState state;
};

ViewPaint Paint(bool markers = false) {
    Settings s;
    s.ShowMarkers = markers ? 1 : 0;
    return MakeViewPaint(kArea, s, false);
}

// The result points at the caller's records and does not own them, so they must be named objects
// that live until the draw is over; a temporary passed here would be gone by then. Index 0 carries
// the title "right" and index 1 "left". Tests of the split display set splitScreen themselves.
ViewInput Input(const MeasurementRecord& r0, const MeasurementRecord& r1, int view = 0) {
    ViewInput in;
    in.records = {&r0, &r1};
    in.nothingLoaded = false;
    in.viewOption = view;
    in.fileTitle = {"right", "left"};
    return in;
}

void Draw(Drawing& d, const ViewInput& in, const ViewPaint& paint = Paint()) {
    OnDraw(d.dc, paint, in, d.state);
}

bool Has(const RecordingDc& dc, std::string_view text) {
    return dc.FindText(text) != nullptr;
}

// Polylines drawn inside a column's graphs (strokes and profiles), by colour.
std::vector<Color> ProfileColours(const RecordingDc& dc, const GraphColumn& c,
                                  const GraphRow& row) {
    // A trace is recognised by its ends: it starts exactly on the column's left edge and finishes
    // exactly on its right edge. The height has an upper bound alone, 200 pixels above the row, so
    // passing the upper row collects the lower graph's traces too. Colours come back in drawing
    // order.
    std::vector<Color> colours;
    for (const RecordedShape& s : dc.shapes)
        if (s.kind == ShapeKind::Polyline && s.points.front().x == c.left &&
            s.points.front().y > row.top - 200 && s.points.back().x == c.left + c.width)
            colours.push_back(s.pen.color);
    return colours;
}

MeasurementRecord FullRecord() {
    // Strokes differ by 0.2 in the first component, and the second rises by 0.1 a point, so traces
    // are neither identical nor flat. The marker at 100 comes before the forward graph begins and
    // serves as the one that must not be drawn.
    return test::RecordBuilder()
        .AllBlocks([](int s, int p) {
            return Alignment{0.2f * s, 0.1f * p};
        })
        .Doming(true, test::Constant({1, 1}))
        .Doming(false, test::Constant({2, 2}))
        .DomeStation({2, 1, 2, 1}, 3, 3)
        .Marker(100, "BEFORE WINDOW")
        .Marker(125, "IRONING DIE")
        .Marker(230, "STRIPPER")
        .Build();
}

TEST(ViewDrawing, EmptyViewFillsTheAreaInTheEmptyColour) {
    Drawing d;
    // A marker left over from an earlier draw; the empty view has to clear it, or the state would
    // still list a line that is no longer on the screen.
    d.state.drawnMarkers.push_back(DrawnMarker{});
    OnDraw(d.dc, Paint(), ViewInput{}, d.state);
    ASSERT_EQ(d.dc.shapes.size(), 1u);
    EXPECT_EQ(d.dc.shapes[0].kind, ShapeKind::FillRect);
    EXPECT_EQ(d.dc.shapes[0].fill, Rgb(236, 234, 214));
    EXPECT_EQ(d.dc.shapes[0].points[1], (Point{1277, 843}));
    EXPECT_TRUE(d.dc.texts.empty());
    EXPECT_TRUE(d.state.drawnMarkers.empty());
}

TEST(PrimaryDisplay, AnEmptyRecordShowsTheFrameLabelsAndOrientationOnly) {
    Drawing d;
    const MeasurementRecord empty;
    Draw(d, Input(empty, empty));
    // The whole list is compared, in drawing order, so an extra caption or a changed order fails
    // as well as a lost one.
    const std::vector<std::string> expected = {
        "Bodymaker:", "Date/time:", "View Orientation", "Trimmer", "Side", "Operator", "Side"};
    EXPECT_EQ(d.dc.TextStrings(), expected);
    for (const RecordedShape& s : d.dc.shapes) EXPECT_NE(s.kind, ShapeKind::Polyline);
    // Frame, disks and the five outlined figure boxes.
    int boxes = 0;
    // The outline colour tells the figure boxes from the other rectangles; each match adds 1.
    for (const RecordedShape& s : d.dc.shapes)
        boxes += s.kind == ShapeKind::Rectangle && s.pen.color == Rgb(0, 0, 180);
    EXPECT_EQ(boxes, 5);
}

TEST(PrimaryDisplay, StrokesTakeTheColourCycleInEveryGraph) {
    const MeasurementRecord r = FullRecord();
    const MeasurementRecord empty;
    const ViewLayout l = PrimaryLayout(1277, 843);
    // One colour for each of the five strokes, in stroke order; the letters of "First" in the key
    // take the same five.
    const std::vector<Color> cycle = {Rgb(255, 0, 0), Rgb(200, 0, 255), Rgb(255, 255, 0),
                                      Rgb(0, 0, 0), Rgb(0, 0, 255)};
    Drawing first;
    Draw(first, Input(r, empty, 0));
    std::vector<Color> both = cycle;
    both.insert(both.end(), cycle.begin(), cycle.end());  // upper and lower graph
    EXPECT_EQ(ProfileColours(first.dc, l.columns[kForwardPart], l.upper), both);
    EXPECT_EQ(ProfileColours(first.dc, l.columns[kDomingPart], l.upper), both);
    EXPECT_TRUE(Has(first.dc, "5 strokes"));

    Drawing firstAndLast;
    Draw(firstAndLast, Input(r, empty, 2));
    // Profiles of the first then the last strokes, in both graphs.
    std::vector<Color> got = ProfileColours(firstAndLast.dc, l.columns[kReturnPart], l.upper);
    // Sorting by the blue channel puts red (0) before blue (255), so the check does not depend on
    // which graph or group is drawn first.
    std::sort(got.begin(), got.end(), [](Color a, Color b) { return a.b < b.b; });
    EXPECT_EQ(got,
              (std::vector<Color>{Rgb(255, 0, 0), Rgb(255, 0, 0), Rgb(0, 0, 255), Rgb(0, 0, 255)}));
    EXPECT_TRUE(Has(firstAndLast.dc, "First 5 strokes"));
    EXPECT_TRUE(Has(firstAndLast.dc, "and"));
}

TEST(PrimaryDisplay, TheFirstStrokesKeyColoursTheLettersOfFirst) {
    const MeasurementRecord r = FullRecord();
    const MeasurementRecord empty;
    Drawing d;
    Draw(d, Input(r, empty, 0));
    const struct {
        const char* text;
        // Horizontal place as a fraction of the width. The letters are separate texts, each with
        // its own place, while all of them share the height 0.2686.
        double x;
        Color colour;
    } key[] = {{"F", 0.03233, Rgb(255, 0, 0)},   {"i", 0.04114, Rgb(200, 0, 255)},
               {"r", 0.04506, Rgb(255, 255, 0)}, {"s", 0.05, Rgb(0, 0, 0)},
               {"t", 0.05779, Rgb(0, 0, 255)},   {"5 strokes", 0.06759, Rgb(0, 0, 180)}};
    for (const auto& k : key) {
        const RecordedText* t = d.dc.FindText(k.text);
        // Stops the test before a missing text is dereferenced below.
        ASSERT_NE(t, nullptr) << k.text;
        EXPECT_EQ(t->pos, (Point{At(k.x, 1277), At(0.2686, 843)})) << k.text;
        EXPECT_EQ(t->color, k.colour) << k.text;
        EXPECT_EQ(t->align, kAlignLeft | kAlignTop) << k.text;
    }
}

// Ten strokes are one short of the 11 from which the last view has strokes of its own to show, yet
// the title is still drawn.
TEST(PrimaryDisplay, TenStrokesInTheLastViewDrawNoStrokes) {
    const MeasurementRecord r = test::RecordBuilder().StrokeCount(10).Build();
    const MeasurementRecord empty;
    Drawing d;
    Draw(d, Input(r, empty, 1));
    for (const RecordedShape& s : d.dc.shapes) EXPECT_NE(s.kind, ShapeKind::Polyline);
    EXPECT_TRUE(Has(d.dc, "Last 5 strokes"));
}

TEST(PrimaryDisplay, WithoutDomingTheColumnSaysNoData) {
    const MeasurementRecord r = test::RecordBuilder().NoDoming().Marker(180, "DOME").Build();
    const MeasurementRecord empty;
    Drawing d;
    // Markers are switched on, so the missing line at 180 is due to the missing doming data and
    // not to the setting.
    Draw(d, Input(r, empty), Paint(true));
    EXPECT_TRUE(Has(d.dc, "No data."));
    EXPECT_TRUE(Has(d.dc, "To do this go to Setup/Advanced."));
    // The block is centred by its second line.
    const GraphColumn c = PrimaryLayout(1277, 843).columns[kDomingPart];
    // Half of the space left over by the second line, plus one pixel. The first line starts at the
    // same x, so the lines are aligned with each other and not centred one by one.
    const int x =
        c.left + (c.width - d.dc.TextExtent("This happens when the ram doesn't").cx) / 2 + 1;
    EXPECT_EQ(d.dc.FindText("No data.")->pos.x, x);
    EXPECT_FALSE(Has(d.dc, "In Domer"));
    // No angle labels under the doming column (160 … 200), no marker line in it.
    for (const char* angle : {"170", "180", "190"}) EXPECT_FALSE(Has(d.dc, angle)) << angle;
    EXPECT_TRUE(d.state.drawnMarkers.empty());
}

TEST(PrimaryDisplay, MarkersAreDashedLinesOnlyWhenShown) {
    const MeasurementRecord r = FullRecord();
    const MeasurementRecord empty;
    const auto dashed = [](const RecordingDc& dc) {
        int n = 0;
        for (const RecordedShape& s : dc.shapes)
            n += s.kind == ShapeKind::Line && s.pen.style == PenStyle::Dash;
        return n;
    };
    Drawing hidden;
    Draw(hidden, Input(r, empty), Paint(false));
    EXPECT_EQ(dashed(hidden.dc), 0);
    EXPECT_TRUE(hidden.state.drawnMarkers.empty());

    Drawing shown;
    Draw(shown, Input(r, empty), Paint(true));
    // Two markers times two graphs. The marker at 100 adds nothing.
    EXPECT_EQ(dashed(shown.dc), 4);  // 125 and 230, through both graphs each
    ASSERT_EQ(shown.state.drawnMarkers.size(), 2u);
    const ViewLayout l = PrimaryLayout(1277, 843);
    const DrawnMarker& m = shown.state.drawnMarkers[0];
    // The index is the marker's place in the record, not in this list: the undrawn marker at 100
    // keeps index 0, so the first one drawn is 1.
    EXPECT_EQ(m.index, 1);
    EXPECT_EQ(m.record, 0);
    // The column spans 40°, and 125 lies 15° into it, so the forward graph begins at 110.
    // Multiplying before the integer division keeps the fraction; 15 / 40 alone would be 0.
    EXPECT_EQ(m.x, l.columns[kForwardPart].left + l.columns[kForwardPart].width * 15 / 40);
    // Row 0 is the upper graph and row 1 the lower, so these two checks cover the top of the first
    // and the bottom of the second.
    EXPECT_EQ(m.rowTop[0], l.upper.top);
    EXPECT_EQ(m.rowBottom[1], l.lower.bottom);
    EXPECT_EQ(shown.state.drawnMarkers[1].index, 2);
}

TEST(PrimaryDisplay, HeaderNamesTheRecord) {
    MeasurementRecord r = FullRecord();
    const MeasurementRecord empty;
    Drawing fresh;
    ViewInput in = Input(r, empty);
    in.notSavedYet = true;
    Draw(fresh, in);
    EXPECT_TRUE(Has(fresh.dc, "NOT SAVED YET"));
    EXPECT_TRUE(Has(fresh.dc, "05-Mar-2024, 14:30"));
    EXPECT_TRUE(Has(fresh.dc, "1:35"));
    EXPECT_TRUE(Has(fresh.dc, "298"));  // the start speed in the first strokes' view

    // The input points at r, so the record is replaced after the first draw is finished, and a new
    // input is made, which also drops notSavedYet.
    r = test::RecordBuilder().Location("BM3,  L2,  PLANT").Build();
    in = Input(r, empty, 1);
    in.additionalInfo[0] = "trial";
    Drawing saved;
    Draw(saved, in);
    EXPECT_TRUE(Has(saved.dc, "BM3,  L2,  PLANT"));
    EXPECT_TRUE(Has(saved.dc, "05-Mar-2024, 14:30,  (trial)"));
    EXPECT_TRUE(Has(saved.dc, "300"));
}

TEST(PrimaryDisplay, LongNamesAndCommentsStopShortOfTheNextLabel) {
    // The name ends in a character of two bytes in UTF-8, so that a cut made by bytes could leave
    // half of it behind.
    const MeasurementRecord r = test::RecordBuilder()
                                    .Location(std::string(48, 'W') + "µ")
                                    .Comments(std::string(99, 'M'))
                                    .Build();
    const MeasurementRecord empty;
    Drawing d;
    Draw(d, Input(r, empty));
    const RecordedText* posn = d.dc.FindText("Gauge Posn:");
    ASSERT_NE(posn, nullptr);
    for (const RecordedText& t : d.dc.texts) {
        const int right = t.pos.x + d.dc.TextExtent(t.text).cx;  // left-aligned values
        if (t.text.starts_with("WWW")) {
            // The name must end a full label width before the label's anchor, which keeps the two
            // apart whether the label is aligned left, centred or right.
            EXPECT_LT(right, posn->pos.x - d.dc.TextExtent("Gauge Posn:").cx);
            // The last byte must be a W, so the two-byte character has been dropped whole.
            EXPECT_TRUE(std::string("W").find(t.text.back()) !=
                        std::string::npos);  // no half a character
        }
        if (t.text.starts_with("MMM")) {
            // Comments may run up to 6 pixels from the right edge of the drawing.
            EXPECT_LE(right, 1277 - 6);
        }
    }
}

TEST(PrimaryDisplay, BodymakerTypeThreeLabelsTheAxesFrontToBack) {
    MeasurementRecord r = test::RecordBuilder().Bodymaker(3, 0).Build();
    const MeasurementRecord empty;
    Drawing d;
    Draw(d, Input(r, empty));
    // The draw also records the bodymaker type in the state, beside choosing the captions by it.
    EXPECT_EQ(d.state.BodymakerTypeShown, 3);
    for (const char* t : {"Front to Back", "Left to Right", "+  Back", "Front", "View from Above"})
        EXPECT_TRUE(Has(d.dc, t)) << t;
    EXPECT_FALSE(Has(d.dc, "Vertical"));
}

TEST(PrimaryDisplay, TheOrientationLegendWordsStandAtTheirPlaces) {
    // Offsets from the legend's centre (0.07738 W, 0.4585 H), in the small font.
    const struct {
        int type;
        const char* text;
        double dx, dy;  // fractions of W and H
    } words[] = {
        {0, "View Orientation", 0, -0.0638},
        // "Trimmer" and "Operator" keep clear of the box and the disk wherever
        // the font takes them (OnSmallDisplaysTheWordsStayClearOfTheirNeighbours).
        {3, "View from Above", 0, -0.08012},
        {3, "Left", -0.03624, -0.008903},
        {3, "Right", 0.03918, -0.008903},
        {3, "Front", 0, 0.03561},
    };
    const MeasurementRecord empty;
    for (const auto& w : words) {
        const MeasurementRecord r = test::RecordBuilder().Bodymaker(w.type, 0).Build();
        Drawing d;
        Draw(d, Input(r, empty));
        // The legend comes after the axis captions, which share some words.
        const auto it = std::find_if(d.dc.texts.rbegin(), d.dc.texts.rend(),
                                     [&](const RecordedText& t) { return t.text == w.text; });
        ASSERT_NE(it, d.dc.texts.rend()) << w.text;
        const RecordedText* t = &*it;
        // The size of the offset is converted first and the sign applied after, so equal offsets
        // to the left and right round to the same number of pixels.
        const int x = At(0.07738, 1277) + (w.dx < 0 ? -At(-w.dx, 1277) : At(w.dx, 1277));
        const int y = At(0.4585, 843) + (w.dy < 0 ? -At(-w.dy, 843) : At(w.dy, 843));
        EXPECT_EQ(t->pos, (Point{x, y})) << w.text;
        EXPECT_EQ(t->font.height, SmallFontHeight(843)) << w.text;
        EXPECT_EQ(t->color, Rgb(150, 150, 150)) << w.text;
    }
}

// The horizontal extent of a centred text as the recording surface measures it.
std::pair<int, int> Span(const RecordedText& t) {
    // A character counts as half the font height wide, so half the text is size × height / 4: 8
    // characters at height 12 give 24 to each side. It holds for centred text, whose position is
    // its middle.
    const int half = static_cast<int>(t.text.size()) * t.font.height / 4;
    return {t.pos.x - half, t.pos.x + half};
}

TEST(PrimaryDisplay, OnSmallDisplaysTheWordsStayClearOfTheirNeighbours) {
    const MeasurementRecord r = FullRecord(), empty;
    for (const auto& [w, h] : {std::pair{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Settings settings;
        const ViewPaint paint =
            MakeViewPaint(DrawAreaOf(ComputeScreenGeometry(w, h - 20, 20)), settings, false);
        Drawing d;
        Draw(d, Input(r, empty), paint);
        // The side words lie between the legend's box and its disk.
        const RecordedText* title = d.dc.FindText("View Orientation");
        ASSERT_NE(title, nullptr);
        const int x = title->pos.x;
        // Both pointers lead into the recorded shapes, so nothing more may be drawn while they are
        // in use.
        const RecordedShape* disk = nullptr;
        const RecordedShape* box = nullptr;
        for (const RecordedShape& s : d.dc.shapes) {
            // Points 0 and 1 are the top left and bottom right corners, and y grows downwards: the
            // shape must enclose the title's x and begin below the title.
            const bool around =
                s.points[0].x < x && s.points[1].x > x && s.points[0].y > title->pos.y;
            // The first ellipse found is kept, but for the box the last matching rectangle wins,
            // provided its top is less than 40 pixels below the title.
            if (around && s.kind == ShapeKind::Ellipse && !disk) disk = &s;
            if (around && s.kind == ShapeKind::Rectangle && s.points[0].y < title->pos.y + 40)
                box = &s;
        }
        ASSERT_TRUE(disk && box);
        const auto trimmer = Span(*std::find_if(d.dc.texts.rbegin(), d.dc.texts.rend(),
                                                [](const auto& t) { return t.text == "Trimmer"; }));
        const auto operator_ =
            Span(*std::find_if(d.dc.texts.rbegin(), d.dc.texts.rend(),
                               [](const auto& t) { return t.text == "Operator"; }));
        EXPECT_GT(trimmer.first, box->points[0].x);
        EXPECT_LT(trimmer.second, disk->points[0].x);
        EXPECT_GT(operator_.first, disk->points[1].x);
        EXPECT_LT(operator_.second, box->points[1].x);
        // The note over the doming target keeps off the stroke titles.
        const auto note = Span(*d.dc.FindText(
            "The crosses show the misalignment to the dome station. This is calculated"));
        // The target's note stands between the two stroke titles, so it is checked on both sides;
        // touching counts as a failure.
        EXPECT_LT(Span(*d.dc.FindText("FORWARD STROKE")).second, note.first);
        EXPECT_LT(note.second, Span(*d.dc.FindText("RETURN STROKE")).first);
    }
}

TEST(PrimaryDisplay, KeepsTheDomeScaleAndWorstStrokeOfTheRecordDrawn) {
    MeasurementRecord r = FullRecord();
    // The jump is (2, 0) − (1, 0), length 1, and the misalignment (2, 1) has length √5, so the
    // scale is √5 / 1. The last strokes' jump of 3 then gives 3√5, about 6.71, although view 0
    // shows the first strokes.
    r.BeforeDomerMean = {2, 0, 2, 0};
    r.InDomerMean = {1, 0, 1, 0};  // jump of 1 for a misalignment of √5
    r.BeforeDomerReadings[1][2] = {0, 3};
    const MeasurementRecord empty;
    Drawing d;
    // Filled with 7 to prove that both entries are written: record 1 is empty and must come out as
    // 0, not keep an old figure.
    d.state.WorstStrokeDome = {7, 7};
    Draw(d, Input(r, empty));
    EXPECT_FLOAT_EQ(d.state.DomeScale[0], std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(d.state.WorstStrokeDome[0], 3 * std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(d.state.WorstStrokeDome[1], 0.0f);
}

TEST(PrimaryDisplay, ADamagedRecordDrawsWithoutOverflow) {
    MeasurementRecord r = FullRecord();
    // Each damaged field goes a different way: a huge value, a NaN, a window that ends before it
    // starts, an endless window, and a marker count far above the three markers set.
    r.FirstBlockA[0][0] = {1.0e30f, -1.0e30f};
    r.FirstDoming[1][4] = {std::nanf(""), 3};
    r.DomingWindowStart = 250;
    r.DomingWindowEnd = 120;  // backwards
    r.ReturnWindowEnd = 1.0e30f;
    r.MarkerCount = 40;
    const MeasurementRecord empty;
    for (int view = 0; view < 3; ++view) {
        Drawing d;
        Draw(d, Input(r, empty, view), Paint(true));
        for (const RecordedShape& s : d.dc.shapes)
            for (const Point& p : s.points) EXPECT_LE(std::abs(p.x) + std::abs(p.y), 4'000'000);
        // A loop over the damaged window or marker count would put out texts without a sensible
        // end; the bound catches that.
        EXPECT_LT(d.dc.texts.size(), 400u);
    }
}

TEST(SplitDisplay, BothHalvesShareOneScale) {
    const MeasurementRecord calm = FullRecord();
    MeasurementRecord wild = FullRecord();
    // The large reading goes into record 1 alone, in the first strokes that view 0 shows. The calm
    // half has to take over the ring of 40 as well, so that the two can be compared by eye.
    wild.FirstBlockA[0][3] = {25, 0};
    Drawing d;
    ViewInput in = Input(calm, wild, 0);
    in.splitScreen = true;
    Draw(d, in);
    int forties = 0;
    for (const RecordedText& t : d.dc.texts) forties += t.text == "40";
    EXPECT_EQ(forties, 2);  // the outer ring label of each half
    EXPECT_TRUE(Has(d.dc, "right"));
    EXPECT_TRUE(Has(d.dc, "left"));
    EXPECT_TRUE(Has(d.dc, "FORWARD STROKE"));
}

TEST(SplitDisplay, TheRecordShownForTheBodymakerTypeIsRecordZeroElseOne) {
    const MeasurementRecord type3 = test::RecordBuilder().Bodymaker(3, 0).Build();
    const MeasurementRecord type1 = test::RecordBuilder().Bodymaker(1, 0).Build();
    const MeasurementRecord empty;
    const auto shown = [](const MeasurementRecord& r0, const MeasurementRecord& r1) {
        Drawing d;
        ViewInput in = Input(r0, r1);
        in.splitScreen = true;
        Draw(d, in);
        return d.state.BodymakerTypeShown;
    };
    // Record 0 decides even when record 1 has another type; an empty record 0 passes the choice
    // on, and two empty ones give 0.
    EXPECT_EQ(shown(type1, type3), 1);
    EXPECT_EQ(shown(empty, type3), 3);
    EXPECT_EQ(shown(empty, empty), 0);
}

TEST(SplitDisplay, DomingWithoutMeasurementsLeavesOutRingsAndAxes) {
    const MeasurementRecord r = test::RecordBuilder().NoDoming().Build();
    Drawing d;
    ViewInput in = Input(r, r);
    in.splitScreen = true;
    in.splitPart = kDomingPart;
    Draw(d, in);
    EXPECT_TRUE(Has(d.dc, "DOMING"));
    // Ring and axis labels go when there is nothing to measure against them, while the part's
    // titles and the notice stay.
    EXPECT_FALSE(Has(d.dc, "20 thou"));
    EXPECT_FALSE(Has(d.dc, "thou"));
    EXPECT_TRUE(Has(d.dc, "No data."));
    EXPECT_TRUE(Has(d.dc, "Misalignment to the Dome Station"));
}

TEST(SplitDisplay, DomingGraphsTakeTheLateWindowsMinimumFromEitherRecord) {
    // Flat doming data: the range is the minimum, 20.4 thou when either
    // forward window starts at 100 or later, even that of a record without doming.
    const MeasurementRecord early = test::RecordBuilder().ForwardWindow(90, 150).Build();
    const MeasurementRecord late = test::RecordBuilder().NoDoming().Build();
    Drawing d;
    // The record without doming comes first, so the minimum is chosen from its forward window
    // although it has no doming curve to draw.
    ViewInput in = Input(late, early);
    in.splitScreen = true;
    in.splitPart = kDomingPart;
    Draw(d, in);
    const RecordedText* zero = d.dc.FindText("0 ");
    const RecordedText* five = d.dc.FindText("5 ");
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(five, nullptr);
    const int h = PrimaryLayout(1277, 843).upper.bottom - PrimaryLayout(1277, 843).upper.top;
    // Labels are placed from the bottom up, so the lower "0 " has the larger y. With a range of
    // 20.4 the step to 5 takes 5 / 20.4 of the graph's height, about a quarter.
    EXPECT_EQ(zero->pos.y - five->pos.y, static_cast<int>(h * 5 / 20.4f));
}

TEST(SplitDisplay, ComputesTheDomeFiguresOfBothRecords) {
    MeasurementRecord r0 = FullRecord(), r1 = FullRecord();
    for (MeasurementRecord* r : {&r0, &r1}) {
        r->BeforeDomerMean = {2, 0, 2, 0};
        r->InDomerMean = {1, 0, 1, 0};
    }
    // Both records have a scale of √5, and the jump of 2 is given to record 1 alone. Its result
    // 2√5 must land at index 1 and leave index 0 at zero, though the part on display is the return
    // stroke.
    r1.BeforeDomerReadings[1][0] = {2, 0};
    Drawing d;
    ViewInput in = Input(r0, r1);
    in.splitScreen = true;
    in.splitPart = kReturnPart;
    Draw(d, in);
    EXPECT_FLOAT_EQ(d.state.DomeScale[1], std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(d.state.WorstStrokeDome[1], 2 * std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(d.state.WorstStrokeDome[0], 0.0f);
    EXPECT_TRUE(Has(d.dc, "Forward-Return Stroke shift in Alignment"));
    EXPECT_FALSE(Has(d.dc, "Misalignment to the Tool-Pack"));
}

}  // namespace
}  // namespace qv
