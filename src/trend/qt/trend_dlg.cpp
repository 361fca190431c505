/*
 * Shows the trend of a bodymaker in a modal Qt dialog and passes all input on to the TrendScreen.
 * Picks in the level boxes change the screen's selection and then ask the chart to repaint; the
 * chart widget lays the screen out for its size and draws the result. A double-click that chooses
 * a file accepts the dialog, which RunTrendDlg reports as kIdOk, so the caller can tell it from a
 * plain close.
 */
#include "trend/qt/trend_dlg.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

#include "database/qt/level_combo_boxes.h"
#include "platform/qt/qt_dc.h"
#include "trend/trend_screen.h"

namespace qv {

namespace {

// The chart: painted from the screen's layout for the widget's size; a hover
// box over a point, a double-click to open its file.
class TrendChartWidget final : public QWidget {
  public:
    TrendChartWidget(TrendScreen& screen, QDialog& dialog) : screen_(screen), dialog_(dialog) {
        // Without tracking, Qt sends move events only while a button is held, and the hover box
        // would not appear.
        setMouseTracking(true);
        setMinimumSize(800, 520);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QtDc dc(painter);
        // Laid out anew at each paint, so a resize or a new pick needs no more than a repaint.
        const TrendChart& chart = screen_.LayOut(Rect{0, 0, width(), height()});
        DrawTrend(dc, chart, screen_.Page().history, screen_.Page().location, ScreenPalette());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        const auto lines = screen_.HoverAt(Point{at.x(), at.y()});
        if (lines.empty()) {
            QToolTip::hideText();
            return;
        }
        QStringList text;
        for (const std::string& line : lines) text << QString::fromStdString(line);
        QToolTip::showText(e->globalPosition().toPoint(), text.join('\n'), this);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        // A double-click away from a point chooses nothing and leaves the dialog open.
        if (screen_.ChooseAt(Point{at.x(), at.y()})) dialog_.accept();
    }

  private:
    TrendScreen& screen_;
    QDialog& dialog_;
};

}  // namespace

int RunTrendDlg(TrendScreen& screen, QWidget* parent) {
    QDialog dlg(parent);
    dlg.setWindowTitle("Trend for this Bodymaker");
    auto* layout = new QVBoxLayout(&dlg);
    // Created before the level boxes because their callback captures this pointer. Adding it to
    // the layout makes the dialog its owner.
    auto* chart = new TrendChartWidget(screen, dlg);
    layout->addWidget(
        new LevelComboBoxes(screen.combos, [&screen, chart](int level, const std::string& name) {
            if (level == 0)
                screen.PickPlant(name);
            else if (level == 1)
                screen.PickLine(name);
            else
                screen.PickBodymaker(name);
            chart->update();
        }));
    // The stretch of 1 gives the chart the spare height.
    layout->addWidget(chart, 1);

    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton("Print");
    auto* exportPdf = new QPushButton("Export PDF...");
    auto* close = new QPushButton("Close");
    close->setDefault(true);
    buttons->addWidget(print);
    buttons->addWidget(exportPdf);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    QObject::connect(print, &QPushButton::clicked, &dlg, [&] { screen.Print(); });
    QObject::connect(exportPdf, &QPushButton::clicked, &dlg, [&] { screen.ExportPdf(); });
    QObject::connect(close, &QPushButton::clicked, &dlg, &QDialog::reject);

    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        const QRect room = display->availableGeometry();
        // Nine tenths of the screen's free area: 1920 × 1040 gives 1728 × 936.
        dlg.resize(room.width() * 9 / 10, room.height() * 9 / 10);
    }
    // Close, Escape and the window's close button all reject the dialog and return kIdCancel.
    return dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

}  // namespace qv
