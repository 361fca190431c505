#include "record/qt/data_file_dialog_runner.h"

#include <QFileDialog>

#include "record/data_file_dialog.h"

namespace qv {

int RunDataFileDialog(DataFileDialog& dialog, QWidget* parent) {
    const QString filter = QString::fromStdString(dialog.filter) + ";;All Files (*)";
    const QString folder = QString::fromStdString(dialog.folder.string());
    const QString caption = QString::fromStdString(
        dialog.caption.empty() ? (dialog.save ? "Save As" : "Open") : dialog.caption);
    const QString chosen =
        dialog.save ? QFileDialog::getSaveFileName(
                          parent, caption,
                          folder + "/" + QString::fromStdString(dialog.suggestedName), filter)
                    : QFileDialog::getOpenFileName(parent, caption, folder, filter);
    if (chosen.isEmpty()) return kIdCancel;
    dialog.chosenPath = chosen.toStdString();
    return kIdOk;
}

}  // namespace qv
