/*
 * Decodes the stored zero-calibration time and prints it as a number.
 */
#include <stdexcept>

#include "calibration/calibration_files.h"
#include "cli/dump_decoder.h"

namespace qv::cli {

void DumpLastZero(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    const auto time = DecodeLastZero(bytes);
    if (!time)
        throw std::runtime_error("\"last.zcd\" holds 4 bytes, this one " +
                                 std::to_string(bytes.size()));
    // The cast selects JsonWriter's 64-bit integer overload explicitly, whatever integer type the
    // decoder yields.
    json.BeginObject().Field("time", static_cast<std::int64_t>(*time)).EndObject();
}

}  // namespace qv::cli
