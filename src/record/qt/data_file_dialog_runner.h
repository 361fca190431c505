#pragma once
// The common open and save dialogs for data files.

class QWidget;

namespace qv {

class ModalScreen;

int RunDataFileDialog(ModalScreen& screen, QWidget* parent);

}  // namespace qv
