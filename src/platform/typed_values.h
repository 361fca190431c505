#pragma once
// Numbers and texts typed into a screen's boxes, taken as the framework's
// data exchange takes them: a whole integer or number, checked against its
// range, with the framework's standard messages when refused.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A whole integer with an optional sign, spaces around allowed; nothing for
// any other text (an empty box, "12a", "1.5") or one beyond ±2^31.
std::optional<long> ParseTypedInteger(std::string_view text);
// A decimal number ("1", "-0.5", "1e-1"); nothing for any other text,
// infinities and NaN included.
std::optional<double> ParseTypedNumber(std::string_view text);

// "Please enter an integer between 0 and 360."
std::string IntegerRangeMessage(long min, long max);
// "Please enter a number between 1 and 2."
std::string NumberRangeMessage(double min, double max);
// "Please enter no more than 20 characters."
std::string TextLengthMessage(std::size_t maxChars);

// The message for a typed integer outside [min, max] or not an integer;
// nothing when it is taken.
std::optional<std::string> CheckTypedInteger(std::string_view text, long min, long max);
std::optional<std::string> CheckTypedNumber(std::string_view text, double min, double max);

// A float as a box shows it: the shortest text that reads back as the same
// float ("1", "1.5", "0.113").
std::string FloatBoxText(float value);

// The caption of the framework's range messages.
inline constexpr const char* kRangeMessageCaption = "Quorvane";

}  // namespace qv
