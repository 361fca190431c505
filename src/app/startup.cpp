/*
 * Prepares the installation folders and settles which set-up the program begins with. Loading
 * falls through in order: the stored name, the file it names, then a default set-up. Problems are
 * gathered as text instead of ending the start, and the calibrations come last because they depend
 * on whichever set-up was taken.
 */
#include "app/startup.h"

#include "calibration/calibration_store.h"
#include "calibration/setup_store.h"
#include "model/setup_name_file.h"

namespace qv {

FileResult CreateInstallationFolders(const Paths& paths) {
    for (const fs::path& folder :
         {paths.Root(), paths.SetupFolder(), paths.CalibrationFolder(), paths.DefaultDataFolder()})
        if (auto made = EnsureFolder(folder); !made) return made;
    return FileResult::Ok();
}

std::vector<std::string> LoadSetupAtStart(AppState& state) {
    std::vector<std::string> problems;
    const auto note = [&](const FileResult& r) {
        if (!r) problems.push_back(r.error);
    };

    bool loaded = false;
    if (const auto fileName = ReadSetupNameFile(state.paths)) {
        const std::string name = StripSetupExtension(*fileName);
        if (const auto path = SetupFilePath(state.paths, name)) {
            const SetupReadReport report =
                ReadSetup(state.paths, state.settings.SiteProfile, *path, state.setup);
            // Stays false when no name was stored, the name gives no path or the file is refused;
            // each case leads to the default set-up below.
            loaded = static_cast<bool>(report);
            if (loaded) state.settings.SetupName = name;
            // A missing file is the ordinary way to a default set-up; a refused one is worth
            // telling.
            if (!loaded && fs::exists(*path)) problems.push_back(report.error);
            problems.insert(problems.end(), report.notes.begin(), report.notes.end());
        }
    }
    if (!loaded)
        note(CreateDefaultSetup(state.paths, state.setup, state.settings, state.calibration));
    note(LoadAtStartUp(state.paths, state.settings.SiteProfile, state.setup, state.calibration));
    return problems;
}

}  // namespace qv
