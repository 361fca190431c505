/*
 * Shows the rows of a MarkersScreen in a two-column table and passes the user's actions back to
 * it. The screen holds the data and the selected row; the table is only a copy, rebuilt by Refill
 * after each action. OK and Cancel change nothing in the screen here: they just decide the code
 * that RunMarkersDlg returns to its caller.
 */
#include "app/qt/markers_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qv {

CMarkersDlg::CMarkersDlg(MarkersScreen& screen, QWidget* parent)
    : QDialog(parent), screen_(screen) {
    setWindowTitle("Markers");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(kMarkersExplanation));
    layout->addWidget(new QLabel(kMarkersTableNote));

    table_ = new QTreeWidget;
    table_->setObjectName("Markers");
    table_->setRootIsDecorated(false);
    table_->setColumnCount(2);
    table_->setHeaderLabels({"Crank Angle", "Event Description"});
    table_->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    table_->setColumnWidth(0, 125);
    table_->setColumnWidth(1, 446);
    table_->setMinimumWidth(125 + 446 + 24);
    table_->setMinimumHeight(table_->fontMetrics().height() * 18);
    // Keeps the screen's selection in step with the table, with -1 for no current row, so that
    // Edit and Delete have a row to work from.
    connect(table_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        screen_.selected = item ? table_->indexOfTopLevelItem(item) : -1;
    });
    connect(table_, &QTreeWidget::itemDoubleClicked, this, [this] {
        screen_.Edit();
        Refill();
    });

    auto* row = new QHBoxLayout;
    row->addWidget(table_, 1);
    auto* side = new QVBoxLayout;
    const auto button = [&](const char* text, auto action) {
        auto* b = new QPushButton(text);
        // Without this, Enter could press the focused side button instead of the default OK.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, action] {
            (screen_.*action)();
            Refill();
        });
        side->addWidget(b);
    };
    button("Add", &MarkersScreen::Add);
    button("Edit", &MarkersScreen::Edit);
    button("Delete", &MarkersScreen::Delete);
    side->addStretch();
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    side->addWidget(ok);
    side->addWidget(cancel);
    row->addLayout(side);
    layout->addLayout(row);
    Refill();
}

void CMarkersDlg::Refill() {
    // Clearing the table would otherwise report a change of current item and overwrite
    // screen_.selected before it is used below.
    const QSignalBlocker block(table_);
    table_->clear();
    for (const auto& r : screen_.Rows()) {
        auto* item =
            new QTreeWidgetItem({QString::fromStdString(r[0]), QString::fromStdString(r[1])});
        item->setTextAlignment(0, Qt::AlignCenter);
        table_->addTopLevelItem(item);
    }
    // The action may have removed rows, so an index outside 0 to count - 1 selects nothing.
    if (screen_.selected >= 0 && screen_.selected < table_->topLevelItemCount())
        table_->setCurrentItem(table_->topLevelItem(screen_.selected));
}

int RunMarkersDlg(MarkersScreen& screen, QWidget* parent) {
    CMarkersDlg dlg(screen, parent);
    return dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

}  // namespace qv
