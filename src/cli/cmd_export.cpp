// qvn-cli export FILE.dat [--out FILE.csv] [--site-profile N]: the record's
// points as CSV (RFC 4180) for a spreadsheet, one row per point of every
// stroke the record holds.

#include <iostream>
#include <stdexcept>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/data_file_input.h"
#include "platform/files.h"
#include "record/record_csv.h"

namespace qv::cli {

int RunExport(const Args& args) {
    const CliArgs parsed(args, {"out", "site-profile"}, {});
    const std::string& path = parsed.Required(0, "FILE.dat (the data file to export)");
    if (parsed.Positional().size() > 1) throw UsageError("export takes one data file");
    const MeasurementRecord r = LoadDataFile(path, SiteProfileOption(parsed));
    if (r.IsEmpty()) throw std::runtime_error("\"" + path + "\" holds an empty record");

    const std::string text = RecordCsv(r);
    if (const auto out = parsed.Option("out")) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
        if (const FileResult written = WriteFileAtomic(*out, {data, text.size()}); !written)
            throw std::runtime_error(written.error);
    } else {
        std::cout << text;
    }
    return 0;
}

}  // namespace qv::cli
