#pragma once
// The "Hardware not detected" box (CHardwareNotDetectedDlg), shown for both
// hardware paths when the selected device does not answer.

#include "platform/ui.h"

namespace qv {

inline constexpr int kHardwareNotDetectedDialogId = 154;

FixedDialog HardwareNotDetectedDialog();
void ShowHardwareNotDetected(Ui& ui);

}  // namespace qv
