/*
 * Prints the decoded datum values as one JSON object, after rejecting bytes that the decoder does
 * not accept.
 */
#include <stdexcept>

#include "calibration/calibration_files.h"
#include "cli/dump_decoder.h"

namespace qv::cli {

void DumpDatum(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    const auto d = DecodeDatum(bytes);
    if (!d)
        throw std::runtime_error("\"datum.inf\" holds 18 or 20 bytes, this one " +
                                 std::to_string(bytes.size()));
    json.BeginObject()
        .Field("horizontalDatum", d->horizontalDatum)
        .Field("verticalDatum", d->verticalDatum)
        .Field("calibratedWearBars", d->calibratedWearBars);
    // The key is written in either case, with null standing for an absent orientation. Exactly one
    // value must follow it, or the JSON breaks.
    json.Key("calibratedOrientation");
    // An old combined code outside 0..3 leaves the orientation as it was.
    if (d->calibratedOrientation)
        json.Value(*d->calibratedOrientation);
    else
        json.Null();
    json.EndObject();
}

}  // namespace qv::cli
