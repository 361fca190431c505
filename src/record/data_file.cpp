/*
 * Reads and writes one record as a run of fields without tags, so position alone gives a value its
 * meaning. VisitCommonFields walks the leading fields with either Writer or Reader, which keeps
 * that part in one order for both directions. The rest is listed by hand in EncodeDataFile and has
 * to be matched step by step in DecodeDataFile, where the file length and then FormatVersion
 * decide which fields are present.
 */
#include "record/data_file.h"

#include <algorithm>

#include "record/physical_readings.h"
#include "record/record_fields.h"

namespace qv {

namespace {

// Its methods mirror Reader's so that VisitCommonFields can call either; the name argument is
// ignored.
struct Writer {
    ByteWriter out;
    template <std::size_t N>
    void text(const char*, const std::array<char, N>& field) {
        out.raw(field);
    }
    void byte(const char*, std::uint8_t v) { out.u8(v); }
    void i16(const char*, std::int16_t v) { out.i16(v); }
    void f32(const char*, float v) { out.f32(v); }
    template <typename Values>
    void floats(const char*, const Values& values) {
        for (float v : values) out.f32(v);
    }
    template <typename Points>
    void pairs(const char*, const Points& points) {
        for (const Alignment& p : points) floats(nullptr, p);
    }
    template <typename Rows>
    void rows(const char*, const Rows& rows) {
        for (const auto& row : rows) pairs(nullptr, row);
    }
};

struct Reader {
    ByteReader in;
    template <std::size_t N>
    void text(const char*, std::array<char, N>& field) {
        in.raw(field);
    }
    void byte(const char*, std::uint8_t& v) { v = in.u8(); }
    void i16(const char*, std::int16_t& v) { v = in.i16(); }
    void f32(const char*, float& v) { v = in.f32(); }
    template <typename Values>
    void floats(const char*, Values& values) {
        for (float& v : values) v = in.f32();
    }
    template <typename Points>
    void pairs(const char*, Points& points) {
        for (Alignment& p : points) floats(nullptr, p);
    }
    template <typename Rows>
    void rows(const char*, Rows& rows) {
        for (auto& row : rows) pairs(nullptr, row);
    }
};

// The bodymaker type and wear-bar position that files before version 128
// stored as one code.
struct CombinedCode {
    std::int16_t bodymakerType;
    std::int16_t wearBarPosition;
};
// Indexed by the old code: 3 means type 1 at position 2.
constexpr CombinedCode kCombinedCodes[] = {{0, 0}, {0, 1}, {2, 2}, {1, 2}};

}  // namespace

Bytes EncodeDataFile(const MeasurementRecord& r) {
    // The counts written must match the entries that follow, and a negative location must not turn
    // into a huge span size. Two markers and 5 location bytes give 6625 + 68 + 5 = 6698 bytes.
    const int markers = std::clamp<int>(r.MarkerCount, 0, kRecordMarkers);
    const int location = std::clamp<int>(r.LocationLength, 0, kMaxLocationLength);
    Writer w;
    VisitCommonFields(r, w);
    w.out.i16(r.BodymakerType);
    w.out.i16(r.DomeStationFigure1);
    w.out.i16(r.DomeStationFigure2);
    w.out.i16(kDataFormatVersion);
    w.out.i16(static_cast<std::int16_t>(markers));
    // The layout holds all angles before all texts, so these two loops cannot be merged.
    for (int i = 0; i < markers; ++i) w.out.i16(r.MarkerAngle[i]);
    for (int i = 0; i < markers; ++i) w.out.raw(r.MarkerText[i]);
    w.out.raw(r.GaugePositionName);
    w.out.i16(r.WearBarPosition);
    w.out.i16(r.MakingCans);
    w.out.i16(static_cast<std::int16_t>(location));
    w.out.raw(std::span<const char>(r.LocationText.data(), static_cast<std::size_t>(location)));
    w.out.i16(r.DomeMeasurementDisabled);
    return w.out.take();
}

std::optional<MeasurementRecord> DecodeDataFile(std::span<const std::uint8_t> bytes,
                                                const MeasurementRecord& previous,
                                                int siteProfile) {
    MeasurementRecord r = previous;
    Reader rd{ByteReader(bytes)};
    // A reference, so that the reads below go on where the common fields ended.
    ByteReader& in = rd.in;
    const std::size_t length = bytes.size();
    VisitCommonFields(r, rd);
    if (!in.ok() || r.GaugePositionIndex > kEmptyRecord) return std::nullopt;

    const bool oldest = length == kOldestDataFileSize;
    if (oldest) {
        r.BodymakerType = 0;
        r.WearBarPosition = siteProfile == 3 ? 1 : 0;
        r.DomeStationFigure1 = 100;
        r.DomeStationFigure2 = 100;
        r.FormatVersion = 122;
        r.MarkerCount = 0;
    } else {
        // Three words more than the oldest layout, 6586 + 6 = 6592 bytes; a longer file goes on
        // with its version.
        r.BodymakerType = in.i16();
        r.DomeStationFigure1 = in.i16();
        r.DomeStationFigure2 = in.i16();
        if (length > kDomeFiguresDataFileSize) {
            r.FormatVersion = in.i16();
            r.MarkerCount = in.i16();
            // Checked before the loops, which index fixed arrays by it.
            if (r.MarkerCount < 0 || r.MarkerCount > kRecordMarkers) return std::nullopt;
            for (int i = 0; i < r.MarkerCount; ++i) r.MarkerAngle[i] = in.i16();
            for (int i = 0; i < r.MarkerCount; ++i) in.raw(r.MarkerText[i]);
        } else {
            r.FormatVersion = 122;
            r.MarkerCount = 0;
        }
    }

    // Files without a version word were given 122 above, so they take the older branch of each
    // version test from here on.
    if (r.FormatVersion < 124)
        SetText(r.GaugePositionName, r.GaugePositionIndex == 0 ? "REDRAW" : "FINAL DIE");
    else
        in.raw(r.GaugePositionName);

    if (r.FormatVersion < 128) {
        r.MakingCans = 0;
        if (!oldest) {
            // Copied first because BodymakerType is overwritten before the second lookup: code 3
            // would become 1 and then give position 1 instead of 2.
            const std::int16_t code = r.BodymakerType;
            if (code < 0 || code > 3) return std::nullopt;
            r.BodymakerType = kCombinedCodes[code].bodymakerType;
            r.WearBarPosition = kCombinedCodes[code].wearBarPosition;
        }
    } else {
        r.WearBarPosition = in.i16();
        r.MakingCans = in.i16();
    }

    if (r.FormatVersion < 140) {
        r.LocationLength = 0;
    } else {
        r.LocationLength = in.i16();
        if (r.LocationLength < 0 || r.LocationLength > kMaxLocationLength) return std::nullopt;
        in.raw(std::span<char>(r.LocationText.data(), static_cast<std::size_t>(r.LocationLength)));
    }

    r.DomeMeasurementDisabled = r.FormatVersion < 147 ? 0 : in.i16();

    // Reads after the common fields are tested for running short only here, so a cut file is
    // refused even when its counts looked right.
    if (!in.ok() || !HoldsPhysicalReadings(r)) return std::nullopt;
    return r;
}

}  // namespace qv
