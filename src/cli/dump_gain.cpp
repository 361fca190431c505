/*
 * Decodes a gain file and prints its single number as a JSON object, or throws with the actual
 * byte count when decoding fails.
 */
#include <stdexcept>

#include "calibration/calibration_files.h"
#include "cli/dump_decoder.h"

namespace qv::cli {

void DumpGain(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    const auto gain = DecodeGain(bytes);
    if (!gain)
        throw std::runtime_error("a gain file holds 4 bytes, this one " +
                                 std::to_string(bytes.size()));
    json.BeginObject().Field("gain", *gain).EndObject();
}

}  // namespace qv::cli
