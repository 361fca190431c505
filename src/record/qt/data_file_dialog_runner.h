#pragma once
// The common open and save dialogs for data files.

class QWidget;

namespace qv {

class DataFileDialog;

int RunDataFileDialog(DataFileDialog& screen, QWidget* parent);

}  // namespace qv
