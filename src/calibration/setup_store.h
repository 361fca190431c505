#pragma once
// Set-up files in the "Setup Files" folder: reading, writing and the default
// set-up.

#include <string_view>

#include "model/gauge_calibration.h"
#include "model/settings.h"
#include "model/setup_codec.h"
#include "model/setup_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

// "<Setup Files>/<name>.stp"; nothing for a name that cannot be a file name.
std::optional<fs::path> SetupFilePath(const Paths& paths, std::string_view setupName);

// Reads a set-up file into `setup` (unchanged when the file is missing or
// refused). A 44-byte file also writes the default gain files into the
// calibration root again; a failure to do so is added to the notes.
SetupReadReport ReadSetup(const Paths& paths, int siteProfile, const fs::path& file,
                          SetupFile& setup);

// Writes `setup` as "<name>.stp" in the layout written today.
FileResult WriteSetup(const Paths& paths, const SetupFile& setup, std::string_view setupName);

// Fills `setup` with the default set-up, writes "Default Ram.cal" and
// "Default Punch.cal" into the calibration root unless a readable one is
// there already (their gains become the calibration's), writes
// "Default.stp" and sets SetupName to "Default". The
// set-up in memory is the default one even when a write fails; the result
// names the first failure.
FileResult CreateDefaultSetup(const Paths& paths, SetupFile& setup, Settings& settings,
                              GaugeCalibration& calibration);

}  // namespace qv
