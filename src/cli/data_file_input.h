#pragma once
// Reading a data file named on the command line.

#include <string>

#include "record/measurement_record.h"

namespace qv::cli {

// The record of the data file at `path`, read as the program opens it into an
// empty document. Throws std::runtime_error when the file cannot be read whole or holds numbers no
// gauge ring reads.
MeasurementRecord LoadDataFile(const std::string& path, int siteProfile);

// The --site-profile option (0–12, default 0) that chooses the oldest
// layout's wear-bar default.
int SiteProfileOption(const class CliArgs& args);

}  // namespace qv::cli
