#include <stdexcept>

#include "cli/dump_decoder.h"
#include "record/data_file.h"

namespace qv::cli {

namespace {

void Pair(const Alignment& a, JsonWriter& json) {
    json.BeginArray().Value(a[0]).Value(a[1]).EndArray();
}

template <typename Points>
void Pairs(const Points& points, JsonWriter& json) {
    json.BeginArray();
    for (const auto& p : points) Pair(p, json);
    json.EndArray();
}

template <typename Rows>
void PairRows(std::string_view key, const Rows& rows, JsonWriter& json) {
    json.Key(key).BeginArray();
    for (const auto& row : rows) Pairs(row, json);
    json.EndArray();
}

void Floats(std::string_view key, const std::array<float, 4>& values, JsonWriter& json) {
    json.Key(key).BeginArray();
    for (float v : values) json.Value(v);
    json.EndArray();
}

}  // namespace

void DumpDataFile(std::span<const std::uint8_t> bytes, const DumpOptions& options,
                  JsonWriter& json) {
    const auto read = DecodeDataFile(bytes, MeasurementRecord{}, options.siteProfile);
    if (!read)
        throw std::runtime_error("Unexpected file format. (" + std::to_string(bytes.size()) +
                                 " bytes)");
    const MeasurementRecord& r = *read;
    json.BeginObject()
        .Field("Comments", TextOf(r.Comments))
        .Field("DateText", TextOf(r.DateText))
        .Field("TimeText", TextOf(r.TimeText))
        .Field("GaugePositionIndex", int(r.GaugePositionIndex))
        .Field("StrokeCount", int(r.StrokeCount))
        .Field("RunDurationSec", int(r.RunDurationSec))
        .Field("SpeedCpm", int(r.SpeedCpm))
        .Field("StartSpeedCpm", int(r.StartSpeedCpm))
        .Field("ForwardWindowStart", r.ForwardWindowStart)
        .Field("ForwardWindowEnd", r.ForwardWindowEnd)
        .Field("ReturnWindowStart", r.ReturnWindowStart)
        .Field("ReturnWindowEnd", r.ReturnWindowEnd)
        .Field("DomingWindowStart", r.DomingWindowStart)
        .Field("DomingWindowEnd", r.DomingWindowEnd)
        .Field("BeforeDomerStart", r.BeforeDomerStart)
        .Field("BeforeDomerEnd", r.BeforeDomerEnd)
        .Field("InDomerStart", r.InDomerStart)
        .Field("InDomerEnd", r.InDomerEnd);
    PairRows("FirstBlockA", r.FirstBlockA, json);
    PairRows("FirstBlockB", r.FirstBlockB, json);
    PairRows("LastBlockA", r.LastBlockA, json);
    PairRows("LastBlockB", r.LastBlockB, json);
    Pairs(r.BlockMean, json.Key("BlockMean"));
    Pairs(r.BlockSpread, json.Key("BlockSpread"));
    PairRows("BlockProfile", r.BlockProfile, json);
    PairRows("FirstDoming", r.FirstDoming, json);
    PairRows("LastDoming", r.LastDoming, json);
    Pairs(r.FirstDomingProfile, json.Key("FirstDomingProfile"));
    Pairs(r.LastDomingProfile, json.Key("LastDomingProfile"));
    Floats("DomeStationMisalignment", r.DomeStationMisalignment, json);
    PairRows("BeforeDomerReadings", r.BeforeDomerReadings, json);
    PairRows("InDomerReadings", r.InDomerReadings, json);
    Floats("BeforeDomerMean", r.BeforeDomerMean, json);
    Floats("InDomerMean", r.InDomerMean, json);
    json.Field("DomingMeasured", int(r.DomingMeasured))
        .Field("BodymakerType", int(r.BodymakerType))
        .Field("DomeStationFigure1", int(r.DomeStationFigure1))
        .Field("DomeStationFigure2", int(r.DomeStationFigure2))
        .Field("FormatVersion", int(r.FormatVersion))
        .Field("MarkerCount", int(r.MarkerCount));
    json.Key("MarkerAngle").BeginArray();
    for (int i = 0; i < r.MarkerCount; ++i) json.Value(int(r.MarkerAngle[i]));
    json.EndArray().Key("MarkerText").BeginArray();
    for (int i = 0; i < r.MarkerCount; ++i) json.Value(TextOf(r.MarkerText[i]));
    json.EndArray();
    // The location's characters before its terminator (LocationLength counts it).
    std::string location = TextOf(r.LocationText);
    location.resize(
        std::min<std::size_t>(location.size(), r.LocationLength > 0 ? r.LocationLength - 1 : 0));
    json.Field("GaugePositionName", TextOf(r.GaugePositionName))
        .Field("WearBarPosition", int(r.WearBarPosition))
        .Field("MakingCans", int(r.MakingCans))
        .Field("LocationLength", int(r.LocationLength))
        .Field("LocationText", location)
        .Field("DomeMeasurementDisabled", int(r.DomeMeasurementDisabled))
        .EndObject();
}

}  // namespace qv::cli
