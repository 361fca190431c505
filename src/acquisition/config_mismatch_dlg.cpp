/*
 * Builds and shows a fixed error box with a single OK button.
 */
#include "acquisition/config_mismatch_dlg.h"

namespace qv {

FixedDialog ConfigMismatchDialog() {
    FixedDialog d;
    d.id = kConfigMismatchDialogId;
    d.caption = "Error";
    d.texts = {
        "The CB.CFG config file does not match the USB hardware device.",
        "Close the Quorvane and then, with the USB interface connected to the computer, run the "
        "InstaCal program. This should automatically detect the hardware device and update the "
        "CB.CFG file.",
        "InstaCal can then be closed before trying the Quorvane again.",
    };
    d.buttons = {"OK"};
    // Index 0 is the OK button, the only entry in the list above.
    d.closeButton = 0;
    d.icon = DialogIcon::Error;
    return d;
}

void ShowConfigMismatch(Ui& ui) {
    // The answer is dropped, since one button leaves nothing to choose.
    ui.Ask(ConfigMismatchDialog());
}

}  // namespace qv
