#pragma once
// The file list of the Load screen: one row per data file of a bodymaker
// folder, newest first, read from the file names alone.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace fs = std::filesystem;

struct LoadRow {
    std::string condition;  // "making cans    " or blank
    std::string date;       // "%d %b %Y"
    std::string time;       // "%H:%M" of the file's time: a database save stamps the capture time
    std::string position;
    std::string additionalInfo;
    std::string fileName;  // with ".dat"
    std::int64_t modified = 0;
};

// The blank of an empty condition or position column.
inline const std::string kBlankColumn(25, ' ');
inline constexpr std::string_view kMakingCansColumn = "making cans    ";

// The row of one file title (its name without the last four characters);
// `modified` gives the date when the title carries none.
LoadRow LoadRowOf(std::string_view title, std::int64_t modified);

// All "*.dat" files of the folder, newest first; equal times keep the
// folder's (name) order.
std::vector<LoadRow> ListLoadRows(const fs::path& folder);

// "05-03-24" as "05 Mar 2024"; a text that is no such date is returned as is.
std::string LoadDate(std::string_view dashedDate);

}  // namespace qv
