#include "app/units_assignments.h"

#include <cstdint>

#include "platform/typed_values.h"

namespace qv {

namespace {

struct ChoiceSetting {
    std::string_view key;
    long min, max;
    std::int32_t Settings::*field;
};

constexpr ChoiceSetting kChoices[] = {
    {"Units", 0, 1, &Settings::Units},
    {"ShowMarkers", 0, 1, &Settings::ShowMarkers},
    {"ZeroingMethod", 0, 2, &Settings::ZeroingMethod},
    {"FastBodymaker", 0, 1, &Settings::FastBodymaker},
    {"HardwareType", 0, 1, &Settings::HardwareType},
    {"BoardNumber", 0, 99, &Settings::BoardNumber},
    {"ToolpackAdjustMethod", 0, 1, &Settings::ToolpackAdjustMethod},
    {"AutoStop", 0, 1, &Settings::AutoStop},
    {"AutoStopSeconds", 1, 600, &Settings::AutoStopSeconds},
};

struct AlarmSetting {
    std::string_view key;
    float Settings::*field;
};

constexpr AlarmSetting kAlarms[] = {
    {"AlarmForwardStroke", &Settings::AlarmForwardStroke},
    {"AlarmDomeStation", &Settings::AlarmDomeStation},
    {"AlarmStaticToolpack", &Settings::AlarmStaticToolpack},
    {"AlarmReturnStroke", &Settings::AlarmReturnStroke},
};

std::optional<std::string> Refused(std::string_view key, const std::string& message) {
    return std::string(key) + ": " + message;
}

}  // namespace

std::optional<std::string> AssignUnitsValue(Settings& settings, std::string_view key,
                                            std::string_view value) {
    for (const ChoiceSetting& c : kChoices) {
        if (c.key != key) continue;
        if (const auto refused = CheckTypedInteger(value, c.min, c.max))
            return Refused(key, *refused);
        settings.*c.field = static_cast<std::int32_t>(*ParseTypedInteger(value));
        return std::nullopt;
    }
    for (const AlarmSetting& a : kAlarms) {
        if (a.key != key) continue;
        const auto number = ParseTypedNumber(value);
        if (!number) return Refused(key, "Please enter a number.");
        settings.*a.field = static_cast<float>(*number);
        return std::nullopt;
    }
    if (key == "DataFolder") {
        if (value.empty()) return Refused(key, "Please enter a folder.");
        settings.DataFolder = std::string(value);
        return std::nullopt;
    }
    return Refused(key, "no such setting");
}

}  // namespace qv
