#pragma once
// Set-up values given by name ("BeforeDomerAngle=170",
// "Position2.ForwardStart=116"), checked as the set-up screen checks what is
// typed or chosen in it, for `qvn-cli setup set`.

#include <optional>
#include <string>
#include <string_view>

#include "model/setup_file.h"
#include "platform/paths.h"

namespace qv {

// Applies one assignment; the message when the key is unknown or the value
// cannot be taken (the set-up is then unchanged). Keys: the set-up's field
// names, "PositionN.<field>" for a gauge position's (N 1 or 2),
// "Marker=ANGLE:TEXT" to insert or replace a marker and "DeleteMarker=ANGLE".
std::optional<std::string> AssignSetupValue(const Paths& paths, SetupFile& setup,
                                            std::string_view key, std::string_view value);

// What OK does to a set-up before it is stored: a vertical bodymaker's
// orientation 1 and wear-bars 0, no compensation factor but a Ragsdale's,
// the zones derived.
void FinishSetup(SetupFile& setup);

// The message naming every gain calibration of the set-up found neither in
// its gauge ring's folder nor in the calibration root; nothing when all are.
std::optional<std::string> MissingGainCalibrations(const Paths& paths, const SetupFile& setup);

}  // namespace qv
