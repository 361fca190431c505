#pragma once
// The "Sensor Fault" box (CSensorFaultDlg), shown when the readings suggest a
// damaged sensor cable or connector.

#include "platform/ui.h"

namespace qv {

inline constexpr int kSensorFaultDialogId = 231;

FixedDialog SensorFaultDialog();
// Shows the box and waits for "OK".
void ShowSensorFault(Ui& ui);

}  // namespace qv
