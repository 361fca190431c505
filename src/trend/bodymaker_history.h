#pragma once
// The history of one bodymaker: every data file of its database folder read
// in turn (one record in memory at a time), ordered by capture time, with the
// figures the Primary Display shows for each.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "record/measurement_record.h"

namespace qv {

namespace fs = std::filesystem;

// The Primary Display's figures of one measurement, thou. A figure the
// Primary Display would not show (too few strokes, no doming, making cans)
// is empty.
struct HistoryFigures {
    std::optional<float> toolpackFirst;  // misalignment to the tool-pack, first 5 strokes
    std::optional<float> toolpackLast;   // ... last 5 strokes
    std::optional<float> drift;
    std::optional<float> shift;        // forward-return stroke shift
    std::optional<float> domeAverage;  // misalignment to the dome station
    std::optional<float> domeWorst;    // ... worst stroke
    std::int16_t speedCpm = 0;
};

struct HistoryEntry {
    std::string fileName;          // with ".dat"
    std::int64_t captureTime = 0;  // Unix seconds
    bool timeFromFile = false;     // the record's date could not be read: the file time
    int position = 1;              // gauge position 1 or 2
    std::string positionName;      // UTF-8 (a stored Windows-1252 text decoded)
    bool makingCans = false;
    std::string comments;        // UTF-8
    std::string additionalInfo;  // of the file title, for a database file
    HistoryFigures figures;
};

struct BodymakerHistory {
    std::vector<HistoryEntry> entries;    // oldest first
    std::vector<std::string> unreadable;  // file names that are no readable data file
};

// The figures of one record, as the Primary Display works them out.
HistoryFigures HistoryFiguresOf(const MeasurementRecord& record);

// Every "*.dat" file of `folder`. Ordered by capture time (the record's date
// and time, else the file time); equal times by file time, then by name.
BodymakerHistory ReadBodymakerHistory(const fs::path& folder, int siteProfile);

}  // namespace qv
