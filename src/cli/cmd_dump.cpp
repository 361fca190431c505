// qvn-cli dump PATH [--site-profile N]: decodes one of the program's files and
// prints it as one JSON object.

#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/dump_decoder.h"
#include "platform/files.h"

namespace qv::cli {

int RunDump(const Args& args) {
    const CliArgs parsed(args, {"site-profile"}, {});
    const std::string& path = parsed.Required(0, "PATH (the file to decode)");
    if (parsed.Positional().size() > 1) throw UsageError("dump takes one file");
    DumpOptions options;
    options.siteProfile = static_cast<int>(parsed.IntOption("site-profile", 0, 12).value_or(0));

    const std::string fileName = std::filesystem::path(path).filename().string();
    const DumpDecoder* decoder = FindDumpDecoder(fileName);
    if (decoder == nullptr) throw UsageError("no decoder for \"" + fileName + "\"");
    const auto bytes = ReadWholeFile(path);
    if (!bytes) throw std::runtime_error("cannot read \"" + path + "\"");

    // Decode completely before printing, so a failure prints nothing on stdout.
    std::ostringstream out;
    JsonWriter json(out);
    decoder->dump(*bytes, options, json);
    json.Finish();
    std::cout << out.str();
    return 0;
}

}  // namespace qv::cli
