// "Print" and "Export PDF..." of the expert-system report and of the
// re-alignment screen: the page, its mapping, fonts, colours and titles.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "analysis/report_fixture.h"
#include "analysis/report_pages.h"
#include "app/app_state.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv::test {
namespace {

// A program whose printers, dialogs and clock are test doubles. `state` is built from `root`,
// `clock` and `ui`, and members are initialised in the order they are declared, so it has to stay
// last.
struct Program {
    TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state{root.MakePaths(), clock, ui};

    // Both file titles are set here although only record 0 holds a run, so `Split` has only the
    // second record and the display flag to add.
    Program() {
        state.document.records[0] = SoundRun();
        state.document.state.FileTitle = {"bm7 redraw", "bm7 die"};
        state.document.state.NothingLoaded = false;
    }
    // A sound pair of the two gauge positions in the Split Screen Display.
    void Split() {
        MeasurementRecord& r1 = state.document.records[1];
        // Overwrites the whole record, so the changes that make it the other gauge position have
        // to follow this line.
        r1 = SoundRun();
        r1.GaugePositionIndex = 1;
        SetText(r1.GaugePositionName, "FINAL DIE");
        r1.ForwardWindowStart = 130;
        r1.ForwardWindowEnd = 170;
        state.document.state.SplitScreen = 1;
    }
    // The page of the printer only. A PDF export is recorded in `ui.pdfFile`, so `Body` doesn't
    // see it.
    const RecordingDc& Page() const { return ui.printer.page; }
    std::vector<std::string> Body() const {
        std::vector<std::string> out;
        for (const RecordedText& t : Page().texts)
            if (IsBody(t)) out.push_back(t.text);
        return out;
    }
};

// Puts the four parts of a page mapping into the type the recording surface keeps, so that a test
// can compare the two directly.
RecordedMapping Recorded(const PageMapping& m) {
    return {m.windowOrigin, m.windowExtent, m.viewportOrigin, m.viewportExtent};
}

TEST(ReportPrint, TheReportPageHasItsTitleHeaderAndBodyInThePrintedFonts) {
    // The first two papers are the same sheet upright and turned, and the last has far fewer
    // pixels. The expected positions below don't change from paper to paper, because the page is
    // drawn in logical units and the mapping does the scaling. The fonts do change, as they are
    // chosen from the paper's height: 7016 for the first sheet, 4960 for the turned one.
    for (const Size paper :
         {Size{4960, 7016}, Size{7016, 4960}, Size{5100, 6600}, Size{595, 842}}) {
        SCOPED_TRACE(::testing::Message() << paper.cx << "x" << paper.cy);
        Program p;
        // Has to come before `Print`, since the page is recorded inside this object.
        p.ui.printer = RecordingPrintDocument(paper);
        ExpertSystemScreen(p.state).Print();
        EXPECT_EQ(p.ui.CountShown(ScriptedUi::kPrintCaption), 1);
        EXPECT_EQ(p.ui.printer.started, (std::vector<std::string>{"MyPrintJob"}));
        EXPECT_EQ(p.ui.printer.pagesEnded, 1);
        // The flag lives in the shared state and outlasts the print, so it must be down again once
        // the page is done.
        EXPECT_FALSE(p.state.print.Printing);
        const RecordingDc& dc = p.Page();
        // Stops the test unless exactly one mapping was set, so that index 0 exists below and no
        // second mapping can have moved later drawing.
        ASSERT_EQ(dc.mappings.size(), 1u);
        EXPECT_EQ(dc.mappings[0], Recorded(ReportPageMapping(paper)));

        const RecordedText* title = dc.FindText("QUORVANE - Expert System Report");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->pos, (Point{55, 0}));
        EXPECT_EQ(title->font, ReportTitleFont(paper.cy));
        EXPECT_EQ(title->color, Rgb(50, 50, 50));
        // The header 30 lower than on the screen, in the printed header font.
        const RecordedText* label = dc.FindText("Bodymaker:");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos, (Point{15, 50}));
        EXPECT_EQ(label->font, ReportHeaderFont(paper.cy));
        EXPECT_EQ(dc.FindText("bm7 redraw")->color, Rgb(50, 50, 50));
        const RecordedText* caution = dc.FindText(
            "CAUTION:  This report has been compiled using the data from only one gauge position.");
        ASSERT_NE(caution, nullptr);
        EXPECT_EQ(caution->font, ReportBodyFont(paper.cy));
        EXPECT_EQ(p.Body().back(), "Dome station alignment is GOOD.");
        // The mode tells which report was drawn: 0 for one gauge position, 1 for the pair and -1
        // when the pair is refused, as the next test shows.
        EXPECT_EQ(p.state.analysis.outcome.Mode, 0);
    }
}

TEST(ReportPrint, TheSplitScreenPrintsTheTwoPositionReportOrOnlyTheValidityMessage) {
    Program p;
    p.Split();
    ExpertSystemScreen(p.state).Print();
    // Compares the whole body, so it also proves that the caution about a single gauge position is
    // gone once both are present.
    EXPECT_EQ(p.Body(), (Lines{"Toolpack alignment is GOOD.", "Dome station alignment is GOOD."}));
    EXPECT_NE(p.Page().FindText("bm7 die"), nullptr);  // the left column: record 1
    EXPECT_EQ(p.state.analysis.outcome.Mode, 1);

    Program invalid;
    invalid.Split();
    // `Split` has already set `GaugePositionIndex` to 1 and that stays, so the name alone makes
    // the pair invalid.
    SetText(invalid.state.document.records[1].GaugePositionName, "redraw");
    ExpertSystemScreen(invalid.state).Print();
    EXPECT_EQ(invalid.Body(),
              (Lines{"For the Expert System to work when called from the Split Screen Display, "
                     "the two data",
                     "files must be from different gauge positions on the same bodymaker."}));
    // The header is still printed when the pair is refused; only the body gives way to the
    // message.
    EXPECT_NE(invalid.Page().FindText("Run Duration (min:sec):"), nullptr);
    EXPECT_EQ(invalid.state.analysis.outcome.Mode, -1);
}

TEST(ReportPrint, CancellingPrintsNothingAndAFailureIsTold) {
    Program p;
    // One queued reply answers one dialog. The second `Print` below finds the queue empty and goes
    // ahead, which is how it reaches the start failure.
    p.ui.replies.push_back(kIdCancel);
    ExpertSystemScreen(p.state).Print();
    EXPECT_TRUE(p.ui.printer.started.empty());
    EXPECT_TRUE(p.Page().texts.empty());

    p.ui.printer.startFailure = "The printer could not start the document.";
    ExpertSystemScreen(p.state).Print();
    // A failed start has to end the print before any drawing, so the page stays empty and no page
    // is ended.
    EXPECT_TRUE(p.Page().texts.empty());
    EXPECT_EQ(p.ui.printer.pagesEnded, 0);
    ASSERT_NE(p.ui.Last(0), nullptr);
    EXPECT_EQ(p.ui.Last(0)->texts, (std::vector<std::string>{p.ui.printer.startFailure}));
}

TEST(ReportPrint, ExportPdfWritesTheSamePageToTheFileChosen) {
    Program p;
    p.state.document.state.SideFolder[0] = "/plant/data";
    ExpertSystemScreen(p.state).ExportPdf();
    // The suggested name is the file title of side 0 followed by " report.pdf", and the folder is
    // the one stored for that same side.
    EXPECT_EQ(p.ui.pdfName, "bm7 redraw report.pdf");
    EXPECT_EQ(p.ui.pdfFolder, "/plant/data");
    EXPECT_EQ(p.ui.pdfFile.started, (std::vector<std::string>{"MyPrintJob"}));
    ExpertSystemScreen(p.state).Print();
    // Printer and PDF file record separate pages, so both can be filled from one `Program` and
    // their texts compared.
    EXPECT_EQ(p.ui.pdfFile.page.TextStrings(), p.ui.printer.page.TextStrings());

    Program cancelled;
    cancelled.ui.replies.push_back(kIdCancel);
    ExpertSystemScreen(cancelled.state).ExportPdf();
    EXPECT_TRUE(cancelled.ui.pdfFile.started.empty());
}

// The re-alignment screen's picture as the dialog hands it over.
struct Picture {
    RecordingDc screen;
    // Created from `screen`, which therefore has to be declared first.
    std::unique_ptr<OffscreenImage> image = screen.CreateImage(kAdjustmentsPicture);
    // A marker at a known point, found again on the printed page to show where the picture was
    // placed.
    Picture() { image->Surface().TextOut({10, 10}, "picture of the screen"); }
};

TEST(AdjustmentsPrint, ThePictureLandsUnderTheTitleInTheUnderlinedTitleFont) {
    struct Row {
        const char* name;
        std::function<void(Program&)> setUp;
        std::vector<PageTitle> titles;
    };
    // The title is the record's location if it has one, otherwise the file title, and the location
    // is centred on x 200 instead of 300. A split display adds the second file's title 30 lower.
    // The X and Y screen changes nothing here.
    const Row rows[] = {
        {"single position", [](Program&) {}, {{{300, 0}, "bm7 redraw"}}},
        {"location",
         [](Program& p) {
             // Replaces the sound run completely, so this row works on the builder's defaults plus
             // the location and the stroke count.
             p.state.document.records[0] = RecordBuilder().Location("Plant 2 BM7").Build();
             p.state.document.records[0].StrokeCount = 20;
         },
         {{{200, 0}, "Plant 2 BM7"}}},
        {"two positions",
         [](Program& p) { p.Split(); },
         {{{300, 0}, "bm7 redraw"}, {{300, 30}, "bm7 die"}}},
        {"X and Y screen",
         [](Program& p) { p.state.analysis.XYMode = true; },
         {{{300, 0}, "bm7 redraw"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Program p;
        row.setUp(p);
        RecordingDc report;
        // The recording itself is not looked at again; what counts is whatever painting the report
        // leaves in `p.state` before the re-alignment page is printed.
        ExpertSystemScreen(p.state).Paint(report, ReportPaint{});
        Picture picture;
        AdjustmentsScreen(p.state).Print(*picture.image);

        EXPECT_EQ(p.ui.printer.started, (std::vector<std::string>{"MyPrintJob"}));
        EXPECT_EQ(p.ui.printer.pagesEnded, 1);
        EXPECT_FALSE(p.state.print.Printing);
        const RecordingDc& dc = p.Page();
        ASSERT_EQ(dc.mappings.size(), 1u);
        EXPECT_EQ(dc.mappings[0], Recorded(AdjustmentsPageMapping(kA4Portrait600)));
        // The titles come first and the marker inside the picture last, which is why the loop can
        // index from 0 and the final check can use `back()`.
        ASSERT_EQ(dc.texts.size(), row.titles.size() + 1);
        for (std::size_t i = 0; i < row.titles.size(); ++i) {
            EXPECT_EQ(dc.texts[i].pos, row.titles[i].at);
            EXPECT_EQ(dc.texts[i].text, row.titles[i].text);
            EXPECT_EQ(dc.texts[i].font, (Font{"Arial", 21, 500, false, true}));
            EXPECT_EQ(dc.texts[i].color, Rgb(50, 50, 50));
            // With centred alignment the x of a title is its middle, not its left edge.
            EXPECT_EQ(dc.texts[i].align, kAlignCenter | kAlignTop);
            EXPECT_EQ(dc.texts[i].bkMode, BkMode::Transparent);
        }
        ASSERT_EQ(dc.shapes.size(), 1u);
        EXPECT_EQ(dc.shapes[0].kind, ShapeKind::Image);
        // The picture runs from (36, 70) to (634, 715), so its top lies below the second title's
        // line at y 30.
        EXPECT_EQ(dc.shapes[0].points, (std::vector<Point>{{36, 70}, {36 + 598, 70 + 645}}));
        // The marker was drawn at (10, 10) in the picture, and 36 + 10 = 46 and 70 + 10 = 80, so
        // the picture's content is moved by its corner.
        EXPECT_EQ(dc.texts.back().pos, (Point{46, 80}));
    }
}

TEST(AdjustmentsPrint, ExportPdfAndCancel) {
    Program p;
    Picture picture;
    // Used up by the `Print` that follows, so the exports after it are not cancelled.
    p.ui.replies.push_back(kIdCancel);
    AdjustmentsScreen(p.state).Print(*picture.image);
    EXPECT_TRUE(p.ui.printer.started.empty());
    AdjustmentsScreen(p.state).ExportPdf(*picture.image);
    EXPECT_EQ(p.ui.pdfName, "bm7 redraw adjustments.pdf");
    EXPECT_EQ(p.ui.pdfFile.pagesEnded, 1);
    // The mode changes the suggested file name, although the printed title stays the same.
    p.state.analysis.XYMode = true;
    AdjustmentsScreen(p.state).ExportPdf(*picture.image);
    EXPECT_EQ(p.ui.pdfName, "bm7 redraw adjustments X and Y.pdf");
}

// The report and the re-alignment pages are upright, whatever way the
// user prints them.
TEST(ReportPrint, EachReportPageAsksForAPortraitPage) {
    Program p;
    Picture picture;
    // The lambdas hold references to `p` and `picture` and build a new screen on each call, so the
    // four printouts share one state.
    const std::vector<std::pair<const char*, std::function<void()>>> printouts = {
        {"report print", [&] { ExpertSystemScreen(p.state).Print(); }},
        {"report PDF", [&] { ExpertSystemScreen(p.state).ExportPdf(); }},
        {"adjustments print", [&] { AdjustmentsScreen(p.state).Print(*picture.image); }},
        {"adjustments PDF", [&] { AdjustmentsScreen(p.state).ExportPdf(*picture.image); }},
    };
    for (const auto& [name, print] : printouts) {
        // Set again before each printout, otherwise the portrait left by the previous one would
        // let a printout pass that never asks for it.
        p.ui.orientation = PageOrientation::Landscape;
        print();
        EXPECT_EQ(p.ui.orientation, PageOrientation::Portrait) << name;
    }
}

}  // namespace
}  // namespace qv::test
