/*
 * Sets one stored setting from a key and a value given as text. Each field is visited, and the C++
 * type of the one whose name matches decides how the text is checked and converted. The result
 * starts as a refusal that only a matching field replaces, so an unknown key needs no test of its
 * own.
 */
#include "app/units_assignments.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "model/settings_fields.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

// The ranges the Options screen gives its choices and boxes.
struct IntegerRange {
    std::string_view key;
    long min, max;
};

// A key here must equal the field's name exactly; a misspelt one would silently get the full
// 32-bit range instead.
constexpr IntegerRange kRanges[] = {
    {"Units", 0, 1},
    {"ShowMarkers", 0, 1},
    {"ZeroingMethod", 0, 2},
    {"FastBodymaker", 0, 1},
    {"HardwareType", 0, 1},
    {"BoardNumber", 0, 99},
    {"ToolpackAdjustMethod", 0, 1},
    {"AutoStop", 0, 1},
    {"AutoStopSeconds", 1, 600},
};

std::optional<std::string> Refused(std::string_view key, const std::string& message) {
    return std::string(key) + ": " + message;
}

}  // namespace

std::optional<std::string> AssignUnitsValue(Settings& settings, std::string_view key,
                                            std::string_view value) {
    std::optional<std::string> refused = Refused(key, "no such setting");
    VisitFields(UnitsFields(), settings, [&](const char* name, auto& member) {
        if (key != name) return;
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<T, std::string>) {
            refused = value.empty() ? Refused(key, "Please enter a folder.") : std::nullopt;
            if (!refused) member = std::string(value);
        } else if constexpr (std::is_same_v<T, float>) {
            // Numbers with a fraction have no range table, so whatever parses is stored.
            const auto number = ParseTypedNumber(value);
            refused = number ? std::nullopt : Refused(key, "Please enter a number.");
            if (number) member = static_cast<float>(*number);
        } else {
            const auto range = std::find_if(std::begin(kRanges), std::end(kRanges),
                                            [&](const IntegerRange& r) { return r.key == key; });
            // A setting without a range of its own takes any whole number.
            const bool ranged = range != std::end(kRanges);
            // "BoardNumber=120" is checked against 0 to 99, and the message returns with
            // "BoardNumber: " in front.
            const auto message = CheckTypedInteger(value, ranged ? range->min : INT32_MIN,
                                                   ranged ? range->max : INT32_MAX);
            refused = message ? Refused(key, *message) : std::nullopt;
            // The dereference relies on the check above having accepted the same text.
            if (!message) member = static_cast<T>(*ParseTypedInteger(value));
        }
    });
    return refused;
}

}  // namespace qv
