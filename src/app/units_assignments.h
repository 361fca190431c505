#pragma once
// "units.ini" settings given by name ("Units=0", "AlarmForwardStroke=2.5"),
// checked as the Options screen checks them, for `qvn-cli options set`.
// Alarm limits are given in thou, as stored.

#include <optional>
#include <string>
#include <string_view>

#include "model/settings.h"

namespace qv {

// The message when the key is unknown or the value cannot be taken (the
// settings are then unchanged).
std::optional<std::string> AssignUnitsValue(Settings& settings, std::string_view key,
                                            std::string_view value);

}  // namespace qv
