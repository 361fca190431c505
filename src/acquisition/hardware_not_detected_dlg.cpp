/*
 * Fills in the fixed warning box for a device that does not answer and asks it through the Ui; the
 * box is built without a Ui, so its contents can be had without showing anything.
 */
#include "acquisition/hardware_not_detected_dlg.h"

namespace qv {

FixedDialog HardwareNotDetectedDialog() {
    FixedDialog d;
    d.id = kHardwareNotDetectedDialogId;
    d.caption = "Hardware not detected";
    d.texts = {
        "The data-acquisition hardware was not detected. This will be either the PCMCIA card or "
        "the USB interface depending on which option is selected.",
        "Make sure the correct Hardware option is selected in Options.",
        "If the hardware is not connected, close the software, connect the hardware device and "
        "restart.",
        "If using the USB interface option, it may be necessary to run the InstaCal program to "
        "update the config file. This can be found in 'All Programs' in the 'Measurement "
        "Computing' folder. After the board has been detected, InstaCal can be closed.",
    };
    d.buttons = {"OK"};
    // Index 0 is OK, the only entry in the button list, so closing the box counts as pressing it.
    d.closeButton = 0;
    d.icon = DialogIcon::Warning;
    return d;
}

void ShowHardwareNotDetected(Ui& ui) {
    ui.Ask(HardwareNotDetectedDialog());
}

}  // namespace qv
