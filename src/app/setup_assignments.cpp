#include "app/setup_assignments.h"

#include <cstdint>

#include "app/marker_list.h"
#include "app/setup_boxes.h"
#include "app/setup_screen.h"
#include "calibration/calibration_store.h"
#include "model/setup_codec.h"
#include "platform/binio.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

// The choices and flags: a whole number within a range.
struct ChoiceField {
    std::string_view key;
    long min, max;
    std::int16_t SetupFile::*shortField = nullptr;
    std::uint8_t SetupFile::*flagField = nullptr;
};

constexpr ChoiceField kChoices[] = {
    {"BodymakerType", 0, 3, &SetupFile::BodymakerType},
    {"WearBarPosition", 0, 2, &SetupFile::WearBarPosition},
    {"GaugeOrientation", 0, 3, &SetupFile::GaugeOrientation},
    {"MakingCans", 0, 1, &SetupFile::MakingCans},
    {"DomeMeasurementDisabled", 0, 1, &SetupFile::DomeMeasurementDisabled},
    {"AutoTrigger", 0, 1, &SetupFile::AutoTrigger},
    {"DomingOverride", 0, 1, nullptr, &SetupFile::DomingOverride},
    {"SpecialDataCapture", 0, 1, nullptr, &SetupFile::SpecialDataCapture},
};

std::optional<std::string> Refused(std::string_view key, const std::string& message) {
    return std::string(key) + ": " + message;
}

std::optional<std::string> AssignName(const Paths& paths, SetupFile& setup, std::string_view key,
                                      std::string_view value) {
    if (value.size() > kGaugeRingNameChars) return Refused(key, TextLengthMessage(49));
    if (key == "GaugeRingName") {
        // Empty: the calibration root itself.
        if (!value.empty()) {
            if (const auto refused = CheckTypedName(value)) return Refused(key, *refused);
            std::error_code ec;
            if (!fs::is_directory(paths.CalibrationFolder() / std::string(value), ec))
                return Refused(key, "no gauge ring folder \"" + std::string(value) + "\"");
        }
        SetText(setup.GaugeRingName, value);
        return std::nullopt;
    }
    if (const auto refused = CheckTypedName(value)) return Refused(key, *refused);
    SetText(key == "RamCalibrationName" ? setup.RamCalibrationName : setup.PunchCalibrationName,
            value);
    return std::nullopt;
}

std::optional<std::string> AssignMarker(SetupFile& setup, std::string_view key,
                                        std::string_view value) {
    MarkerList list = MarkersOf(setup);
    if (key == "DeleteMarker") {
        const auto angle = ParseTypedInteger(value);
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const Marker& m) { return angle && m.angle == *angle; });
        if (it == list.end()) return Refused(key, "no marker at " + std::string(value));
        list.erase(it);
    } else {
        const auto colon = value.find(':');
        if (colon == std::string_view::npos) return Refused(key, "give ANGLE:TEXT");
        const std::string_view angle = value.substr(0, colon), text = value.substr(colon + 1);
        if (const auto refused = CheckTypedInteger(angle, 0, 360)) return Refused(key, *refused);
        if (text.size() > kMarkerTextChars)
            return Refused(key, TextLengthMessage(kMarkerTextChars));
        const int a = static_cast<int>(*ParseTypedInteger(angle));
        const bool replaces =
            std::any_of(list.begin(), list.end(), [a](const Marker& m) { return m.angle == a; });
        if (!replaces && list.size() >= kMaxMarkers) return Refused(key, "16 markers at most");
        InsertMarker(list, {a, std::string(text)});
    }
    StoreMarkers(setup, list);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AssignSetupValue(const Paths& paths, SetupFile& setup,
                                            std::string_view key, std::string_view value) {
    int position = -1;
    std::string_view field = key;
    if (key.starts_with("Position1.") || key.starts_with("Position2.")) {
        position = key[8] - '1';
        field = key.substr(10);
    }
    if (const SetupBox* box = FindSetupBox(field, position)) {
        if (const auto refused = CheckSetupBox(*box, value)) return Refused(key, *refused);
        StoreSetupBox(setup, *box, value);
        return std::nullopt;
    }
    if (position >= 0) {
        GaugePosition& p = setup.Positions[static_cast<std::size_t>(position)];
        if (field != "Enabled" && field != "DomingEnabled") return Refused(key, "no such field");
        if (const auto refused = CheckTypedInteger(value, 0, 1)) return Refused(key, *refused);
        const long on = *ParseTypedInteger(value);
        if (field == "Enabled")
            p.Enabled = static_cast<std::uint8_t>(on);
        else
            p.DomingEnabled = static_cast<std::int16_t>(on);
        return std::nullopt;
    }
    for (const ChoiceField& c : kChoices) {
        if (c.key != key) continue;
        if (const auto refused = CheckTypedInteger(value, c.min, c.max))
            return Refused(key, *refused);
        const long v = *ParseTypedInteger(value);
        if (c.shortField)
            setup.*c.shortField = static_cast<std::int16_t>(v);
        else
            setup.*c.flagField = static_cast<std::uint8_t>(v);
        return std::nullopt;
    }
    if (key == "GaugeRingName" || key == "RamCalibrationName" || key == "PunchCalibrationName")
        return AssignName(paths, setup, key, value);
    if (key == "Marker" || key == "DeleteMarker") return AssignMarker(setup, key, value);
    return Refused(key, "no such set-up field");
}

void FinishSetup(SetupFile& setup) {
    if (setup.BodymakerType == kVerticalBodymaker) {
        setup.GaugeOrientation = 1;
        setup.WearBarPosition = 0;
    }
    if (setup.BodymakerType != kRagsdaleToolpack && setup.BodymakerType != kRagsdaleLetterbox)
        setup.CompensationFactor = 1.0f;
    for (GaugePosition& p : setup.Positions) DeriveZones(p);
}

std::optional<std::string> MissingGainCalibrations(const Paths& paths, const SetupFile& setup) {
    SetupFile probe = setup;
    GaugeCalibration scratch;
    const FileResult found =
        ReloadAfterSetUp(paths,
                         {TextOf(setup.GaugeRingName), TextOf(setup.RamCalibrationName),
                          TextOf(setup.PunchCalibrationName)},
                         probe, scratch);
    if (found) return std::nullopt;
    return found.error;
}

}  // namespace qv
