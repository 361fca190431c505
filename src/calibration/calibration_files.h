#pragma once
// The four small calibration files of a gauge ring: "datum.inf",
// "compensation.inf", "last.zcd" and the gain files "<name>.cal".

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/binio.h"

namespace qv {

inline constexpr std::size_t kDatumFileSize = 20;
inline constexpr std::size_t kOldDatumFileSize = 18;

struct DatumFile {
    double horizontalDatum = 0.0;
    double verticalDatum = 0.0;
    std::int16_t calibratedWearBars = 0;
    // Nothing when an old file's combined code leaves the orientation as it was.
    std::optional<std::int16_t> calibratedOrientation;
};

struct CompensationFile {
    double fixtureHorizontal = 0.0;
    double fixtureVertical = 0.0;
    double wearBarCompensation = 0.0;
};

// Files of 18 bytes or less hold the old combined code of wear-bar position
// and orientation at offset 16. Nothing for a file shorter than 18 bytes or
// of 19 bytes (too short for either layout).
std::optional<DatumFile> DecodeDatum(std::span<const std::uint8_t> bytes);
Bytes EncodeDatum(double horizontalDatum, double verticalDatum, std::int16_t wearBars,
                  std::int16_t orientation);

// Nothing for a file shorter than 24 bytes.
std::optional<CompensationFile> DecodeCompensation(std::span<const std::uint8_t> bytes);
Bytes EncodeCompensation(const CompensationFile& compensation);

// Gain in volts per thou; nothing for a file shorter than 4 bytes.
std::optional<float> DecodeGain(std::span<const std::uint8_t> bytes);
// A gain the program measures with: finite and not negative (a zero gain is
// shown as "Gain = 0" and refuses a measurement). Anything else is a damaged file.
bool IsUsableGain(float gain);
Bytes EncodeGain(float gain);

// Unix time of the last zero calibration; nothing for a file shorter than 4 bytes.
std::optional<std::int32_t> DecodeLastZero(std::span<const std::uint8_t> bytes);
Bytes EncodeLastZero(std::int32_t unixSeconds);

}  // namespace qv
