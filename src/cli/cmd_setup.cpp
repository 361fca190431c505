// qvn-cli setup show [NAME] | setup set NAME KEY=VALUE... [--root DIR]: a
// set-up file as JSON, and changes to it checked as the Set-Up screen's OK
// checks them.

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/setup_assignments.h"
#include "calibration/setup_store.h"
#include "cli/cli_args.h"
#include "cli/cli_root.h"
#include "cli/commands.h"
#include "cli/dump_decoder.h"
#include "model/setup_codec.h"
#include "model/setup_name_file.h"
#include "platform/files.h"

namespace qv::cli {

namespace {

// The set-up's file, refused when the name cannot be a set-up name or the file is missing.
fs::path SetupFileOf(const Paths& paths, const std::string& name) {
    const auto path = SetupFilePath(paths, name);
    if (!path) throw UsageError("\"" + name + "\" cannot be a set-up name");
    // With the error code overload a path that cannot be examined counts as not a regular file, so
    // it ends in the message below and not in a filesystem exception.
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec))
        throw std::runtime_error("no set-up \"" + name + "\" in \"" + paths.SetupFolder().string() +
                                 "\"");
    return *path;
}

// Takes encoded bytes, so Show can pass the file as read and Set the set-up it has just encoded.
// The site profile goes to the decoder with them.
void Print(const Bytes& bytes, int siteProfile) {
    std::ostringstream out;
    JsonWriter json(out);
    DumpSetup(bytes, {siteProfile}, json);
    json.Finish();
    std::cout << out.str();
}

int Show(const CliArgs& parsed, const CliPaths& root) {
    if (parsed.Positional().size() > 2) throw UsageError("setup show takes one set-up name");
    std::string name;
    if (parsed.Positional().size() == 2)
        name = parsed.Positional()[1];
    else
        name = StripSetupExtension(ReadSetupNameFile(root.paths).value_or("Default.stp"));
    // Without a name on the command line, the one in the set-up name file is used, or
    // "Default.stp" when that gives none. Either way it passes through SetupFileOf, so a recorded
    // name whose file is gone is refused too.
    const auto bytes = ReadWholeFile(SetupFileOf(root.paths, name));
    if (!bytes) throw std::runtime_error("cannot read the set-up \"" + name + "\"");
    Print(*bytes, root.siteProfile);
    return 0;
}

// Reads the set-up, changes it in memory and writes it as the last step before printing, so a
// refused assignment or a missing calibration leaves the file as it was. SetupFileOf demands an
// existing file: this changes set-ups and does not create them.
int Set(const CliArgs& parsed, const CliPaths& root) {
    const std::string& name = parsed.Required(1, "NAME (the set-up to change)");
    if (parsed.Positional().size() < 3) throw UsageError("setup set needs KEY=VALUE");
    const fs::path path = SetupFileOf(root.paths, name);
    SetupFile setup;
    if (const SetupReadReport read = ReadSetup(root.paths, root.siteProfile, path, setup); !read)
        throw std::runtime_error(read.error);
    // Index 0 is the verb and 1 the set-up name, so assignments start at 2.
    for (std::size_t i = 2; i < parsed.Positional().size(); ++i) {
        const std::string& assignment = parsed.Positional()[i];
        const auto eq = assignment.find('=');
        if (eq == std::string::npos) throw UsageError("\"" + assignment + "\" is not KEY=VALUE");
        if (const auto refused = AssignSetupValue(root.paths, setup, assignment.substr(0, eq),
                                                  assignment.substr(eq + 1)))
            throw std::runtime_error(*refused);
    }
    // Runs once, after the last assignment, so it works on the complete set of new values; the
    // calibration check and the write below then see the finished set-up.
    FinishSetup(setup);
    if (const auto missing = MissingGainCalibrations(root.paths, setup))
        throw std::runtime_error(*missing);
    if (const FileResult written = WriteSetup(root.paths, setup, name); !written)
        throw std::runtime_error(written.error);
    // Shows the set-up in memory, encoded again, and does not read the file back.
    Print(EncodeSetup(setup), root.siteProfile);
    return 0;
}

}  // namespace

int RunSetup(const Args& args) {
    const CliArgs parsed(args, {"root"}, {});
    const std::string& verb = parsed.Required(0, "show or set");
    const CliPaths root = CliPathsOf(parsed);
    if (verb == "show") return Show(parsed, root);
    if (verb == "set") return Set(parsed, root);
    throw UsageError("setup show or setup set, not \"" + verb + "\"");
}

}  // namespace qv::cli
