/*
 * Decides where a measurement is filed and marks the record to match. DatabaseSavePath walks down
 * the chosen levels, composes the file name and returns a path, a missing-folder flag or a
 * refusal, without writing anything. StampDatabaseSave changes the record itself. Both work from
 * the same SaveChoice, so path and stored location agree.
 */
#include "database/database_save.h"

#include "database/database_paths.h"
#include "database/save_name.h"
#include "model/field_text.h"
#include "platform/binio.h"
#include "platform/paths.h"

namespace qv {

namespace {

// A level folder that is a link could lead anywhere: only a real folder is
// entered.
bool IsRealFolder(const fs::path& folder) {
    // symlink_status does not follow links, so a link to a folder is reported as a link and fails,
    // as does a missing entry.
    std::error_code ec;
    const auto status = fs::symlink_status(folder, ec);
    return !ec && fs::is_directory(status);
}

SavePath Refused(std::string why) {
    SavePath refused;
    refused.refusal = std::move(why);
    return refused;
}

}  // namespace

SavePath DatabaseSavePath(const fs::path& dataFolder, const MeasurementRecord& record,
                          const SaveChoice& choice) {
    fs::path folder = dataFolder;
    for (const std::string_view level : {choice.plant, choice.line, choice.bodymaker}) {
        // An unused level is skipped before the name check, as it adds no folder.
        if (!IsRealLevel(level)) continue;
        if (auto problem = CheckTypedName(level)) return Refused(std::move(*problem));
        folder /= std::string(level);
        // Tested at every level, before the next is appended, so a link higher up is not passed
        // through unnoticed.
        if (!IsRealFolder(folder)) {
            SavePath missing;
            missing.folderMissing = true;
            return missing;
        }
    }
    // File names on this system are UTF-8: a Windows-1252 name is decoded.
    const std::string position = FieldText(record.GaugePositionName);
    const std::string date = DashedDate(TextOf(record.DateText));
    // The pieces are checked one by one before they are joined, so the refusal concerns the piece
    // at fault.
    for (const std::string_view part : {std::string_view(position), std::string_view(date),
                                        std::string_view(choice.additionalInfo)})
        if (auto problem = CheckNamePart(part)) return Refused(std::move(*problem));
    const std::string name = ComposeDataFileName(choice.bodymaker, position, date,
                                                 choice.makingCans, choice.additionalInfo);
    if (auto problem = CheckTypedName(name)) return Refused(std::move(*problem));
    SavePath save;
    save.path = folder / name;
    // After normalising, the parent must still be the chosen folder; a name such as "../x.dat"
    // would change it.
    if (save.path.lexically_normal().parent_path() != folder.lexically_normal())
        return Refused("The name \"" + name + "\" would leave the bodymaker folder.");
    return save;
}

void DashDateText(MeasurementRecord& record) {
    // The text length guards both writes: character 2 or 5 is touched only when it lies within the
    // text. "05/03/24" has length 8, so both are set.
    const std::size_t length = TextOf(record.DateText).size();
    if (length > 2) record.DateText[2] = '-';
    if (length > 5) record.DateText[5] = '-';
}

void StampDatabaseSave(MeasurementRecord& record, const SaveChoice& choice) {
    DashDateText(record);
    const std::string location = ComposeLocationText(choice.bodymaker, choice.line, choice.plant);
    SetText(record.LocationText, location);
    // The stored length is one more than the text's: 10 characters give 11.
    record.LocationLength = static_cast<std::int16_t>(location.size() + 1);
    record.MakingCans = choice.makingCans ? 1 : 0;
}

}  // namespace qv
