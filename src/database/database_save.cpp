#include "database/database_save.h"

#include "database/database_paths.h"
#include "database/save_name.h"
#include "platform/binio.h"

namespace qv {

namespace {

// One folder of the tree, never a way out of it (names typed into qvn-cli).
bool IsOneFolder(std::string_view level) {
    return !IsRealLevel(level) ||
           (level != "." && level != ".." && level.find('/') == std::string_view::npos);
}

}  // namespace

std::optional<fs::path> DatabaseSavePath(const fs::path& dataFolder,
                                         const MeasurementRecord& record,
                                         const SaveChoice& choice) {
    for (const std::string_view level : {choice.plant, choice.line, choice.bodymaker})
        if (!IsOneFolder(level)) return std::nullopt;
    const fs::path folder = LevelFolder(dataFolder, choice.plant, choice.line, choice.bodymaker);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    return folder / ComposeDataFileName(choice.bodymaker, TextOf(record.GaugePositionName),
                                        TextOf(record.DateText), choice.makingCans,
                                        choice.additionalInfo);
}

void DashDateText(MeasurementRecord& record) {
    SetText(record.DateText, DashedDate(TextOf(record.DateText)));
}

void StampDatabaseSave(MeasurementRecord& record, const SaveChoice& choice) {
    DashDateText(record);
    const std::string location = ComposeLocationText(choice.bodymaker, choice.line, choice.plant);
    SetText(record.LocationText, location);
    record.LocationLength = static_cast<std::int16_t>(location.size() + 1);
    record.MakingCans = choice.makingCans ? 1 : 0;
}

}  // namespace qv
