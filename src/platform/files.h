#pragma once
// Whole-file reads, atomic replacement, folder listings and modification
// times. Every path is absolute; nothing here changes the current folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/binio.h"

namespace qv {

namespace fs = std::filesystem;

// The outcome of a write or a folder operation: empty on success, otherwise a
// one-line description of what failed, for the caller to show.
struct FileResult {
    std::string error;
    // Set when a write that must not replace found the name taken.
    bool alreadyExists = false;
    explicit operator bool() const { return error.empty(); }
    static FileResult Ok() { return {}; }
    // clang-tidy 14 does not see the move into the aggregate.
    static FileResult Failed(std::string message) {  // NOLINT(performance-unnecessary-value-param)
        return {std::move(message)};
    }
};

// What a write does when a file of the target's name exists.
enum class ExistingFile { Replace, Keep };

std::optional<Bytes> ReadWholeFile(const fs::path& path);

// Writes the bytes to a temporary file in the same folder (unnamed where the
// file system allows), flushes it and only then gives it the target's name,
// so a failed or interrupted write leaves the previous file intact. A
// replaced file keeps its mode; a new one gets 0666 less the umask. With
// ExistingFile::Keep an existing file is never replaced, not even by a
// writer that raced this one: the result then says alreadyExists. Stale
// temporaries that killed writers of this program left in the folder are
// removed.
FileResult WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes,
                           ExistingFile existing = ExistingFile::Replace);

// Creates the folder and its parents when missing.
FileResult EnsureFolder(const fs::path& folder);

// A folder and nothing more: not a link, not hidden (a leading '.').
bool IsExactlyFolder(const fs::directory_entry& entry);

// Names of the entries of `folder` that are exactly folders: no files, no
// links, nothing hidden (a leading '.'). Sorted by name without regard to
// case (then by bytes), as a user reads a list.
std::vector<std::string> ListFolders(const fs::path& folder);

// Names of the regular files of `folder` whose name ends in `extension`
// (compared without regard to case, e.g. ".cal"). Sorted as ListFolders.
std::vector<std::string> ListFiles(const fs::path& folder, std::string_view extension);

// Modification time in seconds since 1970-01-01 UTC.
std::optional<std::int64_t> ModificationTime(const fs::path& path);
FileResult SetModificationTime(const fs::path& path, std::int64_t unixSeconds);

}  // namespace qv
