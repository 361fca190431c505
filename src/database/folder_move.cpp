/*
 * Moves everything in a folder into a new subfolder of that same folder without replacing files.
 * MoveContents first rebuilds the folder tree below the target and moves the other entries one by
 * one; RemoveEmptied then clears away the old folders left empty. Both add to one list of failures
 * and carry on, so a single bad entry does not stop the rest.
 */
#include "database/folder_move.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace qv {

namespace {

// A plain rename() would replace an existing file of the same name.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to, std::string& why) {
    // With RENAME_NOREPLACE the kernel tests for the name and renames in one step, so no other
    // program can create the target in between. An existing target gives EEXIST.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        why = errno == EEXIST ? "an entry of that name exists already" : std::strerror(errno);
        return false;
    }
    return true;
}

void MoveContents(const fs::path& from, const fs::path& to, const std::string& skipName,
                  std::vector<std::string>& failures) {
    std::error_code ec;
    // The entries are collected before anything is moved, because moving them while iterating
    // would change the directory being read.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    // If the listing breaks off, nothing from this folder is moved, not even the entries already
    // read.
    if (ec) {
        failures.push_back("\"" + from.string() + "\" could not be read.");
        return;
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // The new folder lies inside the source and must not be moved into itself. Deeper calls
        // pass an empty name, so a folder of the same name further down is moved normally.
        if (!skipName.empty() && name == skipName) continue;
        const fs::path target = to / name;
        if (IsExactlyFolder(entry)) {
            std::error_code cec;
            fs::create_directory(target, cec);
            // Tests for the folder instead of the result of create_directory, which is false for
            // one that exists. Contents are thus merged into an existing folder.
            if (!fs::is_directory(target, cec)) {
                failures.push_back("The folder \"" + target.string() + "\" could not be created.");
                continue;
            }
            MoveContents(entry.path(), target, {}, failures);
        } else {
            std::string why;
            if (!MoveWithoutReplacing(entry.path(), target, why))
                failures.push_back("\"" + entry.path().string() + "\" could not be moved: " + why +
                                   ".");
        }
    }
}

// Removes, depth first, the folders below `folder` that are empty and have
// their copy below `to`, except the top-level one named `keep`.
void RemoveEmptied(const fs::path& folder, const fs::path& to, const std::string& keep,
                   std::vector<std::string>& failures) {
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    // Subfolders go first, since a parent becomes empty only after them. A folder that still holds
    // an entry that could not be moved is not empty and stays, without a second failure message.
    for (const auto& entry : entries) {
        if (!IsExactlyFolder(entry) || (!keep.empty() && entry.path().filename() == keep)) continue;
        const fs::path copy = to / entry.path().filename();
        RemoveEmptied(entry.path(), copy, {}, failures);
        std::error_code rec;
        // The copy must exist too, so a folder that could not be recreated at the target is kept
        // even when empty.
        if (fs::is_empty(entry.path(), rec) && fs::is_directory(copy, rec) &&
            !fs::remove(entry.path(), rec))
            failures.push_back("The folder \"" + entry.path().string() +
                               "\" could not be removed.");
    }
}

}  // namespace

std::vector<std::string> MoveIntoNewFolder(const fs::path& source,
                                           const std::string& newFolderName) {
    std::vector<std::string> failures;
    // The new folder must already exist, as only folders below it are created here. With the new
    // name P, L1/BM1/a.dat becomes P/L1/BM1/a.dat, and the second pass removes the old BM1 and
    // then L1.
    MoveContents(source, source / newFolderName, newFolderName, failures);
    RemoveEmptied(source, source / newFolderName, newFolderName, failures);
    return failures;
}

}  // namespace qv
