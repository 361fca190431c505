/*
 * The two box builders only return a description for the caller to show, while the third function
 * shows its message itself through Ui.
 */
#include "app/info_boxes.h"

#include <string>

namespace qv {

FixedDialog AboutBox() {
    return FixedDialog{
        100,
        "About Quorvane",
        {kProductName, kProductVersion, "Measurement and Analysis of Bodymaker Alignment"},
        {"OK"},
        0,
        0,
        DialogIcon::Information};
}

FixedDialog StartupInformationBox() {
    return FixedDialog{
        202,
        kProductName,
        {kProductName, "Measurement and Analysis of Bodymaker Alignment", kProductVersion},
        {"OK"},
        0,
        0,
        DialogIcon::Information};
}

void TellNotAvailableYet(Ui& ui, std::string_view command) {
    // A string_view cannot be joined to a string with + here, hence the copy.
    ui.Tell(kProductName, "\"" + std::string(command) + "\" is not available yet.");
}

}  // namespace qv
