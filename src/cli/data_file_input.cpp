/*
 * Loads a data file for the sub-commands and reads the option that steers its decoding. An
 * unreadable file and undecodable bytes give different error messages.
 */
#include "cli/data_file_input.h"

#include <stdexcept>

#include "cli/cli_args.h"
#include "platform/files.h"
#include "record/data_file.h"

namespace qv::cli {

MeasurementRecord LoadDataFile(const std::string& path, int siteProfile) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) throw std::runtime_error("cannot read \"" + path + "\"");
    // Decoding starts from a blank record, so nothing carries over from an earlier file.
    const auto record = DecodeDataFile(*bytes, MeasurementRecord{}, siteProfile);
    if (!record)
        throw std::runtime_error("\"" + path + "\": Unexpected file format. (" +
                                 std::to_string(bytes->size()) + " bytes)");
    return *record;
}

int SiteProfileOption(const CliArgs& args) {
    return static_cast<int>(args.IntOption("site-profile", 0, 12).value_or(0));
}

}  // namespace qv::cli
