// The data-file reader over arbitrary bytes: it must never read past its
// input or the record's arrays, and whatever it accepts must write and read
// back to the same current-layout file.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "record/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (int siteProfile : {0, 3}) {
        const auto record = qv::DecodeDataFile(bytes, qv::MeasurementRecord{}, siteProfile);
        if (!record) continue;
        const qv::Bytes written = qv::EncodeDataFile(*record);
        if (written.size() != 6625u + 34u * record->MarkerCount + record->LocationLength)
            std::abort();
        const auto again = qv::DecodeDataFile(written, qv::MeasurementRecord{}, siteProfile);
        if (!again || qv::EncodeDataFile(*again) != written) std::abort();
    }
    return 0;
}
