/*
 * Runs the Save dialog over a SaveScreen and writes the user's entries back into it. Level picks
 * and edits of the additional info reach the screen at once, while the check box is read only
 * after the dialog closes. Position and date are shown but cannot be edited.
 */
#include "database/qt/save_dlg.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "database/qt/level_combo_boxes.h"
#include "database/save_screen.h"
#include "model/screen_geometry.h"
#include "platform/qt/fit_tall_screen.h"

namespace qv {

int RunSaveDlg(SaveScreen& save, QWidget* parent, const ScreenGeometry& geometry) {
    QDialog dlg(parent);
    dlg.setWindowTitle("Save ");
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // The pick goes straight to the combos, as there is no file list here to refresh.
    layout->addWidget(new LevelComboBoxes(save.combos, [&save](int level, const std::string& name) {
        save.combos.Pick(level, name);
    }));

    auto* form = new QFormLayout;
    auto* position = new QLineEdit(QString::fromStdString(save.positionName));
    position->setReadOnly(true);
    auto* date = new QLineEdit(QString::fromStdString(save.date));
    date->setReadOnly(true);
    auto* makingCans = new QCheckBox("Making Cans");
    makingCans->setChecked(save.makingCans);
    auto* info = new QLineEdit(QString::fromStdString(save.additionalInfo));
    info->setMaxLength(60);
    form->addRow("Gauge Position", position);
    form->addRow("Date", date);
    form->addRow("", makingCans);
    form->addRow("Additional info", info);
    layout->addLayout(form);
    QObject::connect(info, &QLineEdit::textChanged, &dlg, [&save, info](const QString& text) {
        // A true result means that the box must be reset to the text the screen kept.
        if (!save.EditAdditionalInfo(text.toStdString())) return;
        {
            // setText would emit textChanged and enter this handler again. The block ends before
            // the message is shown, so later typing is reported as usual.
            const QSignalBlocker quiet(info);
            info->setText(QString::fromStdString(save.additionalInfo));
        }
        save.TellForbiddenCharacters();
    });

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    auto* cancel = new QPushButton("Cancel");
    auto* help = new QPushButton("Help");
    auto* manual = new QPushButton("Manual Save");
    ok->setDefault(true);
    for (auto* b : {ok, cancel, help, manual}) buttons->addWidget(b);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, &dlg, [&save] { save.ShowHelp(); });
    QObject::connect(manual, &QPushButton::clicked, &dlg, [&save, &dlg] {
        // Manual Save returns kIdCancel just like Cancel, so the caller has to look at this flag
        // to tell them apart.
        save.manualSave = true;
        dlg.reject();
    });

    const ScreenSize fit = TallScreenFit(geometry);
    FitTallScreen(dlg, content, {1021, 707}, {fit.width, fit.height});
    const int result = dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
    // Must be read while dlg still exists, since the check box goes with it. The value is stored
    // after Cancel and Manual Save too.
    save.makingCans = makingCans->isChecked();
    return result;
}

}  // namespace qv
