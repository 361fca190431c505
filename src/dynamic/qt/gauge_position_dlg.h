#pragma once
// "Gauge Ring Position" (dialog 137) on the screen.

class QWidget;

namespace qv {

class GaugePositionChoice;

int RunGaugePositionDlg(GaugePositionChoice& screen, QWidget* parent);

}  // namespace qv
