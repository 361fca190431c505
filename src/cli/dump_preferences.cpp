/*
 * Prints the value decoded from the preferences bytes as a JSON object with one field.
 */
#include "cli/dump_decoder.h"
#include "model/preferences_file.h"

namespace qv::cli {

void DumpPreferences(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    json.BeginObject().Field("CalibrationNoticeSeen", DecodePreferences(bytes)).EndObject();
}

}  // namespace qv::cli
