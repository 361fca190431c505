#pragma once
// Where static measurement files live and what they are called: one file a
// bodymaker and day, "Static BM3 ~05 Mar 2024.stm", with numbered files
// "... (1).stm" to "(8)" once a day's file is full, in the bodymaker's folder
// of the plant / line / bodymaker tree.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace qv {

namespace fs = std::filesystem;

inline constexpr int kStaticOverflowFiles = 8;

// number 0: the day's base file; 1..8: the numbered files.
std::string StaticFileName(std::string_view bodymaker, const LocalDateTime& day, int number = 0);
// The file of a date text as the viewer lists it ("05 Mar 2024 (1)").
std::string StaticFileNameOfDate(std::string_view bodymaker, std::string_view dateText);

// The part after the last "~", without ".stm".
std::string StaticDateText(std::string_view fileName);
// The part before " ~", without its leading "Static ".
std::string StaticBodymakerOf(std::string_view fileName);

// The data folder, then plant, line and bodymaker where each is neither
// empty nor " ". Nothing when a level is not a name a folder may have.
std::optional<fs::path> StaticFolder(const fs::path& dataFolder, std::string_view plant,
                                     std::string_view line, std::string_view bodymaker);

struct StaticDateEntry {
    std::string dateText;
    std::string fileName;
};
// The .stm files of `folder`, newest first; files of equal times in reverse
// alphabetical order of their names.
std::vector<StaticDateEntry> ListStaticDates(const fs::path& folder);

}  // namespace qv
