#pragma once
// Where and under which name a measurement is filed in the database, and the
// location it then carries. Shared by the Save screen and qvn-cli.

#include <filesystem>
#include <optional>
#include <string>

#include "record/measurement_record.h"

namespace qv {

namespace fs = std::filesystem;

struct SaveChoice {
    std::string plant, line, bodymaker;
    bool makingCans = false;
    std::string additionalInfo;
};

// The full path the record is saved to, or nothing when the bodymaker folder
// cannot be entered or a level names no single folder ("..", "a/b"). The date
// text is read with its separators set to '-'.
std::optional<fs::path> DatabaseSavePath(const fs::path& dataFolder,
                                         const MeasurementRecord& record, const SaveChoice& choice);

// The date text's separators set to '-' (older records used '/').
void DashDateText(MeasurementRecord& record);

// What filing the record into the database changes in it: the date
// separators, LocationText and LocationLength, MakingCans.
void StampDatabaseSave(MeasurementRecord& record, const SaveChoice& choice);

}  // namespace qv
