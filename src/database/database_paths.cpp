/*
 * Holds the rules by which level names become folders and names are matched. An unused or empty
 * level adds nothing to a path, so one function serves trees of different depth.
 */
#include "database/database_paths.h"

#include <algorithm>

#include "platform/text_case.h"

namespace qv {

bool IsRealLevel(std::string_view name) {
    return !name.empty() && name != kUnusedLevel;
}

fs::path LevelFolder(const fs::path& dataFolder, std::string_view plant, std::string_view line,
                     std::string_view bodymaker) {
    fs::path folder = dataFolder;
    // Plant " ", line "L1" and bodymaker "BM3" give the data folder followed by L1/BM3.
    for (const std::string_view level : {plant, line, bodymaker})
        if (IsRealLevel(level)) folder /= std::string(level);
    return folder;
}

std::optional<std::string> FindNoCase(const std::vector<std::string>& names,
                                      std::string_view name) {
    const auto same = [name](const std::string& candidate) {
        return EqualsNoCase(candidate, name);
    };
    const auto it = std::find_if(names.begin(), names.end(), same);
    if (it == names.end()) return std::nullopt;
    // Returns the spelling of the list, not the one asked for; the first match wins.
    return *it;
}

}  // namespace qv
