#include "acquisition/sensor_fault_dlg.h"

namespace qv {

FixedDialog SensorFaultDialog() {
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
    d.buttons = {"OK"};
    d.defaultButton = 0;
    d.closeButton = 0;
    return d;
}

void ShowSensorFault(Ui& ui) {
    ui.Ask(SensorFaultDialog());
}

}  // namespace qv
