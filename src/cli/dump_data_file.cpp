/*
 * Decodes a measurement data file and prints its record as one JSON object. The fields shared
 * through the record's field table go through FieldWriter, which VisitCommonFields drives; the
 * remaining ones are written by hand after it. Both write to the same JsonWriter, so their keys
 * land side by side in the object opened first.
 */
#include <stdexcept>

#include "cli/dump_decoder.h"
#include "record/data_file.h"
#include "record/record_fields.h"

namespace qv::cli {

namespace {

// The record's common fields as JSON, by the record's field table: points as
// [horizontal, vertical] pairs, each stroke an array of them.
struct FieldWriter {
    JsonWriter& json;

    template <std::size_t N>
    void text(const char* name, const std::array<char, N>& field) {
        json.Field(name, TextOf(field));
    }
    void byte(const char* name, std::uint8_t v) { json.Field(name, int(v)); }
    void i16(const char* name, std::int16_t v) { json.Field(name, int(v)); }
    void f32(const char* name, float v) { json.Field(name, v); }
    // Elements are read as float, so they print in the shortest float32 form.
    template <typename Values>
    void floats(const char* name, const Values& values) {
        json.Key(name).BeginArray();
        for (float v : values) json.Value(v);
        json.EndArray();
    }
    template <typename Points>
    void pairs(const char* name, const Points& points) {
        json.Key(name);
        Pairs(points);
    }
    // Nests one level deeper than pairs: two rows of one point each give [[[h,v]],[[h,v]]].
    template <typename Rows>
    void rows(const char* name, const Rows& rows) {
        json.Key(name).BeginArray();
        for (const auto& row : rows) Pairs(row);
        json.EndArray();
    }

    // Writes the array without a key, so that pairs can put it after its key and rows can use it
    // as an array element.
    template <typename Points>
    void Pairs(const Points& points) {
        json.BeginArray();
        for (const Alignment& p : points) json.BeginArray().Value(p[0]).Value(p[1]).EndArray();
        json.EndArray();
    }
};

}  // namespace

void DumpDataFile(std::span<const std::uint8_t> bytes, const DumpOptions& options,
                  JsonWriter& json) {
    const auto read = DecodeDataFile(bytes, MeasurementRecord{}, options.siteProfile);
    if (!read)
        throw std::runtime_error("Unexpected file format. (" + std::to_string(bytes.size()) +
                                 " bytes)");
    const MeasurementRecord& r = *read;
    json.BeginObject();
    FieldWriter writer{json};
    VisitCommonFields(r, writer);
    json.Field("BodymakerType", int(r.BodymakerType))
        .Field("DomeStationFigure1", int(r.DomeStationFigure1))
        .Field("DomeStationFigure2", int(r.DomeStationFigure2))
        .Field("FormatVersion", int(r.FormatVersion))
        .Field("MarkerCount", int(r.MarkerCount));
    // Both marker lists stop at MarkerCount, so entry i of MarkerText belongs to entry i of
    // MarkerAngle and unused slots are left out.
    json.Key("MarkerAngle").BeginArray();
    for (int i = 0; i < r.MarkerCount; ++i) json.Value(int(r.MarkerAngle[i]));
    json.EndArray().Key("MarkerText").BeginArray();
    for (int i = 0; i < r.MarkerCount; ++i) json.Value(TextOf(r.MarkerText[i]));
    json.EndArray();
    // The location's characters before its terminator (LocationLength counts it).
    std::string location = TextOf(r.LocationText);
    // A LocationLength of 6 keeps 5 characters; 0 or less keeps none. The min stops resize from
    // padding a shorter text with null characters.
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
