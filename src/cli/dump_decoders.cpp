/*
 * Maps file names to dump functions through one table that holds both whole names and extensions,
 * told apart by a leading dot.
 */
#include <algorithm>

#include "cli/dump_decoder.h"
#include "platform/text_case.h"

namespace qv::cli {

const std::vector<DumpDecoder>& DumpDecoders() {
    static const std::vector<DumpDecoder> decoders = {
        {"units.ini", DumpUnits},
        {"preferences.ini", DumpPreferences},
        {"setupname.ini", DumpSetupName},
        {"datum.inf", DumpDatum},
        {"compensation.inf", DumpCompensation},
        {"last.zcd", DumpLastZero},
        {".stp", DumpSetup},
        {".cal", DumpGain},
        {".dat", DumpDataFile},
    };
    return decoders;
}

// Expects a bare file name, since a directory prefix would defeat the whole-name comparison.
// Returns null when nothing matches; ".dat" alone finds nothing, because an extension needs at
// least one character before it.
const DumpDecoder* FindDumpDecoder(std::string_view fileName) {
    const auto& all = DumpDecoders();
    for (const auto& d : all)
        if (d.match.front() != '.' && EqualsNoCase(fileName, d.match)) return &d;
    for (const auto& d : all)
        if (d.match.front() == '.' && fileName.size() > d.match.size() &&
            EqualsNoCase(fileName.substr(fileName.size() - d.match.size()), d.match))
            return &d;
    return nullptr;
}

}  // namespace qv::cli
