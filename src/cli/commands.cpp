#include "cli/commands.h"

namespace qv::cli {

// Each sub-command lives in its own cmd_<name>.cpp.

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"dump", "dump PATH [--site-profile N]   decode a settings, set-up or calibration file as JSON",
         RunDump},
    };
    return commands;
}

}  // namespace qv::cli
