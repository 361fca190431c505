/*
 * Decodes the units settings and prints the fields listed by UnitsFields as one JSON object.
 */
#include <utility>

#include "cli/dump_decoder.h"
#include "model/settings_fields.h"
#include "model/units_file.h"

namespace qv::cli {

void DumpUnits(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    Settings s;
    DecodeUnits(bytes, s);
    json.BeginObject();
    // The generic lambda lets a field's own type choose the JsonWriter overload.
    VisitFields(UnitsFields(), std::as_const(s),
                [&json](const char* name, const auto& value) { json.Field(name, value); });
    json.EndObject();
}

}  // namespace qv::cli
