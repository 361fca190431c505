#pragma once
// The root folder a sub-command works on (--root DIR, else ~/Quorvane) and
// what it takes from the root's settings.

#include <filesystem>

#include "cli/cli_args.h"
#include "platform/paths.h"

namespace qv::cli {

struct CliPaths {
    Paths paths;
    std::filesystem::path dataFolder;  // the root's DataFolder setting
    int siteProfile = 0;
};

CliPaths CliPathsOf(const CliArgs& args);

}  // namespace qv::cli
