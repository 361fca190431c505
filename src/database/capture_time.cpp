/*
 * Rebuilds a date and time from the fixed character positions of the record's texts. TwoDigits
 * reads each number, and CaptureTimeOf demands a usable date but lets a missing time pass.
 */
#include "database/capture_time.h"

#include <string>

#include "platform/binio.h"

namespace qv {

namespace {

std::optional<int> TwoDigits(const std::string& s, std::size_t at) {
    if (s.size() < at + 2) return std::nullopt;
    const char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace

std::optional<LocalDateTime> CaptureTimeOf(const MeasurementRecord& record) {
    const std::string date = TextOf(record.DateText);
    const std::string time = TextOf(record.TimeText);
    // In "05/03/24" the numbers start at 0, 3 and 6; the separators are not looked at.
    const auto day = TwoDigits(date, 0), month = TwoDigits(date, 3), year = TwoDigits(date, 6);
    if (!day || !month || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    const auto hour = TwoDigits(time, 0), minute = TwoDigits(time, 3);
    // An unreadable hour or minute counts as 0.
    return LocalDateTime{2000 + *year, *month, *day, hour.value_or(0), minute.value_or(0), 0};
}

}  // namespace qv
