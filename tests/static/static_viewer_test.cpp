// The viewer's printed page and its PRINT and "Export PDF..." buttons.

#include "static/static_viewer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/scripted_ui.h"
#include "static/static_screen_layout.h"
#include "support/temp_root.h"

namespace qv {
namespace {

StaticPoint At(float r, float h) {
    StaticPoint p;
    SetText(p.time, "07:05");
    p.rawVertical = r;
    p.horizontal = h;
    return p;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// A line of the pen colour from `from` to `to`.
bool HasLine(const RecordingDc& dc, Color color, Point from, Point to) {
    return std::any_of(dc.shapes.begin(), dc.shapes.end(), [&](const RecordedShape& s) {
        return s.kind == ShapeKind::Line && s.pen.color == color && s.points.size() == 2 &&
               s.points[0] == from && s.points[1] == to;
    });
}

TEST(StaticViewerTest, PrintsThePageWithEveryPointInItsPositionsColour) {
    StaticViewData data;
    data.file.marker = -2;  // vertical bodymaker
    InsertStaticPoint(data.file, 1, At(-2.0f, 0.0f));
    InsertStaticPoint(data.file, 5, At(0.0f, 12.0f));
    data.bodymaker = "BM3";
    data.line = "Line 1";
    data.plant = " ";
    data.dateText = "05 Mar 2024";
    data.folder = "/plant/static";
    PrintState print;
    ScriptedUi ui;
    StaticViewerScreen viewer(data, print, ui);

    viewer.OnPrint();
    EXPECT_EQ(ui.orientation, PageOrientation::Portrait);  // the page is upright
    ASSERT_EQ(ui.printer.started, (std::vector<std::string>{"MyPrintJob"}));
    EXPECT_EQ(ui.printer.pagesEnded, 1);
    EXPECT_FALSE(print.Printing);
    const RecordingDc& page = ui.printer.page;
    ASSERT_FALSE(page.mappings.empty());
    EXPECT_EQ(page.mappings[0].windowExtent, (Size{607, 683}));
    const auto texts = page.TextStrings();
    for (const char* t : {"QUORVANE - Static Alignment", "BM3, Line 1", "05 Mar 2024",
                          "FRONT OF MACHINE", "(OPERATOR SIDE)", "Front-Back", "Left-Right",
                          "(thou)", "1st", "Stripper", "2.0", "ZERO", "12.0", "07:05"})
        EXPECT_TRUE(Has(texts, t)) << t;

    // 2.0 thou up is 33 units above the centre (290, 280): the middle line
    // of the red cross runs from 9 above to 10 below that point.
    EXPECT_TRUE(HasLine(page, Rgb(255, 0, 0), Point{290, 247 - 9}, Point{290, 247 + 10}));
    // 12 thou to the right is a green arrow whose shaft ends at the rim.
    EXPECT_TRUE(HasLine(page, Rgb(0, 150, 30), Point{290 + 131, 280}, Point{290 + 162, 280}));

    viewer.OnExportPdf();
    EXPECT_EQ(ui.pdfFile.started, (std::vector<std::string>{"MyPrintJob"}));
    EXPECT_NE(ui.pdfName.find("Static BM3 ~05 Mar 2024"), std::string::npos) << ui.pdfName;
    EXPECT_EQ(ui.pdfFolder, "/plant/static");
    EXPECT_EQ(ui.orientation, PageOrientation::Portrait);

    // A cancelled print dialog prints nothing.
    ui.replies = {kIdCancel};
    viewer.OnPrint();
    EXPECT_EQ(ui.printer.started.size(), 1u);
}

// File, Open of a .stm file: its viewer, with the plant and line of its
// folder in the tree; DELETE PT. works on that file.
TEST(StaticViewerTest, AFileOpenedByItsPathIsShownAndItsPointsDeleted) {
    test::TempRoot root;
    const fs::path data = root.Dir() / "Data Files";
    const fs::path folder = data / "Plant A" / "Line 1" / "BM3";
    fs::create_directories(folder);
    StaticFile file;
    InsertStaticPoint(file, 0, At(1.0f, 1.0f));
    InsertStaticPoint(file, 2, At(-1.0f, 0.5f));
    const fs::path path = folder / "Static BM3 ~05 Mar 2024 (1).stm";
    ASSERT_TRUE(WriteFileAtomic(path, EncodeStaticFile(file)));

    DatabaseSelection selection;
    PrintState print;
    ScriptedUi ui;
    StaticViewData shown;
    ui.replies = {std::function<int(ModalScreen&)>([&](ModalScreen& s) {
                      auto& viewer = static_cast<StaticViewerScreen&>(s);
                      shown = viewer.Data();
                      // DELETE PT. on the first row.
                      ui.replies.push_front(std::function<int(ModalScreen&)>([](ModalScreen& d) {
                          static_cast<StaticDeleteScreen&>(d).selected = 0;
                          return kIdOk;
                      }));
                      return viewer.OnDeletePoint() ? StaticViewerScreen::kShowAgain : kIdOk;
                  }),
                  kIdOk};
    ShowStaticFile(StaticBrowseContext{data, selection, false, 1.0f, print, ui}, path);
    EXPECT_EQ(shown.bodymaker, "BM3");
    EXPECT_EQ(shown.line, "Line 1");
    EXPECT_EQ(shown.plant, "Plant A");
    EXPECT_EQ(shown.dateText, "05 Mar 2024 (1)");
    const StaticFile left = ReadStaticFile(path).value();
    EXPECT_EQ(left.counts, (std::array<std::int32_t, 6>{0, 0, 1, 0, 0, 0}));

    // Outside the tree: no line or plant; a file that cannot be read is told.
    const fs::path elsewhere = root.Dir() / "Static BM9 ~01 Jan 2025.stm";
    ASSERT_TRUE(WriteFileAtomic(elsewhere, EncodeStaticFile(file)));
    ui.replies = {std::function<int(ModalScreen&)>([&](ModalScreen& s) {
        shown = static_cast<StaticViewerScreen&>(s).Data();
        return kIdOk;
    })};
    ShowStaticFile(StaticBrowseContext{data, selection, false, 1.0f, print, ui}, elsewhere);
    EXPECT_EQ(shown.bodymaker, "BM9");
    EXPECT_EQ(shown.line, "");
    EXPECT_EQ(shown.plant, "");
    ui.shown.clear();
    ShowStaticFile(StaticBrowseContext{data, selection, false, 1.0f, print, ui},
                   root.Dir() / "none.stm");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].id, 0);
}

// The five buttons stay inside the window, in their order, clear of the
// side arrow's "OPERATOR" / "SIDE" at the right end, at every screen size.
TEST(StaticViewerTest, TheButtonsKeepClearOfTheOperatorSideLabel) {
    const std::pair<int, int> sizes[] = {{1024, 718}, {1280, 974}, {1920, 1030}, {800, 550}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const StaticScreenLayout l = ComputeStaticScreenLayout(w, h);
        const SideArrow& a = l.sideArrow;
        const Rect label{a.rightLabelX - 3 * l.labelFont, a.labelY, a.rightLabelX + 3 * l.labelFont,
                         a.labelY + 2 * a.lineHeight};
        for (std::size_t i = 0; i < l.viewerButtons.size(); ++i) {
            const Rect& b = l.viewerButtons[i];
            EXPECT_EQ(b.Width(), 84);
            EXPECT_EQ(b.Height(), 35);
            EXPECT_GE(b.left, 0);
            EXPECT_LE(b.right, w);
            EXPECT_LE(b.bottom, h);
            if (i > 0) {
                EXPECT_GT(b.left, l.viewerButtons[i - 1].right);
            }
            const bool overlaps = b.left < label.right && label.left < b.right &&
                                  b.top < label.bottom && label.top < b.bottom;
            EXPECT_FALSE(overlaps) << "button " << i;
        }
    }
}

}  // namespace
}  // namespace qv
