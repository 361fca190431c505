/*
 * Runs the real trend dialog over a small database folder and drives it from a timer callback
 * while it is modal. The callback switches bodymakers through the list, then double-clicks the
 * newest tool-pack point, which closes the dialog. The results are checked once RunTrendDlg has
 * returned.
 */
#include "trend/qt/trend_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>

#include "platform/scripted_ui.h"
#include "record/data_file.h"
#include "record/stroke_statistics.h"
#include "support/record_builder.h"
#include "support/temp_root.h"
#include "trend/trend_screen.h"

namespace qv {
namespace {

// The screen opens on the remembered bodymaker, follows the lists, and a
// double-click on a point closes it with that measurement's file chosen.
TEST(TrendDlgTest, ShowsTheHistoryAndOpensTheFileOfADoubleClickedPoint) {
    test::TempRoot root;
    for (const char* date : {"01-01-25", "01-06-25"}) {
        test::RecordBuilder b;
        b.ConstantBlock(0, {1, 0}).ConstantBlock(2, {1.5f, 0}).DateTime(date, "10:00");
        MeasurementRecord r = b.Build();
        ComputeSummary(r);
        root.Write(std::string("P1/L1/BM1/") + date + ".dat", EncodeDataFile(r));
    }
    // Three bytes are too few for a record, so BM2 shows one unreadable file and no entries.
    root.Write("P1/L1/BM2/x.dat", Bytes(3, 0));
    ScriptedUi ui;
    PrintState print;
    TrendScreen screen(root.Dir(), DatabaseSelection{"P1", "L1", "BM1"}, Settings{}, ui, print);

    bool sawBoth = false, followedTheList = false;
    // Queued before the dialog opens, because RunTrendDlg blocks; the callback fires from the
    // dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dlg = static_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), "Trend for this Bodymaker");
        sawBoth = screen.Page().history.entries.size() == 2;
        const auto boxes = dlg->findChildren<QComboBox*>();
        ASSERT_EQ(boxes.size(), 3);
        // Emitted by hand because Qt sends textActivated only for a user's choice, not for a
        // change made in code.
        emit boxes[2]->textActivated("BM2");
        followedTheList = screen.Page().history.unreadable.size() == 1;
        // Back to BM1, whose points the click below needs.
        emit boxes[2]->textActivated("BM1");

        // The chart is the widget the screen laid out last.
        QWidget* chart = nullptr;
        for (QWidget* w : dlg->findChildren<QWidget*>())
            if (w->minimumWidth() == 800) chart = w;
        ASSERT_NE(chart, nullptr);
        chart->repaint();
        // Laid out at the widget's own size, so the point's coordinates are also widget
        // coordinates for the click.
        const TrendChart& laid = screen.LayOut(Rect{0, 0, chart->width(), chart->height()});
        const Point at = laid.rows[kTrendToolpack].points.back().at;
        const QPointF local(at.x, at.y);
        QMouseEvent click(QEvent::MouseButtonDblClick, local, chart->mapToGlobal(local),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(chart, &click);
    });
    EXPECT_EQ(RunTrendDlg(screen, nullptr), kIdOk);
    EXPECT_TRUE(sawBoth);
    EXPECT_TRUE(followedTheList);
    ASSERT_TRUE(screen.chosenFile);
    EXPECT_EQ(screen.chosenFile->filename(), "01-06-25.dat");
}

}  // namespace
}  // namespace qv
