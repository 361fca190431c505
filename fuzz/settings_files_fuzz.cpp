// "units.ini", "preferences.ini" and "setupname.ini" readers: any bytes are
// read without fault, and what "units.ini" gives survives a write and a read.

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/preferences_file.h"
#include "model/setup_name_file.h"
#include "model/units_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    qv::Settings settings;
    qv::DecodeUnits(bytes, settings);
    const qv::Bytes once = qv::EncodeUnits(settings);
    qv::Settings again;
    qv::DecodeUnits(once, again);
    if (qv::EncodeUnits(again) != once) __builtin_trap();

    qv::DecodePreferences(bytes);
    if (qv::DecodeSetupNameFile(bytes).size() >= qv::kSetupNameFileSize) __builtin_trap();
    return 0;
}
