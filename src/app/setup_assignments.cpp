/*
 * Turns a key and its text into a change of a SetupFile, checking before storing so that a refusal
 * leaves the set-up as it was. Marker keys go to the marker list; any other key is split into
 * position and field and then taken as a typed box, a name or a ranged choice, in that order.
 * Single assignments do not look at how fields depend on each other, so FinishSetup has to run
 * after the last one.
 */
#include "app/setup_assignments.h"

#include <algorithm>

#include "app/marker_list.h"
#include "app/setup_boxes.h"
#include "app/setup_field_text.h"
#include "app/setup_screen.h"
#include "calibration/calibration_store.h"
#include "model/setup_codec.h"
#include "platform/binio.h"
#include "platform/text_encoding.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

// The choices and flags the screen sets with buttons and boxes: a whole
// number within a range.
struct ChoiceRange {
    std::string_view key;
    long min, max;
};

// Looked up by field name alone. Fields of the set-up and of a gauge position can share the table
// because AssignSetupValue has already found the field at the given position.
constexpr ChoiceRange kChoices[] = {
    {"BodymakerType", 0, 3},  {"WearBarPosition", 0, 2},         {"GaugeOrientation", 0, 3},
    {"MakingCans", 0, 1},     {"DomeMeasurementDisabled", 0, 1}, {"AutoTrigger", 0, 1},
    {"DomingOverride", 0, 1}, {"SpecialDataCapture", 0, 1},      {"Enabled", 0, 1},
    {"DomingEnabled", 0, 1},
};

// Fields no control of the screen sets: the layout's own, what the
// measurement-zone reset learns and what follows from other fields.
constexpr std::string_view kNotEditable[] = {"Version",     "Positions",    "Markers",
                                             "MarkerCount", "InRangeVolts", "RecognitionRatio",
                                             "ZoneWidth",   "ZoneFrom",     "ZoneTo"};

std::optional<std::string> Refused(std::string_view key, const std::string& message) {
    return std::string(key) + ": " + message;
}

// A gauge ring (empty: the calibration root, else a folder that exists) or a
// gain calibration name; the message when it cannot be one.
std::optional<std::string> CheckName(const Paths& paths, std::string_view field,
                                     std::string_view value) {
    if (value.size() > kGaugeRingNameChars) return TextLengthMessage(kGaugeRingNameChars);
    // Only the gauge ring may be empty; an empty gain name goes on to CheckTypedName.
    if (field == "GaugeRingName" && value.empty()) return std::nullopt;
    if (const auto refused = CheckTypedName(value)) return refused;
    std::error_code ec;
    // With the error code a path that cannot be examined counts as no folder instead of throwing.
    // Gain files are not looked for here; MissingGainCalibrations does that for the whole set-up.
    if (field == "GaugeRingName" &&
        !fs::is_directory(paths.CalibrationFolder() / std::string(value), ec))
        return "no gauge ring folder \"" + std::string(value) + "\"";
    return std::nullopt;
}

// Changes a separate list that StoreMarkers writes back at the end, so the early returns leave the
// set-up untouched.
std::optional<std::string> AssignMarker(SetupFile& setup, std::string_view key,
                                        std::string_view value) {
    MarkerList list = MarkersOf(setup);
    if (key == "DeleteMarker") {
        const auto angle = ParseTypedInteger(value);
        // An angle that cannot be read matches no marker and gets the same message as an angle
        // without one.
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const Marker& m) { return angle && m.angle == *angle; });
        if (it == list.end()) return Refused(key, "no marker at " + std::string(value));
        list.erase(it);
    } else {
        // Split at the first colon, so the text may hold more of them: 90:top:left gives angle 90
        // and text top:left.
        const auto colon = value.find(':');
        if (colon == std::string_view::npos) return Refused(key, "give ANGLE:TEXT");
        const std::string_view angle = value.substr(0, colon), text = value.substr(colon + 1);
        if (const auto refused = CheckTypedInteger(angle, 0, 360)) return Refused(key, *refused);
        if (Utf8ToStoredText(text).size() > kMarkerTextChars)
            return Refused(key, TextLengthMessage(kMarkerTextChars));
        const int a = static_cast<int>(*ParseTypedInteger(angle));
        // A full list still takes a text for an angle it already holds, since that adds no entry.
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
    if (key == "Marker" || key == "DeleteMarker") return AssignMarker(setup, key, value);
    int position = -1;
    std::string_view field = key;
    if (key.starts_with("Position1.") || key.starts_with("Position2.")) {
        // Character 8 is the digit and the prefix is ten long: Position2.ForwardStart becomes
        // position 1 and field ForwardStart.
        position = key[8] - '1';
        field = key.substr(10);
    }
    // SetupFieldText serves as the existence test here: it gives nothing for a name that the
    // tables lack at this position.
    if (!SetupFieldText(setup, field, position) ||
        std::find(std::begin(kNotEditable), std::end(kNotEditable), field) !=
            std::end(kNotEditable))
        return Refused(key, "no set-up field that can be set");
    if (const SetupBox* box = FindSetupBox(field, position)) {
        if (const auto refused = CheckSetupBox(*box, value)) return Refused(key, *refused);
        StoreSetupBox(setup, *box, value);
        return std::nullopt;
    }
    if (field == "GaugeRingName" || field == "RamCalibrationName" ||
        field == "PunchCalibrationName") {
        if (const auto refused = CheckName(paths, field, value)) return Refused(key, *refused);
    } else {
        const auto choice = std::find_if(std::begin(kChoices), std::end(kChoices),
                                         [field](const ChoiceRange& c) { return c.key == field; });
        if (choice == std::end(kChoices)) return Refused(key, "no set-up field that can be set");
        if (const auto refused = CheckTypedInteger(value, choice->min, choice->max))
            return Refused(key, *refused);
    }
    // Storing does not check again and turns an unreadable number into 0, so the checks above must
    // come first.
    StoreSetupFieldText(setup, field, position, value);
    return std::nullopt;
}

void FinishSetup(SetupFile& setup) {
    if (setup.BodymakerType == kVerticalBodymaker) {
        setup.GaugeOrientation = 1;
        setup.WearBarPosition = 0;
    }
    if (setup.BodymakerType != kRagsdaleToolpack && setup.BodymakerType != kRagsdaleLetterbox)
        setup.CompensationFactor = 1.0f;
    // ZoneFrom and ZoneTo cannot be assigned by key, so a new ZoneOffset reaches them only here.
    for (GaugePosition& p : setup.Positions) DeriveZones(p);
}

std::optional<std::string> MissingGainCalibrations(const Paths& paths, const SetupFile& setup) {
    // The reload writes into its arguments; the copy and the scratch calibration keep the caller's
    // set-up and the calibration in use unchanged.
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
