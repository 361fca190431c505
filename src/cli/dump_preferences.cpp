#include "app/preferences_file.h"
#include "cli/dump_decoder.h"

namespace qv::cli {

void DumpPreferences(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    json.BeginObject().Field("CalibrationNoticeSeen", DecodePreferences(bytes)).EndObject();
}

}  // namespace qv::cli
