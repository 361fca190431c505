#pragma once
// The decoders of "qvn-cli dump": one per kind of file, chosen by the file's
// name or extension. Each writes one JSON object whose keys are the file's
// field names, and throws std::runtime_error for bytes it cannot decode.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "cli/json_writer.h"

namespace qv::cli {

struct DumpOptions {
    int siteProfile = 0;
};

using DumpFunction = void (*)(std::span<const std::uint8_t> bytes, const DumpOptions& options,
                              JsonWriter& json);

struct DumpDecoder {
    // A whole file name ("units.ini") or an extension (".stp"); compared
    // without regard to case.
    std::string_view match;
    DumpFunction dump;
};

// Every decoder; a whole-name match wins over an extension match.
const std::vector<DumpDecoder>& DumpDecoders();
const DumpDecoder* FindDumpDecoder(std::string_view fileName);

void DumpUnits(std::span<const std::uint8_t> bytes, const DumpOptions& options, JsonWriter& json);
void DumpPreferences(std::span<const std::uint8_t> bytes, const DumpOptions& options,
                     JsonWriter& json);
void DumpSetupName(std::span<const std::uint8_t> bytes, const DumpOptions& options,
                   JsonWriter& json);
void DumpSetup(std::span<const std::uint8_t> bytes, const DumpOptions& options, JsonWriter& json);
void DumpGain(std::span<const std::uint8_t> bytes, const DumpOptions& options, JsonWriter& json);
void DumpDatum(std::span<const std::uint8_t> bytes, const DumpOptions& options, JsonWriter& json);
void DumpCompensation(std::span<const std::uint8_t> bytes, const DumpOptions& options,
                      JsonWriter& json);
void DumpLastZero(std::span<const std::uint8_t> bytes, const DumpOptions& options,
                  JsonWriter& json);
void DumpDataFile(std::span<const std::uint8_t> bytes, const DumpOptions& options,
                  JsonWriter& json);

}  // namespace qv::cli
