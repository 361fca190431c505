/*
 * Reads or writes one set-up field found by name, converting between the member's type and text.
 * VisitSetupField picks the table and object for the position, VisitNamed finds the row, and a
 * generic lambda chooses the conversion at compile time from the member's type.
 */
#include "app/setup_field_text.h"

#include <array>
#include <cstdint>
#include <type_traits>

#include "model/setup_fields.h"
#include "platform/binio.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

// True only for std::array<char, N>, so arrays of anything else are not taken for text.
template <typename T>
constexpr bool kIsText = false;
template <std::size_t N>
constexpr bool kIsText<std::array<char, N>> = true;

// Calls f(member) for the row of that name; false when there is none.
template <typename Fields, typename S, typename F>
bool VisitNamed(const Fields& fields, S& s, std::string_view name, F&& f) {
    // Holds f's answer and not just whether the name matched, so a row whose type f cannot convert
    // also ends as false.
    bool found = false;
    VisitFields(fields, s, [&](const char* rowName, auto& member) {
        if (!found && name == rowName) found = f(member);
    });
    return found;
}

template <typename S, typename F>
bool VisitSetupField(S& setup, std::string_view name, int position, F&& f) {
    if (position < 0) return VisitNamed(SetupFields(), setup, name, f);
    // Keeps the index within the two positions; any negative position has already gone to the
    // set-up's own fields.
    if (position > 1) return false;
    return VisitNamed(GaugePositionFields(), setup.Positions[static_cast<std::size_t>(position)],
                      name, f);
}

}  // namespace

std::optional<std::string> SetupFieldText(const SetupFile& setup, std::string_view name,
                                          int position) {
    std::optional<std::string> text;
    VisitSetupField(setup, name, position, [&text](const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        // One-byte flags count as integral too, and std::to_string gives their number, not a
        // character.
        if constexpr (kIsText<T>)
            text = TextOf(member);
        else if constexpr (std::is_same_v<T, float>)
            text = FloatBoxText(member);
        else if constexpr (std::is_integral_v<T>)
            text = std::to_string(member);
        // Still empty for a type without a conversion, which the caller sees just like an unknown
        // name.
        return text.has_value();
    });
    return text;
}

bool StoreSetupFieldText(SetupFile& setup, std::string_view name, int position,
                         std::string_view text) {
    return VisitSetupField(setup, name, position, [text](auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (kIsText<T>) {
            SetText(member, text);
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            member = static_cast<float>(ParseTypedNumber(text).value_or(0));
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            // The cast narrows to the member's width without a test, so the text must have passed
            // its range check before.
            member = static_cast<T>(ParseTypedInteger(text).value_or(0));
            return true;
        } else {
            return false;
        }
    });
}

}  // namespace qv
