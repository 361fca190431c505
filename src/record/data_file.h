#pragma once
// The data file (".dat"): one MeasurementRecord as raw little-endian fields
// back to back. The writer produces the current layout (version 237); the
// reader accepts every older layout, told apart by the file length and the
// version word, and fills the defaults an older file lacks.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/binio.h"
#include "record/measurement_record.h"

namespace qv {

inline constexpr std::int16_t kDataFormatVersion = 237;
// Length of the oldest layout: every field up to DomingMeasured.
inline constexpr std::size_t kOldestDataFileSize = 6586;
// Length of the layout that added the bodymaker type and the dome figures.
inline constexpr std::size_t kDomeFiguresDataFileSize = 6592;
inline constexpr int kMaxLocationLength = 50;

// 6625 + 34 × MarkerCount + LocationLength bytes, FormatVersion written as
// 237 whatever the record holds. Counts outside their arrays are written
// clamped (0–16 markers, 0–50 location bytes).
Bytes EncodeDataFile(const MeasurementRecord& record);

// Reads a data file of any layout over a copy of `previous`: fields that the
// layout neither holds nor defaults (markers after MarkerCount, location
// bytes after LocationLength) keep the values of `previous`. `siteProfile`
// chooses the wear-bar default of the oldest layout. Nothing is returned when
// the file cannot be read whole: shorter than its layout, MarkerCount outside
// 0–16, LocationLength outside 0–50, an old combined code outside 0–3, a
// GaugePositionIndex above 2, or numbers no gauge ring reads (see
// HoldsPhysicalReadings).
std::optional<MeasurementRecord> DecodeDataFile(std::span<const std::uint8_t> bytes,
                                                const MeasurementRecord& previous, int siteProfile);

}  // namespace qv
