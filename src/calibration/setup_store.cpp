/*
 * Reads and writes set-up files and keeps the default gain files in the calibration root in step
 * with them. Reading a file of the oldest layout rewrites both default gains, while creating the
 * default set-up keeps gain files that can be decoded. Where several files are written, a failure
 * does not stop the later writes, and the first failure is the one returned.
 */
#include "calibration/setup_store.h"

#include "calibration/calibration_files.h"
#include "calibration/calibration_store.h"

namespace qv {

namespace {

// The default gain files, always in the calibration root.
FileResult WriteRootDefaultGains(const Paths& paths) {
    const SetupFile rootSetup;  // no gauge ring name: the calibration root
    // Both files are attempted even when the first write fails.
    FileResult result = WriteDefaultGainFile(paths, rootSetup, GainKind::Ram);
    const FileResult punch = WriteDefaultGainFile(paths, rootSetup, GainKind::Punch);
    return result ? punch : result;
}

// The default set-up's gain files in the calibration root. A file that is
// there and readable is a calibration someone made: it is kept, and its gain
// is the one used.
FileResult WriteMissingRootDefaultGains(const Paths& paths, GaugeCalibration& calibration) {
    const SetupFile rootSetup;
    FileResult result = FileResult::Ok();
    for (const GainKind kind : {GainKind::Ram, GainKind::Punch}) {
        float& gain = kind == GainKind::Ram ? calibration.ramGain : calibration.punchGain;
        const auto bytes = ReadWholeFile(paths.CalibrationFolder() /
                                         (std::string(DefaultGainName(kind)) + ".cal"));
        // A file that is there but cannot be decoded is treated like a missing one and overwritten
        // with the default.
        if (const auto kept = bytes ? DecodeGain(*bytes) : std::nullopt) {
            gain = *kept;
            continue;
        }
        // Set before the write, so the gain in memory is the default even when the file cannot be
        // written.
        gain = DefaultGain(kind);
        // Testing `result` as well keeps the ram file's failure when the punch file fails too.
        if (const FileResult written = WriteDefaultGainFile(paths, rootSetup, kind);
            !written && result)
            result = written;
    }
    return result;
}

}  // namespace

std::optional<fs::path> SetupFilePath(const Paths& paths, std::string_view setupName) {
    // CheckTypedName yields a value when it objects to the name, so a result here means refusal.
    if (CheckTypedName(setupName)) return std::nullopt;
    return paths.SetupFolder() / (std::string(setupName) + ".stp");
}

SetupReadReport ReadSetup(const Paths& paths, int siteProfile, const fs::path& file,
                          SetupFile& setup) {
    const auto bytes = ReadWholeFile(file);
    // Returns before decoding, which leaves the caller's set-up untouched.
    if (!bytes) {
        SetupReadReport missing;
        missing.error = "Cannot open the set-up file \"" + file.string() + "\"";
        return missing;
    }
    SetupReadReport report = DecodeSetup(*bytes, siteProfile, setup);
    // A failed gain write becomes a note only: the set-up itself was read, so the report still
    // counts as a success.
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
    // Set-up and name are replaced before anything is written, so they hold the defaults whatever
    // the writes return.
    setup = DefaultSetup();
    settings.SetupName = "Default";
    FileResult result = WriteMissingRootDefaultGains(paths, calibration);
    const FileResult written = WriteSetup(paths, setup, settings.SetupName);
    return result ? written : result;
}

}  // namespace qv
