#include <stdexcept>

#include "cli/dump_decoder.h"
#include "model/setup_codec.h"

namespace qv::cli {

namespace {

void WritePosition(const GaugePosition& p, JsonWriter& json) {
    json.BeginObject()
        .Field("Name", TextOf(p.Name))
        .Field("Enabled", p.Enabled)
        .Field("RecognitionRatio", p.RecognitionRatio)
        .Field("ZoneWidth", p.ZoneWidth)
        .Field("ZoneOffset", p.ZoneOffset)
        .Field("ForwardStart", p.ForwardStart)
        .Field("ForwardEnd", p.ForwardEnd)
        .Field("DomingEnabled", p.DomingEnabled)
        .Field("DomingStart", p.DomingStart)
        .Field("DomingEnd", p.DomingEnd)
        .Field("ReturnStart", p.ReturnStart)
        .Field("ReturnEnd", p.ReturnEnd)
        .Field("ZoneFrom", p.ZoneFrom)
        .Field("ZoneTo", p.ZoneTo)
        .EndObject();
}

}  // namespace

void DumpSetup(std::span<const std::uint8_t> bytes, const DumpOptions& options, JsonWriter& json) {
    SetupFile s;
    const SetupReadReport report = DecodeSetup(bytes, options.siteProfile, s);
    if (!report) throw std::runtime_error(report.error);

    json.BeginObject()
        .Field("Version", s.Version)
        .Field("BodymakerType", s.BodymakerType)
        .Field("WearBarPosition", s.WearBarPosition)
        .Field("GaugeOrientation", s.GaugeOrientation)
        .Field("MakingCans", s.MakingCans)
        .Field("DomingOverride", s.DomingOverride)
        .Field("SpecialDataCapture", s.SpecialDataCapture)
        .Field("DomeMeasurementDisabled", s.DomeMeasurementDisabled)
        .Field("CompensationFactor", s.CompensationFactor)
        .Field("InRangeVolts", s.InRangeVolts)
        .Field("GaugeRingName", TextOf(s.GaugeRingName))
        .Field("RamCalibrationName", TextOf(s.RamCalibrationName))
        .Field("PunchCalibrationName", TextOf(s.PunchCalibrationName))
        .Field("AutoTrigger", s.AutoTrigger);
    json.Key("Positions").BeginArray();
    for (const auto& p : s.Positions) WritePosition(p, json);
    json.EndArray()
        .Field("BeforeDomerAngle", s.BeforeDomerAngle)
        .Field("InDomerAngle", s.InDomerAngle)
        .Field("MarkerCount", s.MarkerCount);
    json.Key("Markers").BeginArray();
    for (int i = 0; i < s.MarkerCount; ++i)
        json.BeginObject()
            .Field("Angle", s.Markers[i].Angle)
            .Field("Text", TextOf(s.Markers[i].Text))
            .EndObject();
    json.EndArray();
    // Values the reader had to clamp, so a damaged file does not pass unnoticed.
    if (!report.notes.empty()) {
        json.Key("Notes").BeginArray();
        for (const auto& n : report.notes) json.Value(n);
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace qv::cli
