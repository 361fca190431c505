#pragma once
// The static measurement file (.stm): up to ten readings of the punch sleeve
// standing still, grouped by the tool-pack station the gauge ring sat at.
// Three layouts are read (the current one with its marker, the marker-less
// one and the oldest 45-byte one); the current one is written.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/binio.h"

namespace qv {

namespace fs = std::filesystem;

inline constexpr int kStaticPositions = 6;
inline constexpr int kStaticPointsPerFile = 10;
inline constexpr std::size_t kStaticPointBytes = 14;
inline constexpr std::size_t kOldestStaticFileBytes = 45;
inline constexpr std::int32_t kStaticMarker = -1;          // BodymakerType 0..2
inline constexpr std::int32_t kVerticalStaticMarker = -2;  // BodymakerType 3

// The gauge positions in storage order, as the save dialog names them.
inline constexpr const char* kStaticPositionNames[kStaticPositions] = {"Redraw", "1st", "2nd",
                                                                       "3rd",    "4th", "Stripper"};

struct StaticPoint {
    std::array<char, 6> time{};  // "%H:%M" and a terminating zero
    float rawVertical = 0.0f;    // thou; displayed vertical is −rawVertical
    float horizontal = 0.0f;     // thou; positive towards the operator side
    friend bool operator==(const StaticPoint&, const StaticPoint&) = default;
};

struct StaticFile {
    std::int32_t marker = kStaticMarker;
    std::array<std::int32_t, kStaticPositions> counts{};
    std::vector<StaticPoint> points;  // grouped by position in index order, at most ten

    int Total() const { return static_cast<int>(points.size()); }
    bool Vertical() const { return marker == kVerticalStaticMarker; }
    friend bool operator==(const StaticFile&, const StaticFile&) = default;
};

std::int32_t StaticMarkerFor(int bodymakerType);

// Any of the three layouts. Counts that are negative, sum past ten or claim
// more points than the file holds are cut down so that they add up to the
// points read.
StaticFile DecodeStaticFile(std::span<const std::uint8_t> bytes);
Bytes EncodeStaticFile(const StaticFile& file);

// The file at `path`; nothing when it cannot be read.
std::optional<StaticFile> ReadStaticFile(const fs::path& path);

// Puts the point last among those of `position` (0..5) and returns its index.
int InsertStaticPoint(StaticFile& file, int position, const StaticPoint& point);
// Removes point `number` (1-based, storage order); false when there is none.
bool RemoveStaticPoint(StaticFile& file, int number);
// The gauge position of point `index` (0-based), by the cumulative counts.
int PositionOfPoint(const StaticFile& file, int index);

}  // namespace qv
