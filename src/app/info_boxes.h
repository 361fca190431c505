#pragma once
// The information boxes of the main window: About (dialog 100) and the box
// shown once at start-up over the empty view (dialog 202).

#include <string_view>

#include "platform/ui.h"

namespace qv {

inline constexpr const char* kProductName = "Quorvane";
inline constexpr const char* kProductVersion = "Version 1.0";

FixedDialog AboutBox();
FixedDialog StartupInformationBox();

// The one line shown for a command whose screen this build does not have yet.
void TellNotAvailableYet(Ui& ui, std::string_view command);

}  // namespace qv
