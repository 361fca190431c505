#include "record/data_file.h"

#include <algorithm>

#include "record/physical_readings.h"

namespace qv {

namespace {

// Visits every field from Comments up to DomingMeasured in file order, with
// `text`, `byte`, `i16` and `f32` callbacks of one codec direction.
template <typename Record, typename Io>
void CommonFields(Record& r, Io& io) {
    io.text(r.Comments);
    io.text(r.DateText);
    io.text(r.TimeText);
    io.byte(r.GaugePositionIndex);
    io.i16(r.StrokeCount);
    io.i16(r.RunDurationSec);
    io.i16(r.SpeedCpm);
    io.i16(r.StartSpeedCpm);
    for (auto* f : {&r.ForwardWindowStart, &r.ForwardWindowEnd, &r.ReturnWindowStart,
                    &r.ReturnWindowEnd, &r.DomingWindowStart, &r.DomingWindowEnd,
                    &r.BeforeDomerStart, &r.BeforeDomerEnd, &r.InDomerStart, &r.InDomerEnd})
        io.f32(*f);
    auto points = [&io](auto& array) {
        for (auto& p : array) {
            io.f32(p[0]);
            io.f32(p[1]);
        }
    };
    auto strokes = [&points](auto& block) {
        for (auto& stroke : block) points(stroke);
    };
    strokes(r.FirstBlockA);
    strokes(r.FirstBlockB);
    strokes(r.LastBlockA);
    strokes(r.LastBlockB);
    points(r.BlockMean);
    points(r.BlockSpread);
    strokes(r.BlockProfile);
    strokes(r.FirstDoming);
    strokes(r.LastDoming);
    points(r.FirstDomingProfile);
    points(r.LastDomingProfile);
    for (auto& f : r.DomeStationMisalignment) io.f32(f);
    strokes(r.BeforeDomerReadings);
    strokes(r.InDomerReadings);
    for (auto& f : r.BeforeDomerMean) io.f32(f);
    for (auto& f : r.InDomerMean) io.f32(f);
    io.i16(r.DomingMeasured);
}

struct Writer {
    ByteWriter out;
    template <std::size_t N>
    void text(const std::array<char, N>& field) {
        out.raw(field);
    }
    void byte(std::uint8_t v) { out.u8(v); }
    void i16(std::int16_t v) { out.i16(v); }
    void f32(float v) { out.f32(v); }
};

struct Reader {
    ByteReader in;
    template <std::size_t N>
    void text(std::array<char, N>& field) {
        in.raw(field);
    }
    void byte(std::uint8_t& v) { v = in.u8(); }
    void i16(std::int16_t& v) { v = in.i16(); }
    void f32(float& v) { v = in.f32(); }
};

// The bodymaker type and wear-bar position that files before version 128
// stored as one code.
struct CombinedCode {
    std::int16_t bodymakerType;
    std::int16_t wearBarPosition;
};
constexpr CombinedCode kCombinedCodes[] = {{0, 0}, {0, 1}, {2, 2}, {1, 2}};

}  // namespace

Bytes EncodeDataFile(const MeasurementRecord& r) {
    const int markers = std::clamp<int>(r.MarkerCount, 0, kRecordMarkers);
    const int location = std::clamp<int>(r.LocationLength, 0, kMaxLocationLength);
    Writer w;
    CommonFields(r, w);
    w.out.i16(r.BodymakerType);
    w.out.i16(r.DomeStationFigure1);
    w.out.i16(r.DomeStationFigure2);
    w.out.i16(kDataFormatVersion);
    w.out.i16(static_cast<std::int16_t>(markers));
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
    ByteReader& in = rd.in;
    const std::size_t length = bytes.size();
    CommonFields(r, rd);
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
        r.BodymakerType = in.i16();
        r.DomeStationFigure1 = in.i16();
        r.DomeStationFigure2 = in.i16();
        if (length > kDomeFiguresDataFileSize) {
            r.FormatVersion = in.i16();
            r.MarkerCount = in.i16();
            if (r.MarkerCount < 0 || r.MarkerCount > kRecordMarkers) return std::nullopt;
            for (int i = 0; i < r.MarkerCount; ++i) r.MarkerAngle[i] = in.i16();
            for (int i = 0; i < r.MarkerCount; ++i) in.raw(r.MarkerText[i]);
        } else {
            r.FormatVersion = 122;
            r.MarkerCount = 0;
        }
    }

    if (r.FormatVersion < 124)
        SetText(r.GaugePositionName, r.GaugePositionIndex == 0 ? "REDRAW" : "FINAL DIE");
    else
        in.raw(r.GaugePositionName);

    if (r.FormatVersion < 128) {
        r.MakingCans = 0;
        if (!oldest) {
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

    if (!in.ok() || !HoldsPhysicalReadings(r)) return std::nullopt;
    return r;
}

}  // namespace qv
