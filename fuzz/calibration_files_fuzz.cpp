// Calibration file readers ("datum.inf", "compensation.inf", "last.zcd",
// ".cal"): any bytes are read or refused without fault, and what is read
// survives a write and a read.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "calibration/calibration_files.h"

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto d = qv::DecodeDatum(bytes)) {
        const auto again = qv::DecodeDatum(qv::EncodeDatum(d->horizontalDatum, d->verticalDatum,
                                                           d->calibratedWearBars,
                                                           d->calibratedOrientation.value_or(0)));
        if (!again || !SameBits(again->horizontalDatum, d->horizontalDatum) ||
            again->calibratedWearBars != d->calibratedWearBars)
            __builtin_trap();
    }
    if (const auto c = qv::DecodeCompensation(bytes))
        if (qv::EncodeCompensation(*c) != qv::Bytes(data, data + 24)) __builtin_trap();
    if (const auto g = qv::DecodeGain(bytes))
        if (qv::EncodeGain(*g) != qv::Bytes(data, data + 4)) __builtin_trap();
    if (const auto t = qv::DecodeLastZero(bytes))
        if (qv::EncodeLastZero(*t) != qv::Bytes(data, data + 4)) __builtin_trap();
    return 0;
}
