// The viewer's printed page and its PRINT and "Export PDF..." buttons.

#include "static/static_viewer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scripted_ui.h"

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
    DatabaseSelection selection;
    PrintState print;
    ScriptedUi ui;
    StaticViewerScreen viewer(data, "/nowhere", selection, print, ui);

    viewer.OnPrint();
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

    // A cancelled print dialog prints nothing.
    ui.replies = {kIdCancel};
    viewer.OnPrint();
    EXPECT_EQ(ui.printer.started.size(), 1u);
}

}  // namespace
}  // namespace qv
