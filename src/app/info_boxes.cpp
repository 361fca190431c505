#include "app/info_boxes.h"

namespace qv {

FixedDialog AboutBox() {
    return FixedDialog{100,
                       "About Quorvane",
                       {kProductName, kProductVersion,
                        "Measurement and Analysis of Bodymaker Alignment"},
                       {"OK"},
                       0,
                       0,
                       DialogIcon::Information};
}

FixedDialog StartupInformationBox() {
    return FixedDialog{202,
                       kProductName,
                       {kProductName, "Measurement and Analysis of Bodymaker Alignment",
                        kProductVersion},
                       {"OK"},
                       0,
                       0,
                       DialogIcon::Information};
}

}  // namespace qv
