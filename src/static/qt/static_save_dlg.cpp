/*
 * Asks where a static measurement is to be filed and shows the two values being saved. The dialog
 * is built from the StaticSaveScreen, run modally, and the gauge position is written back to it
 * afterwards; saving itself is left to the caller, which gets kIdOk or kIdCancel. AddOkCancel is
 * shared with the selection dialog.
 */
#include "static/qt/static_save_dlg.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/qt/level_combo_boxes.h"
#include "static/static_save.h"

namespace qv {

// The buttons are created without a parent and get one through the layout, so `layout` should
// already be installed on `dlg`, as both callers do.
void AddOkCancel(QDialog& dlg, QBoxLayout& layout) {
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    auto* cancel = new QPushButton("Cancel");
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout.addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
}

int RunStaticSaveDlg(StaticSaveScreen& save, QWidget* parent) {
    QDialog dlg(parent);
    dlg.setWindowTitle("Save Static Measurement");
    auto* layout = new QVBoxLayout(&dlg);
    // Picks go to save.combos as they are made, not when OK is pressed.
    layout->addWidget(new LevelComboBoxes(save.combos, [&save](int level, const std::string& name) {
        save.combos.Pick(level, name);
    }));

    auto* form = new QFormLayout;
    auto* position = new QComboBox;
    position->setObjectName("GaugePosition");
    // Items are added in the order of kStaticPositionNames, so the combo index is also the
    // position index.
    for (const char* name : kStaticPositionNames) position->addItem(name);
    position->setCurrentIndex(save.position);  // none until one is chosen
    position->setMinimumWidth(280);
    auto* vertical = new QLineEdit(QString::fromStdString(save.verticalText));
    auto* horizontal = new QLineEdit(QString::fromStdString(save.horizontalText));
    for (auto* e : {vertical, horizontal}) e->setReadOnly(true);
    form->addRow("Gauge Position", position);
    form->addRow("Vertical", vertical);
    form->addRow("Horizontal", horizontal);
    layout->addLayout(form);

    AddOkCancel(dlg, *layout);

    const int result = dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
    // Stored after Cancel too; −1 means that no position was chosen.
    save.position = position->currentIndex();
    return result;
}

}  // namespace qv
