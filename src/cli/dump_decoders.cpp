#include <algorithm>
#include <cctype>

#include "cli/dump_decoder.h"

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

namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const DumpDecoder* FindDumpDecoder(std::string_view fileName) {
    const auto& all = DumpDecoders();
    for (const auto& d : all)
        if (d.match.front() != '.' && EqualNoCase(fileName, d.match)) return &d;
    for (const auto& d : all)
        if (d.match.front() == '.' && fileName.size() > d.match.size() &&
            EqualNoCase(fileName.substr(fileName.size() - d.match.size()), d.match))
            return &d;
    return nullptr;
}

}  // namespace qv::cli
