/*
 * Builds the gauge position box on the stack, runs it modally and returns kIdOk or kIdCancel. Each
 * click on a radio button goes straight into the caller's choice object, so the choice changes
 * while the box is still open and the return value alone tells whether it was confirmed.
 */
#include "dynamic/qt/gauge_position_dlg.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dynamic/gauge_position_choice.h"

namespace qv {

int RunGaugePositionDlg(GaugePositionChoice& choice, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle("Gauge Ring Position");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Select the position of the gauge ring in the tool-pack:"));
    auto* grid = new QGridLayout;
    auto* group = new QButtonGroup(&dialog);
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(QString("Gauge Position %1").arg(i + 1));
        radio->setObjectName(QString("Position%1").arg(i + 1));
        auto* name =
            new QLineEdit(QString::fromStdString(choice.names[static_cast<std::size_t>(i)]));
        name->setReadOnly(true);
        const bool enabled = choice.enabled[static_cast<std::size_t>(i)];
        radio->setEnabled(enabled);
        name->setEnabled(enabled);
        // The row index doubles as the button id, so idClicked delivers 0 or 1, the same index
        // used for names and enabled.
        group->addButton(radio, i);
        grid->addWidget(radio, i, 0);
        grid->addWidget(name, i, 1);
    }
    // Adding the grid to the dialog's layout also gives its widgets the dialog as parent, which
    // then deletes them.
    layout->addLayout(grid);
    QObject::connect(group, &QButtonGroup::idClicked, &dialog,
                     [&choice](int id) { choice.Choose(id); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

}  // namespace qv
