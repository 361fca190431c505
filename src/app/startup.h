#pragma once
// The start-up steps that read the installation: its folders and the current
// set-up with its calibrations.

#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

// Creates the root, "Setup Files", "Calibration Files" and the default data
// folder when missing, so nothing is ever written into the current folder.
FileResult CreateInstallationFolders(const Paths& paths);

// Reads "setupname.ini" and the set-up it names, or creates the default
// set-up when either is missing (or the set-up file is refused), then loads
// the calibrations the set-up names. Returns what went wrong on the way (a
// refused file, a failed write), for the caller to tell; empty when all went
// well.
std::vector<std::string> LoadSetupAtStart(AppState& state);

}  // namespace qv
