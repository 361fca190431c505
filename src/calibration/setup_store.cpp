#include "calibration/setup_store.h"

#include "calibration/calibration_store.h"

namespace qv {

namespace {

// The default gain files, always in the calibration root.
FileResult WriteRootDefaultGains(const Paths& paths) {
    const SetupFile rootSetup;  // no gauge ring name: the calibration root
    FileResult result = WriteDefaultGainFile(paths, rootSetup, GainKind::Ram);
    const FileResult punch = WriteDefaultGainFile(paths, rootSetup, GainKind::Punch);
    return result ? punch : result;
}

}  // namespace

std::optional<fs::path> SetupFilePath(const Paths& paths, std::string_view setupName) {
    if (CheckTypedName(setupName)) return std::nullopt;
    return paths.SetupFolder() / (std::string(setupName) + ".stp");
}

SetupReadReport ReadSetup(const Paths& paths, int siteProfile, const fs::path& file,
                          SetupFile& setup) {
    const auto bytes = ReadWholeFile(file);
    if (!bytes) {
        SetupReadReport missing;
        missing.error = "Cannot open the set-up file \"" + file.string() + "\"";
        return missing;
    }
    SetupReadReport report = DecodeSetup(*bytes, siteProfile, setup);
    if (report && report.oldestLayout)
        if (const FileResult written = WriteRootDefaultGains(paths); !written)
            report.notes.push_back(written.error);
    return report;
}

FileResult WriteSetup(const Paths& paths, const SetupFile& setup, std::string_view setupName) {
    const auto path = SetupFilePath(paths, setupName);
    if (!path)
        return FileResult::Failed("\"" + std::string(setupName) + "\" cannot be a set-up name");
    return WriteFileAtomic(*path, EncodeSetup(setup));
}

FileResult CreateDefaultSetup(const Paths& paths, SetupFile& setup, Settings& settings,
                              GaugeCalibration& calibration) {
    setup = DefaultSetup();
    calibration.ramGain = DefaultGain(GainKind::Ram);
    calibration.punchGain = DefaultGain(GainKind::Punch);
    settings.SetupName = "Default";
    FileResult result = WriteRootDefaultGains(paths);
    const FileResult written = WriteSetup(paths, setup, settings.SetupName);
    return result ? written : result;
}

}  // namespace qv
