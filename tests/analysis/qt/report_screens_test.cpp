// The expert-system and re-alignment windows: where they stand on tall and
// low displays, how they scroll, and what they paint and show.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "analysis/qt/adjustments_dlg.h"
#include "analysis/qt/expert_system_dlg.h"
#include "app/app_state.h"
#include "platform/scripted_ui.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// The program with one record loaded and a scripted ui. State is built from the three members
// above it, so their order matters.
struct Program {
    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state{root.MakePaths(), clock, ui};

    Program() {
        state.document.records[0] = test::RecordBuilder().Bodymaker(0, 1).Build();
        state.document.state.NothingLoaded = false;
    }
};

// Sets only the display size; the other geometry fields keep their defaults.
ScreenGeometry Display(int width, int height) {
    ScreenGeometry g;
    g.ScreenWidth = width;
    g.ScreenHeight = height;
    return g;
}

// Finds push buttons and tool buttons alike by their exact text, and gives null if there is none.
QAbstractButton* Button(QWidget& w, const QString& text) {
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

TEST(ReportScreens, GeometryOnTallAndLowDisplays) {
    const ReportDialogGeometry tall = ReportDialogGeometryOf(1280, 921);
    EXPECT_EQ((std::array<int, 4>{tall.x, tall.y, tall.width, tall.height}),
              (std::array<int, 4>{336, 91, 610, 730}));
    EXPECT_FALSE(tall.scrolls);
    const ReportDialogGeometry low = ReportDialogGeometryOf(1024, 600);
    EXPECT_EQ((std::array<int, 4>{low.x, low.y, low.width, low.height}),
              (std::array<int, 4>{201, 0, 624, 596}));
    EXPECT_TRUE(low.scrolls);
    EXPECT_EQ(low.scrollMax, 135);  // 699 − (600 − 36)
    EXPECT_EQ(low.page, 565);
    EXPECT_EQ(low.lineStep, 27);
    // Each step is limited to 0 through 135: 120 + 27 = 147 becomes 135, and 20 − 27 = −7 becomes
    // 0. A page of 565 is longer than the whole range, so one page step reaches either end.
    EXPECT_EQ(ScrollPositionAfter(ScrollAction::LineDown, 120, 0, low), 135);
    EXPECT_EQ(ScrollPositionAfter(ScrollAction::LineDown, 135, 0, low), 135);
    EXPECT_EQ(ScrollPositionAfter(ScrollAction::LineUp, 20, 0, low), 0);
    EXPECT_EQ(ScrollPositionAfter(ScrollAction::PageDown, 3, 0, low), 135);
    EXPECT_EQ(ScrollPositionAfter(ScrollAction::PageUp, 100, 0, low), 0);
    // The third argument is the dragged position, here 500, which is limited in the same way; the
    // other actions are given 0.
    EXPECT_EQ(ScrollPositionAfter(ScrollAction::Thumb, 0, 500, low), 135);
    // The formula gives 699 − (740 − 36) = −5 here, which must come out as 0 and not as a negative
    // range.
    EXPECT_EQ(ReportDialogGeometryOf(1024, 740).scrollMax, 0);
}

TEST(ReportScreens, ExpertSystemPaintsTheReportAndScrolls) {
    Program p;
    ExpertSystemScreen screen(p.state);
    CExpertSystemDlg tall(screen, Display(1280, 921), nullptr);
    EXPECT_EQ(tall.findChild<QScrollBar*>(), nullptr);
    ASSERT_NE(Button(tall, "Adjustments"), nullptr);
    EXPECT_EQ(Button(tall, "Adjustments")->geometry(), QRect(52, 640, 150, 40));
    EXPECT_EQ(Button(tall, "OK")->geometry(), QRect(407, 640, 150, 40));
    // Grabbing renders the window without showing it, which runs the paint code and with it the
    // report.
    const QImage picture = tall.grab().toImage();
    EXPECT_EQ(p.state.analysis.outcome.Mode, 0);  // painting drew the report
    // Counts dark pixels in a band of 285 by 20 instead of comparing an image, so the check does
    // not depend on exact glyph shapes.
    int dark = 0;
    for (int y = 180; y < 200; ++y)
        for (int x = 15; x < 300; ++x) dark += qGray(picture.pixel(x, y)) < 200;
    EXPECT_GT(dark, 50);  // the caution line

    CExpertSystemDlg low(screen, Display(1024, 600), nullptr);
    QScrollBar* bar = low.findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 135);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 27);
    // 27 + 565 goes past the end and stops at 135.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), 135);
    // The buttons move with the page, so the position is mapped to the dialog: 640 − 135 = 505
    // from its top.
    EXPECT_EQ(Button(low, "OK")->mapTo(&low, QPoint(0, 0)), QPoint(407, 640 - 135));
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar->value(), 0);
    // One notch of the wheel over the page is one line.
    QWheelEvent wheel(QPointF(300, 300), QPointF(300, 300), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the dialog and not to the bar, so the dialog has to pass the turn on. An angle of
    // −120 is one notch towards the user, and the bar starts at 0.
    QCoreApplication::sendEvent(&low, &wheel);
    EXPECT_EQ(bar->value(), 27);
}

TEST(ReportScreens, AdjustmentsShowTheLayout) {
    Program p;
    // The outcome is set by hand instead of by painting the report, so the expected values follow
    // from known numbers.
    p.state.analysis.outcome.Mode = 0;
    p.state.analysis.outcome.ToolpackAdjust = {1, 2};
    p.state.analysis.outcome.DomeAdjust = {1, -2};
    AdjustmentsScreen screen(p.state);
    CAdjustmentsDlg dlg(screen, Display(1280, 921), nullptr);
    // Keyed by the text shown. A text that is missing yields an empty rectangle and fails its
    // comparison.
    std::map<std::string, QRect> boxes;
    for (QLineEdit* e : dlg.findChildren<QLineEdit*>()) {
        EXPECT_TRUE(e->isReadOnly());
        boxes[e->text().toStdString()] = e->geometry();
    }
    // With (1, 2) the first move is −0.9986 × 2 − 0.0523 = −2.05, shown without its sign; the
    // second is 0.9816 − 0.1908 × 2 = 0.60.
    EXPECT_EQ(boxes["2.0 thou"], QRect(257, 250, 96, 30));  // MoveA on wear-bars 1
    EXPECT_EQ(boxes["0.6 thou"], QRect(117, 178, 96, 30));
    EXPECT_EQ(boxes["Caution, based on only one gauge position"], QRect(30, 120, 540, 24));
    for (const char* b : {"X and Y", "Info", "Print", "OK"})
        EXPECT_NE(Button(dlg, b), nullptr) << b;
    EXPECT_EQ(Button(dlg, "Print")->geometry(), QRect(313, 645, 120, 42));
    // The trailing space is part of the expected title.
    EXPECT_EQ(dlg.windowTitle(), "Required re-alignment ");
}

}  // namespace
}  // namespace qv
