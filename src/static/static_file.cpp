/*
 * Turns the bytes of a static measurement file into a StaticFile and back, and edits one in
 * memory. A point does not carry its gauge position: that follows from its index and the running
 * sum of the counts, so counts and points must change together. Decoding tells the layouts apart
 * by total size, then by the first integer, and cuts the counts to fit before reading points.
 */
#include "static/static_file.h"

#include <algorithm>

#include "platform/files.h"

namespace qv {

namespace {

// Takes 6 + 4 + 4 = 14 bytes, in the field order EncodeStaticFile writes.
StaticPoint ReadPoint(ByteReader& in) {
    StaticPoint p;
    in.raw(p.time);
    p.rawVertical = in.f32();
    p.horizontal = in.f32();
    return p;
}

// Five flag bytes and five pairs of floats make the 45 bytes. The layout has no times, so they
// stay zeroed, and no Stripper entry, so that count stays 0.
StaticFile DecodeOldest(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    std::array<std::uint8_t, 5> flags{};
    for (auto& f : flags) f = in.u8();
    StaticFile file;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        StaticPoint p;
        p.rawVertical = in.f32();
        p.horizontal = in.f32();
        // Tested after both floats are read, because an unused position still takes up its eight
        // bytes.
        if (flags[i] == 0) continue;
        file.counts[i] = 1;
        file.points.push_back(p);
    }
    return file;
}

// Makes the counts agree with the points there are.
void ClampCounts(StaticFile& file, int available) {
    // Earlier positions are served first: with ten points available, counts of 4, -1 and 9 become
    // 4, 0 and 6, and later ones become 0.
    int left = std::min(available, kStaticPointsPerFile);
    for (auto& c : file.counts) {
        c = std::clamp(c, 0, left);
        left -= c;
    }
}

}  // namespace

std::int32_t StaticMarkerFor(int bodymakerType) {
    return bodymakerType == 3 ? kVerticalStaticMarker : kStaticMarker;
}

StaticFile DecodeStaticFile(std::span<const std::uint8_t> bytes) {
    // The size alone settles this: headers of 28 or 20 bytes plus whole 14-byte points cannot add
    // up to 45.
    if (bytes.size() == kOldestStaticFileBytes) return DecodeOldest(bytes);
    ByteReader in(bytes);
    StaticFile file;
    const std::int32_t first = in.i32();
    // A true count is not negative, so the markers cannot be mistaken for the first count of the
    // marker-less layout.
    if (first == kStaticMarker || first == kVerticalStaticMarker) {
        file.marker = first;
        for (auto& c : file.counts) c = in.i32();
    } else {
        // No marker: five counts, Redraw .. 4th.
        file.counts[0] = first;
        for (std::size_t i = 1; i < 5; ++i) file.counts[i] = in.i32();
    }
    // A header cut short gives an empty file rather than counts made from missing bytes.
    if (!in.ok()) return StaticFile{file.marker, {}, {}};
    // Whole points alone are counted: 30 bytes left hold two, and the last two bytes are ignored.
    ClampCounts(file, static_cast<int>(in.remaining() / kStaticPointBytes));
    int total = 0;
    for (const auto c : file.counts) total += c;
    for (int i = 0; i < total; ++i) file.points.push_back(ReadPoint(in));
    return file;
}

Bytes EncodeStaticFile(const StaticFile& file) {
    ByteWriter out;
    out.i32(file.marker);
    for (const auto c : file.counts) out.i32(c);
    for (const StaticPoint& p : file.points) {
        out.raw(p.time);
        out.f32(p.rawVertical);
        out.f32(p.horizontal);
    }
    return out.take();
}

std::optional<StaticFile> ReadStaticFile(const fs::path& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return DecodeStaticFile(*bytes);
}

int InsertStaticPoint(StaticFile& file, int position, const StaticPoint& point) {
    const auto p = static_cast<std::size_t>(std::clamp(position, 0, kStaticPositions - 1));
    ++file.counts[p];
    int k = 0;
    // The sum includes the new point, so one less is its index. Adding at position 0 to counts 2,
    // 1 makes them 3, 1 and inserts at index 2, ahead of the next position's point.
    for (std::size_t i = 0; i <= p; ++i) k += file.counts[i];
    --k;
    file.points.insert(file.points.begin() + k, point);
    return k;
}

int PositionOfPoint(const StaticFile& file, int index) {
    int end = 0;
    for (int p = 0; p < kStaticPositions; ++p) {
        end += file.counts[static_cast<std::size_t>(p)];
        // Empty positions are passed over: with counts 2, 0, 1, index 2 belongs to position 2.
        if (index < end) return p;
    }
    return kStaticPositions - 1;
}

bool RemoveStaticPoint(StaticFile& file, int number) {
    if (number < 1 || number > file.Total()) return false;
    // The position is looked up from the counts as they stand before this one is lowered.
    --file.counts[static_cast<std::size_t>(PositionOfPoint(file, number - 1))];
    file.points.erase(file.points.begin() + (number - 1));
    return true;
}

}  // namespace qv
