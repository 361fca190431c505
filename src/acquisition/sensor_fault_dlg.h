#pragma once
// The "Sensor Fault" box (CSensorFaultDlg), shown when the readings suggest a
// damaged sensor cable or connector.

#include <array>
#include <string>

#include "platform/ui.h"

namespace qv {

inline constexpr int kSensorFaultDialogId = 231;

// `channelVolts` are the readings of ch0..ch3 (Sensors 1, 3, 2, 4) that
// failed the test; the box ends by naming the sensors out of range.
FixedDialog SensorFaultDialog(const std::array<double, 4>& channelVolts);
// Shows the box and waits for "OK".
void ShowSensorFault(Ui& ui, const std::array<double, 4>& channelVolts);

// "Out of range: Sensor 2 (0.00 V), Sensor 4 (10.00 V)."; empty when none is.
std::string OutOfRangeText(const std::array<double, 4>& channelVolts);

}  // namespace qv
