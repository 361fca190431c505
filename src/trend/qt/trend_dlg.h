#pragma once
// "Trend for this Bodymaker", over the core TrendScreen.

#include "platform/ui.h"

class QWidget;

namespace qv {

class TrendScreen;

int RunTrendDlg(TrendScreen& screen, QWidget* parent);

}  // namespace qv
