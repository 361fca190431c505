/*
 * Provides the dialogs for choosing a saved static measurement, viewing it and picking a point to
 * delete. Each runner builds its window from a screen object, runs it modally and hands the
 * outcome back as a result code, with any chosen row stored in that object. The viewer window also
 * uses result codes of its own to tell the caller to show the file again or to open another.
 * Loading and deleting are left to the screen objects and the caller.
 */
#include "static/qt/static_viewer_dlgs.h"

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "database/qt/level_combo_boxes.h"
#include "platform/qt/qt_dc.h"
#include "static/qt/static_save_dlg.h"
#include "static/static_viewer.h"

namespace qv {

namespace {

// The combo is rebuilt in the order of select.dates, so its index can be stored back as
// select.date; an index of −1 shows no choice.
void FillDates(QComboBox& box, const StaticSelectScreen& select) {
    box.clear();
    for (const StaticDateEntry& e : select.dates) box.addItem(QString::fromStdString(e.dateText));
    box.setCurrentIndex(select.date);
}

// The viewer window: the drawing of the file and its five buttons.
class CStaticViewWindow final : public QDialog {
  public:
    CStaticViewWindow(StaticViewerScreen& viewer, const QRect& area, QWidget* parent)
        : QDialog(parent), viewer_(viewer) {
        setWindowTitle("Quorvane - Static Measurement");
        // Qt does not clear the background first, so DrawStaticViewer has to paint the whole
        // window.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(area);
        // The layout is computed once from the area and used both for the buttons and in
        // paintEvent, which keeps the drawing and the buttons matched.
        layout_ = ComputeStaticScreenLayout(area.width(), area.height());
        const char* texts[5] = {"DELETE PT.", "PRINT", "Export PDF...", "OPEN", "CLOSE"};
        const char* names[5] = {"DeletePoint", "Print", "ExportPdf", "Open", "Close"};
        QPushButton* buttons[5];
        for (int i = 0; i < 5; ++i) {
            buttons[i] = new QPushButton(texts[i], this);
            buttons[i]->setObjectName(names[i]);
            const Rect& r = layout_.viewerButtons[static_cast<std::size_t>(i)];
            buttons[i]->setGeometry(r.left, r.top, r.Width(), r.Height());
            buttons[i]->setAutoDefault(false);
        }
        buttons[4]->setDefault(true);
        connect(buttons[0], &QPushButton::clicked, this, [this] {
            // When OnDeletePoint returns true the window closes with kShowAgain instead of
            // repainting; otherwise it stays open as it was.
            if (viewer_.OnDeletePoint()) done(StaticViewerScreen::kShowAgain);
        });
        connect(buttons[1], &QPushButton::clicked, this, [this] { viewer_.OnPrint(); });
        connect(buttons[2], &QPushButton::clicked, this, [this] { viewer_.OnExportPdf(); });
        connect(buttons[3], &QPushButton::clicked, this,
                [this] { done(StaticViewerScreen::kOpenAnother); });
        connect(buttons[4], &QPushButton::clicked, this, [this] { done(kIdOk); });
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtDc dc(painter);
        DrawStaticViewer(dc, viewer_.Data(), layout_);
    }

  private:
    StaticViewerScreen& viewer_;
    StaticScreenLayout layout_;
};

}  // namespace

int RunStaticSelectDlg(StaticSelectScreen& select, QWidget* parent) {
    QDialog dlg(parent);
    dlg.setWindowTitle("View saved static measurements");
    auto* layout = new QVBoxLayout(&dlg);
    // Created before the level boxes because their callback captures the pointer.
    auto* date = new QComboBox;
    date->setObjectName("Date");
    date->setMinimumWidth(280);
    layout->addWidget(
        new LevelComboBoxes(select.combos, [&select, date](int level, const std::string& name) {
            if (level == 0)
                select.PickPlant(name);
            else if (level == 1)
                select.PickLine(name);
            else
                select.PickBodymaker(name);
            // A pick can change select.dates, so the list is rebuilt after each one. The call
            // further down fills it for the initial selection.
            FillDates(*date, select);
        }));
    auto* form = new QFormLayout;
    form->addRow("Date", date);
    layout->addLayout(form);
    FillDates(*date, select);

    AddOkCancel(dlg, *layout);
    const int result = dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
    // The index is stored after Cancel too, and is −1 when no date is selected.
    select.date = date->currentIndex();
    return result;
}

int RunStaticViewerDlg(StaticViewerScreen& viewer, QWidget* parent) {
    QRect area;
    QWidget* over = parent;
    if (auto* main = qobject_cast<QMainWindow*>(parent); main && main->centralWidget())
        over = main->centralWidget();
    // A hidden widget has no useful place on the screen, so the window then takes the primary
    // display's free area.
    if (over && over->isVisible())
        area = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    else if (const QScreen* display = QGuiApplication::primaryScreen())
        area = display->availableGeometry();
    CStaticViewWindow window(viewer, area, parent);
    return window.exec();
}

int RunStaticDeleteDlg(StaticDeleteScreen& list, QWidget* parent) {
    QDialog dlg(parent);
    dlg.setWindowTitle("Delete saved static measurement");
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(new QLabel("Select the Static Measurement to delete ..."));
    auto* rows = new QListWidget;
    rows->setObjectName("Points");
    rows->setFixedWidth(640);
    // The rows are measured with the font the list draws them in, and the heading gets the same
    // font, so that text widths agree between them.
    const QFontMetrics metrics(rows->font());
    auto* heading = new QLabel(kDeleteListHeading);
    heading->setFont(rows->font());
    layout->addWidget(heading);
    for (const std::string& row : list.Rows([&metrics](std::string_view text) {
             return metrics.horizontalAdvance(
                 QString::fromUtf8(text.data(), static_cast<int>(text.size())));
         }))
        rows->addItem(QString::fromStdString(row));
    layout->addWidget(rows);

    auto* buttons = new QHBoxLayout;
    auto* remove = new QPushButton("DELETE");
    auto* cancel = new QPushButton("Cancel");
    // Cancel is the default button, so pressing Enter in the list does not choose the deletion.
    cancel->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(remove, &QPushButton::clicked, &dlg, [&dlg, rows] {
        // A list can have a current row that is not selected, so both are tested; without a
        // selected row DELETE does nothing and the dialog stays open.
        if (rows->currentRow() >= 0 && rows->currentItem()->isSelected()) dlg.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    const int result = dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
    // The index refers to the order in which list.Rows returned the rows, and −1 tells the caller
    // that nothing is to be deleted.
    list.selected = result == kIdOk ? rows->currentRow() : -1;
    return result;
}

}  // namespace qv
