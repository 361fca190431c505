/*
 * Builds and shows the sensor fault box, adding to its fixed advice a sentence that names the
 * sensors out of range. The volts must come in channel order, not placed by orientation, because
 * the sensor numbers are worked out from the channels.
 */
#include "acquisition/sensor_fault_dlg.h"

#include <cstdio>

#include "acquisition/sensor_check.h"

namespace qv {

std::string OutOfRangeText(const std::array<double, 4>& channelVolts) {
    // The sensors in their own order, each with the channel it is wired to.
    static constexpr std::array<int, 4> kChannelOfSensor = {0, 2, 1, 3};
    // Stays empty until a sensor is out of range, which also selects the separator: 0 V on channel
    // 0 and 9.95 V on channel 1 give "Out of range: Sensor 1 (0.00 V), Sensor 3 (9.95 V)."
    std::string text;
    for (int sensor = 1; sensor <= 4; ++sensor) {
        const double volts = channelVolts[static_cast<std::size_t>(kChannelOfSensor[sensor - 1])];
        if (ClassifySensor(volts) != SensorClass::OutOfRange) continue;
        char reading[48];
        std::snprintf(reading, sizeof reading, "Sensor %d (%.2f V)", sensor, volts);
        text += (text.empty() ? "Out of range: " : ", ") + std::string(reading);
    }
    return text.empty() ? text : text + ".";
}

FixedDialog SensorFaultDialog(const std::array<double, 4>& channelVolts) {
    FixedDialog d;
    d.id = kSensorFaultDialogId;
    d.caption = "Sensor Fault";
    d.texts = {
        "The readings from the sensors suggests that there may be a fault.",
        "The fault could be a damaged cable or in the connector, possibly caused by coolant "
        "contamination.",
        "Each sensor can be checked by placing a metal object, such as a screwdriver blade, in "
        "front "
        "of the sensing face and observing the voltage reading as given on the Calibration or "
        "Static "
        "Measurement page.",
        "It should be 10V (or very close) when nothing is in front of the sensor, but decrease to "
        "about 0 to 1V when the metal object is held against the sensor face.",
    };
    // Left out when no sensor is out of range, so the box has no blank paragraph.
    if (std::string named = OutOfRangeText(channelVolts); !named.empty())
        d.texts.push_back(std::move(named));
    d.buttons = {"OK"};
    d.defaultButton = 0;
    d.closeButton = 0;
    return d;
}

void ShowSensorFault(Ui& ui, const std::array<double, 4>& channelVolts) {
    ui.Ask(SensorFaultDialog(channelVolts));
}

}  // namespace qv
