/*
 * Works out the folders and site profile of a sub-command from --root, or from the current user's
 * paths without it.
 */
#include "cli/cli_root.h"

#include "model/settings.h"
#include "model/site_profile.h"
#include "model/units_file.h"

namespace qv::cli {

CliPaths CliPathsOf(const CliArgs& args) {
    const auto root = args.Option("root");
    Paths paths = root ? Paths(std::filesystem::absolute(*root)) : Paths::ForCurrentUser();
    Settings settings;
    LoadUnits(paths, settings);
    // Resolved before the return statement moves paths away.
    const fs::path dataFolder = paths.FromStored(settings.DataFolder);
    return {std::move(paths), dataFolder, SiteProfileOf(LocalComputerName())};
}

}  // namespace qv::cli
