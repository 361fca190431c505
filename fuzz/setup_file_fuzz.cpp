// Set-up file reader: any bytes are read or refused without fault, and an
// accepted file holds no more markers than it has slots.

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/setup_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const int siteProfile : {0, 3}) {
        qv::SetupFile setup;
        const qv::SetupReadReport report = qv::DecodeSetup(bytes, siteProfile, setup);
        if (!report) continue;
        if (setup.MarkerCount < 0 || setup.MarkerCount > qv::kMaxMarkers) __builtin_trap();
        if (setup.WearBarPosition < 0 && size <= 798) __builtin_trap();
        if (qv::EncodeSetup(setup).size() != qv::kSetupFileSize) __builtin_trap();
    }
    return 0;
}
