/*
 * Converts the calibration files between raw bytes and values; reading and writing the disk is
 * left to the callers. Each decoder checks the length before it reads, so a result may be empty
 * and must be tested. The encoders write the fields in the order the decoders take them, and the
 * two have to change together.
 */
#include "calibration/calibration_files.h"

#include <cmath>

namespace qv {

std::optional<DatumFile> DecodeDatum(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kOldDatumFileSize || bytes.size() == kOldDatumFileSize + 1)
        return std::nullopt;
    ByteReader r(bytes);
    DatumFile d;
    d.horizontalDatum = r.f64();
    d.verticalDatum = r.f64();
    const std::int16_t code = r.i16();
    // From 20 bytes on, the first number is the wear-bar position alone and the orientation
    // follows it. Longer files are accepted and their extra bytes ignored.
    if (bytes.size() >= kDatumFileSize) {
        d.calibratedWearBars = code;
        d.calibratedOrientation = r.i16();
        return d;
    }
    struct OldCode {
        std::int16_t wearBars, orientation;
    };
    // Indexed by the old code: 2 gives wear bars 2 with orientation 1, and 3 gives wear bars 2
    // with orientation 0.
    constexpr OldCode kOldCodes[] = {{0, 0}, {1, 1}, {2, 1}, {2, 0}};
    if (code >= 0 && code <= 3) {
        d.calibratedWearBars = kOldCodes[code].wearBars;
        d.calibratedOrientation = kOldCodes[code].orientation;
    } else {
        // Any other code is kept as the wear-bar position, and the orientation stays empty.
        d.calibratedWearBars = code;
    }
    return d;
}

Bytes EncodeDatum(double horizontalDatum, double verticalDatum, std::int16_t wearBars,
                  std::int16_t orientation) {
    ByteWriter w;
    w.f64(horizontalDatum);
    w.f64(verticalDatum);
    w.i16(wearBars);
    w.i16(orientation);
    return w.take();
}

std::optional<CompensationFile> DecodeCompensation(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 24) return std::nullopt;
    ByteReader r(bytes);
    CompensationFile c;
    c.fixtureHorizontal = r.f64();
    c.fixtureVertical = r.f64();
    c.wearBarCompensation = r.f64();
    return c;
}

Bytes EncodeCompensation(const CompensationFile& c) {
    ByteWriter w;
    w.f64(c.fixtureHorizontal);
    w.f64(c.fixtureVertical);
    w.f64(c.wearBarCompensation);
    return w.take();
}

std::optional<float> DecodeGain(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    return ByteReader(bytes).f32();
}

bool IsUsableGain(float gain) {
    // Infinity would pass the comparison alone, so the finite test is needed.
    return std::isfinite(gain) && gain >= 0.0f;
}

Bytes EncodeGain(float gain) {
    ByteWriter w;
    w.f32(gain);
    return w.take();
}

std::optional<std::int32_t> DecodeLastZero(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    return ByteReader(bytes).i32();
}

Bytes EncodeLastZero(std::int32_t unixSeconds) {
    ByteWriter w;
    w.i32(unixSeconds);
    return w.take();
}

}  // namespace qv
