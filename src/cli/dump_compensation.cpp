/*
 * Prints the three decoded compensation values as one JSON object.
 */
#include <stdexcept>

#include "calibration/calibration_files.h"
#include "cli/dump_decoder.h"

namespace qv::cli {

void DumpCompensation(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    const auto c = DecodeCompensation(bytes);
    // An empty result means the size did not fit; throwing before BeginObject keeps a half-written
    // object out of the output.
    if (!c)
        throw std::runtime_error("\"compensation.inf\" holds 24 bytes, this one " +
                                 std::to_string(bytes.size()));
    json.BeginObject()
        .Field("fixtureHorizontal", c->fixtureHorizontal)
        .Field("fixtureVertical", c->fixtureVertical)
        .Field("wearBarCompensation", c->wearBarCompensation)
        .EndObject();
}

}  // namespace qv::cli
