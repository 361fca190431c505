#include <stdexcept>
#include <type_traits>

#include "cli/dump_decoder.h"
#include "model/setup_codec.h"
#include "model/setup_fields.h"

namespace qv::cli {

namespace {

// One field of the set-up tables as JSON: texts without their terminator,
// the positions and the markers in use as arrays of objects.
struct FieldWriter {
    JsonWriter& json;
    const SetupFile& setup;

    template <typename T>
    void operator()(const char* name, const T& value) {
        if constexpr (std::is_same_v<T, std::array<GaugePosition, 2>>) {
            json.Key(name).BeginArray();
            for (const GaugePosition& p : value) Object(GaugePositionFields(), p);
            json.EndArray();
        } else if constexpr (std::is_same_v<T, std::array<SetupMarker, kMaxMarkers>>) {
            json.Key(name).BeginArray();
            for (int i = 0; i < setup.MarkerCount; ++i) Object(SetupMarkerFields(), value[i]);
            json.EndArray();
        } else if constexpr (std::is_array_v<T> || requires { value.data(); }) {
            json.Field(name, TextOf(value));
        } else {
            json.Field(name, value);
        }
    }

    template <typename Fields, typename S>
    void Object(const Fields& fields, const S& s) {
        json.BeginObject();
        VisitFields(fields, s, *this);
        json.EndObject();
    }
};

}  // namespace

void DumpSetup(std::span<const std::uint8_t> bytes, const DumpOptions& options, JsonWriter& json) {
    SetupFile s;
    const SetupReadReport report = DecodeSetup(bytes, options.siteProfile, s);
    if (!report) throw std::runtime_error(report.error);

    json.BeginObject();
    FieldWriter writer{json, s};
    VisitFields(SetupFields(), s, writer);
    // Values the reader had to clamp, so a damaged file does not pass unnoticed.
    if (!report.notes.empty()) {
        json.Key("Notes").BeginArray();
        for (const auto& n : report.notes) json.Value(n);
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace qv::cli
