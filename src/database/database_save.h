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

// Where a save goes, or why it cannot.
struct SavePath {
    fs::path path;               // set when the save may go ahead
    bool folderMissing = false;  // the bodymaker folder cannot be entered
    std::string refusal;         // a level or a piece of the file name that fails the name check
    explicit operator bool() const { return !path.empty(); }
};

// The full path the record is saved to. Every level name and every text the
// file name is composed of (position name, date text, additional info) passes
// the typed-name check, every level is exactly a folder (never a link), and
// the path is verified to lie inside the bodymaker folder. The date text is
// read with its separators set to '-'.
SavePath DatabaseSavePath(const fs::path& dataFolder, const MeasurementRecord& record,
                          const SaveChoice& choice);

// The date text's separators (characters 3 and 6) set to '-' (older records
// used '/'); every other byte of the field stays as stored.
void DashDateText(MeasurementRecord& record);

// What filing the record into the database changes in it: the date
// separators, LocationText and LocationLength, MakingCans.
void StampDatabaseSave(MeasurementRecord& record, const SaveChoice& choice);

}  // namespace qv
