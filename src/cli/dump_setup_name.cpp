/*
 * Prints the decoded set-up name, passed through StripSetupExtension, as a one-field JSON object.
 */
#include "cli/dump_decoder.h"
#include "model/setup_name_file.h"

namespace qv::cli {

void DumpSetupName(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    json.BeginObject()
        .Field("SetupName", StripSetupExtension(DecodeSetupNameFile(bytes)))
        .EndObject();
}

}  // namespace qv::cli
