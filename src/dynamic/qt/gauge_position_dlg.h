#pragma once
// "Gauge Ring Position" (dialog 137) on the screen.

class QWidget;

namespace qv {

class ModalScreen;

int RunGaugePositionDlg(ModalScreen& screen, QWidget* parent);

}  // namespace qv
