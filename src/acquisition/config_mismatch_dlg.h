#pragma once
// The "Error" box (CConfigMismatchDlg) shown when the library has no board
// under the configured board number.

#include "platform/ui.h"

namespace qv {

inline constexpr int kConfigMismatchDialogId = 247;

FixedDialog ConfigMismatchDialog();
void ShowConfigMismatch(Ui& ui);

}  // namespace qv
