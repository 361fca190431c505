// The main view on paper: one page "MyPrintJob" with the layout mapped into
// 91 % of the page, the printed fonts and colours and a border, for the
// Primary and the Split Screen Display.

#include "display/print_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "display/print_page.h"
#include "platform/recording_print_document.h"
#include "platform/scripted_ui.h"
#include "support/record_builder.h"

namespace qv {
namespace {

constexpr int W = 1277, H = 843;

// The means decide the alarm colours: {3, 4} is 5 thou and {0.5, 0} is half a thou, so one record
// brings out both alarmed and quiet boxes. They are set after Build so that they stand whatever
// the builder put there for the constant {6, -6} blocks.
MeasurementRecord Misaligned() {
    MeasurementRecord r = test::RecordBuilder().AllBlocks(test::Constant({6, -6})).Build();
    r.BlockMean = {Alignment{3, 4}, Alignment{3, 4}, Alignment{0.5f, 0}, Alignment{0.5f, 0}};
    return r;
}

// Input points at the records held in the same object, so a Printout must stay where it was built:
// a copy would still point into the original.
struct Printout {
    MeasurementRecord r0 = Misaligned(), r1 = Misaligned();
    ViewInput input;
    PrintState print;
    GraphState graphs;

    explicit Printout(bool split) {
        input.records = {&r0, &r1};
        input.nothingLoaded = false;
        input.splitScreen = split;
    }
    // Returns the failure text, empty when the page was printed. The print and graph states stay
    // in the object, so a test can look at them afterwards.
    std::string Print(RecordingPrintDocument& page) {
        return PrintView(page, print, input, DrawAreaOfSize(W, H), Settings{}, graphs);
    }
};

// A filled area of colour c; `round` counts disks too (the strokes' first
// points are small disks in the stroke colours).
bool HasFill(const RecordingDc& dc, Color c, bool round = true) {
    // A FillRect keeps its colour in fill, the outlined shapes in their brush. A hollow brush
    // paints nothing, so its colour does not count.
    return std::any_of(dc.shapes.begin(), dc.shapes.end(), [c, round](const RecordedShape& s) {
        return (s.kind == ShapeKind::FillRect && s.fill == c) ||
               ((s.kind == ShapeKind::Rectangle || (round && s.kind == ShapeKind::Ellipse)) &&
                !s.brush.hollow && s.brush.color == c);
    });
}

TEST(PrintView, OnePageInTheLayoutsShareWithThePrintedFontsColoursAndBorder) {
    // The last paper is small enough for the page's own small font, 0.91 × 842 / 75 = 10. The 600
    // dpi papers fall back to the layout's height, 16.
    const Size papers[] = {{4960, 7016}, {7016, 4960}, {5100, 6600}, {6600, 5100}, {842, 595}};
    for (const bool split : {false, true}) {
        for (const Size paper : papers) {
            SCOPED_TRACE(::testing::Message()
                         << (split ? "split " : "primary ") << paper.cx << "x" << paper.cy);
            // Built anew for each paper, so the flag and page width checked below come from this
            // print alone.
            Printout p(split);
            RecordingPrintDocument page(paper);
            EXPECT_EQ(p.Print(page), "");
            EXPECT_FALSE(p.print.Printing);
            EXPECT_EQ(p.print.PageWidth, paper.cx);
            EXPECT_EQ(page.started, (std::vector<std::string>{"MyPrintJob"}));
            EXPECT_EQ(page.pagesEnded, 1);
            EXPECT_EQ(page.documentsEnded, 1);

            const RecordingDc& dc = page.page;
            // Exactly one mapping may be set: a second would move whatever is drawn after it. This
            // must stop the test, as mappings[0] is read next.
            ASSERT_EQ(dc.mappings.size(), 1u);
            const PageMapping m = ViewPageMapping(paper, W, H);
            EXPECT_EQ(dc.mappings[0], (RecordedMapping{m.windowOrigin, m.windowExtent,
                                                       m.viewportOrigin, m.viewportExtent}));
            // The mapping is taken off again as often as it was set.
            EXPECT_EQ(dc.mappingResets, 1);

            // The small font is replaced, the label font stays the screen's.
            ASSERT_NE(dc.FindText("Bodymaker:"), nullptr);
            EXPECT_EQ(dc.FindText("Bodymaker:")->font, PrintedSmallFont(paper.cx, H));
            ASSERT_NE(dc.FindText("FORWARD STROKE"), nullptr);
            EXPECT_EQ(dc.FindText("FORWARD STROKE")->font,
                      (Font{"Arial", LabelFontHeight(H), 600}));

            // The print colours, and none of the screen's strong fills.
            for (const Color c :
                 {Rgb(200, 255, 255), Rgb(255, 255, 80), Rgb(140, 255, 140), Rgb(255, 120, 120)})
                EXPECT_TRUE(HasFill(dc, c)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
            EXPECT_FALSE(HasFill(dc, Rgb(0, 255, 255)));
            EXPECT_FALSE(HasFill(dc, Rgb(0, 255, 0)));
            // Disks are left out for yellow and red, since the strokes' first points keep these
            // strong colours on paper too.
            EXPECT_FALSE(HasFill(dc, Rgb(255, 255, 0), false));
            EXPECT_FALSE(HasFill(dc, Rgb(255, 0, 0), false));
            // Picks texts such as "5.0 thou": a digit first, and more than the five characters of
            // " thou". The count proves that the loop met at least one; without it a change of
            // format would let the colour check pass unseen.
            int figures = 0;
            for (const RecordedText& t : dc.texts)
                if (t.text.size() > 5 && std::isdigit(static_cast<unsigned char>(t.text[0])) &&
                    t.text.ends_with(" thou")) {
                    ++figures;
                    EXPECT_EQ(t.color, Rgb(0, 0, 0)) << t.text;
                }
            EXPECT_GT(figures, 0);

            // The border round the layout, and a background no larger than it.
            const auto border = std::find_if(dc.shapes.begin(), dc.shapes.end(), [](auto& s) {
                // The border is known by its hollow brush as well as its corners, so a filled
                // background of the same size cannot pass for it.
                return s.kind == ShapeKind::Rectangle && s.brush.hollow &&
                       s.points == std::vector<Point>{{0, 0}, {W - 1, H}};
            });
            EXPECT_NE(border, dc.shapes.end());
            for (const RecordedShape& s : dc.shapes)
                if (s.kind == ShapeKind::FillRect) {
                    // Coordinates are logical, so the limit is the layout's size on every paper;
                    // points[1] is the corner opposite the origin.
                    EXPECT_LE(s.points[1].x, W);
                    EXPECT_LE(s.points[1].y, H);
                }

            // The split display's half is drawn once and copied into both halves.
            std::vector<Point> copies;
            // points[0] is where a copy's top left corner lands: 0 and 1277 / 2 = 638. The primary
            // display must make no copy at all.
            for (const RecordedShape& s : dc.shapes)
                if (s.kind == ShapeKind::Image) copies.push_back(s.points[0]);
            EXPECT_EQ(copies,
                      split ? (std::vector<Point>{{0, 0}, {W / 2, 0}}) : std::vector<Point>{});
        }
    }
}

TEST(PrintView, ADocumentThatCannotStartIsNeitherDrawnNorEnded) {
    Printout p(false);
    RecordingPrintDocument page;
    // A refused start has to come back as the result word for word, with no page or document
    // ended, because none was begun.
    page.startFailure = "The printer could not start the document.";
    EXPECT_EQ(p.Print(page), page.startFailure);
    EXPECT_TRUE(page.page.texts.empty());
    EXPECT_TRUE(page.page.shapes.empty());
    EXPECT_EQ(page.pagesEnded, 0);
    EXPECT_EQ(page.documentsEnded, 0);
    // The flag must be down on the failure path too; left up, the view would still count as
    // printing.
    EXPECT_FALSE(p.print.Printing);
}

TEST(PrintView, TheMenusPrintTellsAFailureAndDoesNothingWhenCancelled) {
    Printout p(false);
    ScriptedUi ui;
    // A null document stands for a cancelled choice: nothing is printed and no message appears.
    PrintViewOn(ui, nullptr, p.print, p.input, DrawAreaOfSize(W, H), Settings{}, p.graphs);
    EXPECT_TRUE(ui.shown.empty());

    RecordingPrintDocument pdf;
    // This failure comes only at the end, after the page has been drawn, and must still reach the
    // user as one message with the text unchanged.
    pdf.endFailure = "Cannot write \"/x/view.pdf\": No such file or directory";
    PrintViewOn(ui, &pdf, p.print, p.input, DrawAreaOfSize(W, H), Settings{}, p.graphs);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].texts, (std::vector<std::string>{pdf.endFailure}));
    EXPECT_FALSE(p.print.Printing);
}

}  // namespace
}  // namespace qv
