/*
 * Turns typed text into numbers, and numbers into the texts of boxes and messages. Both parsers
 * trim, drop a plus sign and hand the rest to from_chars, which ignores the locale and must use up
 * the whole text, so "12a" is refused. The Check functions parse first and then test the range,
 * returning a message on refusal and nothing on success.
 */
#include "platform/typed_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace qv {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The shortest text that reads back as the same float ("50", "0.113", "1").
std::string ShortNumber(double value) {
    char buffer[48];
    // Narrowed to float first, so 0.113 held as a float prints as "0.113" without the extra digits
    // of a double. The shorter notation is taken: 100000 reads "1e+05".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace

std::optional<long> ParseTypedInteger(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // Read as 64 bits so that the limit is the same whatever the width of long: 3000000000 parses
    // and is refused here.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<long>(value);
}

std::optional<double> ParseTypedNumber(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite test.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string IntegerRangeMessage(long min, long max) {
    return "Please enter an integer between " + std::to_string(min) + " and " +
           std::to_string(max) + ".";
}

std::string NumberRangeMessage(double min, double max) {
    return "Please enter a number between " + ShortNumber(min) + " and " + ShortNumber(max) + ".";
}

std::string TextLengthMessage(std::size_t maxChars) {
    return "Please enter no more than " + std::to_string(maxChars) + " characters.";
}

std::optional<std::string> CheckTypedInteger(std::string_view text, long min, long max) {
    const auto value = ParseTypedInteger(text);
    if (!value) return std::string("Please enter an integer.");
    // Both limits are allowed: for 0 to 360, "360" passes and "361" gets the range message. A
    // number beyond 32 bits has already been answered as no integer.
    if (*value < min || *value > max) return IntegerRangeMessage(min, max);
    return std::nullopt;
}

std::optional<std::string> CheckTypedNumber(std::string_view text, double min, double max) {
    const auto value = ParseTypedNumber(text);
    if (!value) return std::string("Please enter a number.");
    if (*value < min || *value > max) return NumberRangeMessage(min, max);
    return std::nullopt;
}

std::string FloatBoxText(float value) {
    return ShortNumber(value);
}

}  // namespace qv
