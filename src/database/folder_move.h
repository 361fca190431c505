#pragma once
// Moves the existing entries of the data folder into a new plant or line
// folder. A move never loses a file: an entry that cannot be moved stays
// where it was, and only folders left truly empty, with their copy made in
// the new folder, are removed.

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

namespace fs = std::filesystem;

// Moves every entry of `source` except the folder `newFolderName` into
// source/newFolderName, then removes the folders the move emptied. Returns
// one line for each entry that could not be moved or removed.
std::vector<std::string> MoveIntoNewFolder(const fs::path& source,
                                           const std::string& newFolderName);

}  // namespace qv
