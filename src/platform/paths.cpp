/*
 * Translates between paths stored in Windows form and real folders below one root, and checks
 * names before they become files. FromStored and ToStored work on the text of a path alone and do
 * not look at the disk. FromStored builds translated paths through AppendParts, which keeps them
 * below the root; a path starting with a slash bypasses it. CheckTypedName runs CheckNamePart
 * first for the characters and then adds rules that concern the whole name.
 */
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace qv {

namespace {

constexpr std::string_view kStoredRoot = "C:\\Quorvane";

bool IsDrivePath(std::string_view s) {
    return s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
}

// The casts to unsigned char matter because std::tolower is undefined for a negative char, which a
// UTF-8 byte can be.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// Appends the parts of a backslash- or slash-separated path, dropping empty
// parts and "." and ".." so a stored path cannot climb out of its base.
fs::path AppendParts(fs::path base, std::string_view rest) {
    std::size_t start = 0;
    // The bound includes rest.size() so that an empty rest or a trailing separator ends the loop
    // through one empty part. Dropping empty parts also handles the leading separator: "\Data
    // Files" adds just "Data Files".
    while (start <= rest.size()) {
        std::size_t end = rest.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = rest.size();
        const std::string_view part = rest.substr(start, end - start);
        if (!part.empty() && part != "." && part != "..") base /= std::string(part);
        start = end + 1;
    }
    return base;
}

}  // namespace

Paths Paths::ForCurrentUser() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the password database is asked next, and /tmp serves when
    // that has no entry either.
    if (home == nullptr || *home == '\0') {
        if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
    }
    return Paths(fs::path(home != nullptr ? home : "/tmp") / "Quorvane");
}

fs::path Paths::FromStored(std::string_view stored) const {
    if (IsDrivePath(stored)) {
        const std::string_view afterDrive = stored.substr(2);
        // The prefix is 9 characters long, so the next one must be a separator or the end.
        // "C:\QuorvaneOld\x" therefore fails the test and becomes <root>/C/QuorvaneOld/x.
        if (StartsWithNoCase(afterDrive, "\\Quorvane") &&
            (afterDrive.size() == 9 || afterDrive[9] == '\\' || afterDrive[9] == '/'))
            return AppendParts(root_, afterDrive.substr(9));
        // The drive letter is put in upper case so that "d:\x" and "D:\x" reach the same folder on
        // a case-sensitive file system.
        return AppendParts(
            root_ / std::string(
                        1, static_cast<char>(std::toupper(static_cast<unsigned char>(stored[0])))),
            afterDrive);
    }
    if (!stored.empty() && stored.front() == '/') return fs::path(std::string(stored));
    return AppendParts(root_, stored);
}

std::string Paths::ToStored(const fs::path& path) const {
    const fs::path rel = path.lexically_relative(root_);
    // A path outside the root gives a relative path that starts with "..", or an empty one when no
    // relation exists; both are written natively. The root itself gives "." and is stored without
    // a trailing backslash.
    if (!rel.empty() && *rel.begin() != "..") {
        std::string out(kStoredRoot);
        if (rel != ".")
            for (const auto& part : rel) out += "\\" + part.string();
        return out;
    }
    return path.string();
}

std::optional<std::string> CheckNamePart(std::string_view part) {
    for (const char c : part) {
        // Without the cast, a UTF-8 byte above 127 could be negative and be refused as a control
        // character.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) return "The name cannot contain control characters.";
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            return "The name \"" + std::string(part) + "\" cannot contain the character " + c +
                   ".\nA name may not contain any of these characters: \\ / : * ? \" < > |";
    }
    return std::nullopt;
}

std::optional<std::string> CheckTypedName(std::string_view name) {
    // This has to come first, since front() and back() below are undefined on an empty name.
    if (name.empty()) return "Please enter a name.";
    if (name == "." || name == "..")
        return "The name \"" + std::string(name) + "\" cannot be used.";
    if (auto problem = CheckNamePart(name)) return problem;
    // Linux hides such a name: the folder or file would be made, then never listed.
    if (name.front() == '.')
        return "The name \"" + std::string(name) +
               "\" cannot begin with a dot: such files and folders are hidden and would not be "
               "listed.";
    if (name.back() == '.' || name.back() == ' ')
        return "The name \"" + std::string(name) + "\" cannot end with a dot or a space.";
    return std::nullopt;
}

}  // namespace qv
