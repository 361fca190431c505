/*
 * Builds the names of static measurement files, takes them apart again and lists a folder's files
 * for choosing. The two naming functions write the same layout, so a date text cut from a listed
 * name, put back with its bodymaker, gives that file's name again. The folder of a bodymaker is
 * worked out separately, and only after its levels have passed the name check.
 */
#include "static/static_names.h"

#include <algorithm>
#include <cstdint>

#include "database/database_paths.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

namespace {

constexpr std::string_view kPrefix = "Static ";
constexpr std::string_view kExtension = ".stm";

}  // namespace

std::string StaticFileName(std::string_view bodymaker, const LocalDateTime& day, int number) {
    std::string name = std::string(kPrefix) + std::string(bodymaker) + " ~" + EnglishDateText(day);
    if (number > 0) name += " (" + std::to_string(number) + ")";
    return name + std::string(kExtension);
}

std::string StaticFileNameOfDate(std::string_view bodymaker, std::string_view dateText) {
    return std::string(kPrefix) + std::string(bodymaker) + " ~" + std::string(dateText) +
           std::string(kExtension);
}

std::string StaticDateText(std::string_view fileName) {
    // The last "~" counts, so one inside the bodymaker's name does no harm: "Static A~1 ~05 Mar
    // 2024 (1).stm" gives "05 Mar 2024 (1)". A name without "~" loses only its extension.
    if (const auto tilde = fileName.rfind('~'); tilde != std::string_view::npos)
        fileName.remove_prefix(tilde + 1);
    if (fileName.ends_with(kExtension)) fileName.remove_suffix(kExtension.size());
    return std::string(fileName);
}

std::string StaticBodymakerOf(std::string_view fileName) {
    if (const auto at = fileName.find(" ~"); at != std::string_view::npos)
        fileName = fileName.substr(0, at);
    if (fileName.starts_with(kPrefix)) fileName.remove_prefix(kPrefix.size());
    return std::string(fileName);
}

std::optional<fs::path> StaticFolder(const fs::path& dataFolder, std::string_view plant,
                                     std::string_view line, std::string_view bodymaker) {
    // Levels that are empty or " " skip the name check, as they add no folder.
    for (const std::string_view level : {plant, line, bodymaker})
        if (IsRealLevel(level) && CheckTypedName(level)) return std::nullopt;
    return LevelFolder(dataFolder, plant, line, bodymaker);
}

std::vector<StaticDateEntry> ListStaticDates(const fs::path& folder) {
    struct Found {
        std::string name;
        std::int64_t time;
    };
    std::vector<Found> found;
    // Times are read once, before sorting, so the order stays consistent even if a file is written
    // meanwhile. A file whose time cannot be read counts as time 0.
    for (const std::string& name : ListFiles(folder, kExtension))
        found.push_back({name, ModificationTime(folder / name).value_or(0)});
    // With equal times the day's base file comes first, then "(2)", then "(1)", because "." sorts
    // after a blank.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.time != b.time ? a.time > b.time : a.name > b.name;
    });
    std::vector<StaticDateEntry> out;
    for (const Found& f : found) out.push_back({StaticDateText(f.name), f.name});
    return out;
}

}  // namespace qv
