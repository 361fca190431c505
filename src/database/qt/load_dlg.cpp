/*
 * Runs the Load dialog over a LoadScreen, which holds the selection and the file rows. A pick in
 * the level boxes updates the screen and then refills the file list, while a selection in the list
 * is stored as a row index. The caller reads the outcome from the return value together with the
 * screen's selectedRow and browse.
 */
#include "database/qt/load_dlg.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "database/load_screen.h"
#include "database/qt/level_combo_boxes.h"
#include "model/screen_geometry.h"
#include "platform/qt/fit_tall_screen.h"

namespace qv {

namespace {

// Adds the items in the order of load.rows, and the list is never sorted here. An item's top-level
// index is therefore its index in rows, which the selection handlers rely on.
void FillFiles(QTreeWidget* list, const LoadScreen& load) {
    list->clear();
    for (const auto& row : load.rows) {
        auto* item = new QTreeWidgetItem(list);
        // A blank condition is a run of 25 spaces; trimming turns it into an empty cell.
        item->setText(0, QString::fromStdString(row.condition).trimmed());
        item->setText(1, QString::fromStdString(row.date));
        item->setText(2, QString::fromStdString(row.time));
        item->setText(3, QString::fromStdString(row.position).trimmed());
        item->setText(4, QString::fromStdString(row.additionalInfo));
        item->setToolTip(4, QString::fromStdString(row.fileName));
    }
}

}  // namespace

int RunLoadDlg(LoadScreen& load, QWidget* parent, const ScreenGeometry& geometry) {
    QDialog dlg(parent);
    dlg.setWindowTitle("Load");
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);

    auto* files = new QTreeWidget;
    // TIME tells the runs of one day apart; it follows DATE.
    files->setColumnCount(5);
    files->setHeaderLabels({"", "DATE", "TIME", "POSITION", "ADDITIONAL INFO"});
    files->setRootIsDecorated(false);
    files->setSelectionMode(QAbstractItemView::SingleSelection);
    files->setUniformRowHeights(true);
    files->header()->setSectionResizeMode(QHeaderView::Interactive);
    files->setColumnWidth(0, 110);
    files->setColumnWidth(1, 110);
    files->setColumnWidth(2, 60);
    files->setColumnWidth(3, 160);
    files->setMinimumSize(640, 360);

    // The callback fills the file list, so files must exist before this widget is made. The level
    // boxes show themselves again after the callback returns.
    layout->addWidget(
        new LevelComboBoxes(load.combos, [&load, files](int level, const std::string& name) {
            if (level == 0)
                load.PickPlant(name);
            else if (level == 1)
                load.PickLine(name);
            else
                load.PickBodymaker(name);
            FillFiles(files, load);
        }));
    layout->addWidget(files, 1);
    // Building the level boxes does not invoke the callback, so the first fill has to be done
    // here.
    FillFiles(files, load);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    auto* cancel = new QPushButton("Cancel");
    auto* browse = new QPushButton("Browse");
    ok->setDefault(true);
    for (auto* b : {ok, cancel, browse}) buttons->addWidget(b);
    layout->addLayout(buttons);

    // The selection, not the current item: the list makes its first row
    // current on gaining focus without selecting it.
    QObject::connect(files, &QTreeWidget::itemSelectionChanged, &dlg, [&load, files] {
        const auto selected = files->selectedItems();
        // With nothing selected, -1 clears the stored row, and SelectedFile then returns no path.
        load.SelectRow(selected.isEmpty() ? -1 : files->indexOfTopLevelItem(selected.front()));
    });
    QObject::connect(files, &QTreeWidget::itemDoubleClicked, &dlg,
                     [&load, files, &dlg](QTreeWidgetItem* item) {
                         // Stores the clicked row before closing, so the result does not depend on
                         // the selection signal.
                         load.SelectRow(files->indexOfTopLevelItem(item));
                         dlg.accept();
                     });
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    QObject::connect(browse, &QPushButton::clicked, &dlg, [&load, &dlg] {
        // Browse closes with the same kIdCancel as Cancel; only this flag tells the two apart.
        load.browse = true;
        dlg.reject();
    });

    const ScreenSize fit = TallScreenFit(geometry);
    FitTallScreen(dlg, content, {1021, 707}, {fit.width, fit.height});
    // OK is also accepted without a selected row, so kIdOk can come with selectedRow at -1.
    return dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

}  // namespace qv
