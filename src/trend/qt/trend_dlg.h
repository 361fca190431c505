#pragma once
// "Trend for this Bodymaker", over the core TrendScreen.

#include "platform/ui.h"

class QWidget;

namespace qv {

int RunTrendDlg(ModalScreen& screen, QWidget* parent);

}  // namespace qv
