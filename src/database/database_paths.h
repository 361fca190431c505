#pragma once
// The path rule of the plant / line / bodymaker tree below the data folder.
// A level that the tree's configuration does not use is named " ".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace fs = std::filesystem;

inline constexpr std::string_view kUnusedLevel = " ";

// A level name that stands for a folder: neither empty nor " ".
bool IsRealLevel(std::string_view name);

// The data folder followed by each real level name in turn.
fs::path LevelFolder(const fs::path& dataFolder, std::string_view plant, std::string_view line,
                     std::string_view bodymaker = {});

// The entry of `names` equal to `name` without regard to case.
std::optional<std::string> FindNoCase(const std::vector<std::string>& names, std::string_view name);

// The remembered selection of the Save and Load screens, empty at start.
struct DatabaseSelection {
    std::string LastPlant;
    std::string LastLine;
    std::string LastBodymaker;
};

}  // namespace qv
