// qvn-cli resave IN.dat OUT.dat [--site-profile N]: reads a data file of any
// layout and writes it in the current one (version 237), as opening and
// saving it in the program does; the database location is kept.

#include <iostream>
#include <stdexcept>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/data_file_input.h"
#include "platform/files.h"
#include "record/data_file.h"

namespace qv::cli {

int RunResave(const Args& args) {
    const CliArgs parsed(args, {"site-profile"}, {});
    const std::string& in = parsed.Required(0, "IN.dat (the data file to read)");
    const std::string& out = parsed.Required(1, "OUT.dat (the data file to write)");
    if (parsed.Positional().size() > 2) throw UsageError("resave takes two files");
    const MeasurementRecord record = LoadDataFile(in, SiteProfileOption(parsed));
    if (const FileResult written = WriteFileAtomic(out, EncodeDataFile(record)); !written)
        throw std::runtime_error(written.error);
    return 0;
}

}  // namespace qv::cli
