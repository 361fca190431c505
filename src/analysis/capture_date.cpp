/*
 * Reads day, month and year as digit pairs at offsets 0, 3 and 6 and rewrites them with a month
 * name.
 */
#include "analysis/capture_date.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace qv {

namespace {

bool TwoDigits(std::string_view s, std::size_t at, int& value) {
    if (s.size() < at + 2) return false;
    if (!std::isdigit(static_cast<unsigned char>(s[at])) ||
        !std::isdigit(static_cast<unsigned char>(s[at + 1])))
        return false;
    value = (s[at] - '0') * 10 + (s[at + 1] - '0');
    return true;
}

}  // namespace

std::string FormatCaptureDate(std::string_view dateText) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int day = 0, month = 0, year = 0;
    // The separators are not looked at, so "05-03-24" and "05/03/24" both give "05-Mar-2024,". The
    // month check also keeps the index into kMonths within 0 to 11.
    if (!TwoDigits(dateText, 0, day) || !TwoDigits(dateText, 3, month) ||
        !TwoDigits(dateText, 6, year) || day < 1 || day > 31 || month < 1 || month > 12)
        return std::string(dateText) + ",";
    char out[32];
    std::snprintf(out, sizeof out, "%02d-%s-%d,", day, kMonths[month - 1], 2000 + year);
    return out;
}

}  // namespace qv
