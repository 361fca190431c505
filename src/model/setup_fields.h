#pragma once
// The named field tables of a set-up: its fields in the order the dump and
// the editor show them, those of each gauge position and those of a marker.
// The JSON dump, the tests' comparisons and the Set-Up editor's rows go
// through them; a new field is its member in SetupFile, its row here and its
// place in the file's layout (model/setup_codec.cpp).

#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "model/field_table.h"
#include "model/setup_file.h"

namespace qv {

struct SetupField {
    const char* name;
    std::variant<std::int16_t SetupFile::*, std::uint8_t SetupFile::*, float SetupFile::*,
                 std::array<char, 50> SetupFile::*, std::array<GaugePosition, 2> SetupFile::*,
                 std::array<SetupMarker, kMaxMarkers> SetupFile::*>
        member;
};

struct GaugePositionField {
    const char* name;
    std::variant<std::array<char, 21> GaugePosition::*, std::uint8_t GaugePosition::*,
                 float GaugePosition::*, std::int16_t GaugePosition::*>
        member;
};

struct SetupMarkerField {
    const char* name;
    std::variant<std::int16_t SetupMarker::*, std::array<char, 32> SetupMarker::*> member;
};

// "Positions" holds the two gauge positions, "Markers" the marker slots (the
// first MarkerCount of them in use).
std::span<const SetupField> SetupFields();
// ZoneFrom and ZoneTo are derived from the zone after reading.
std::span<const GaugePositionField> GaugePositionFields();
std::span<const SetupMarkerField> SetupMarkerFields();

}  // namespace qv
