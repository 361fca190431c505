// qvn-cli options show | options set KEY=VALUE... [--root DIR]: the settings
// of "units.ini" as JSON, and changes to them checked as the Options screen
// checks them (alarm limits in thou).

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/units_assignments.h"
#include "cli/cli_args.h"
#include "cli/cli_root.h"
#include "cli/commands.h"
#include "cli/dump_decoder.h"
#include "model/units_file.h"

namespace qv::cli {

namespace {

// Encodes the settings to the bytes of the units file and decodes those for display, so the JSON
// shows them as the file would hold them. The text is gathered in a string first, so an exception
// while decoding leaves nothing half printed.
void Print(const Settings& settings) {
    std::ostringstream out;
    JsonWriter json(out);
    DumpUnits(EncodeUnits(settings), {}, json);
    json.Finish();
    std::cout << out.str();
}

}  // namespace

int RunOptions(const Args& args) {
    const CliArgs parsed(args, {"root"}, {});
    const std::string& verb = parsed.Required(0, "show or set");
    const CliPaths root = CliPathsOf(parsed);
    Settings settings;
    LoadUnits(root.paths, settings);
    if (verb == "show") {
        if (parsed.Positional().size() > 1) throw UsageError("options show takes nothing more");
        Print(settings);
        return 0;
    }
    if (verb != "set") throw UsageError("options show or options set, not \"" + verb + "\"");
    if (parsed.Positional().size() < 2) throw UsageError("options set needs KEY=VALUE");
    // Index 0 is the verb, so assignments start at 1. They change the settings in memory, on top
    // of what LoadUnits gave; one refusal throws before SaveUnits, so a bad last assignment also
    // keeps the earlier ones out of the file.
    for (std::size_t i = 1; i < parsed.Positional().size(); ++i) {
        const std::string& assignment = parsed.Positional()[i];
        // The first equals sign splits the text: "A=b=c" gives key "A" and value "b=c", and "A="
        // passes on an empty value.
        const auto eq = assignment.find('=');
        if (eq == std::string::npos) throw UsageError("\"" + assignment + "\" is not KEY=VALUE");
        if (const auto refused =
                AssignUnitsValue(settings, assignment.substr(0, eq), assignment.substr(eq + 1)))
            throw std::runtime_error(*refused);
    }
    if (const FileResult saved = SaveUnits(root.paths, settings); !saved)
        throw std::runtime_error(saved.error);
    Print(settings);
    return 0;
}

}  // namespace qv::cli
