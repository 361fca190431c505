/*
 * Implements the real and the virtual clock and the conversions between calendar fields, Unix
 * seconds and text. FromTm and ToTm hold the offsets of std::tm, whose years count from 1900 and
 * months from 0, so the other functions work with ordinary numbers. Both clocks produce their
 * local time through FromTm.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace qv {

namespace {

LocalDateTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::tm ToTm(const LocalDateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // A negative value makes mktime work out whether daylight saving applies; 0 would claim that
    // it does not.
    tm.tm_isdst = -1;
    return tm;
}

}  // namespace

std::string FormatDateTime(const LocalDateTime& t, const std::string& pattern) {
    // Month abbreviations are English whatever the user's locale: they stand
    // in file names, the Load list and headers read by every plant alike.
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string english;
    // Replaces %b with the English month before strftime sees the pattern, as strftime would use
    // the locale's name.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == 'b' && t.month >= 1 && t.month <= 12) {
                english += kMonths[t.month - 1];
                ++i;
                continue;
            }
            // Copies the '%' here and its partner below as a pair, so in "%%b" the second '%' is
            // not taken for the start of "%b".
            english += pattern[i++];
        }
        english += pattern[i];
    }
    std::tm tm = ToTm(t);
    char buf[128];
    // Returns 0 when the result and its NUL do not fit in the buffer, which gives an empty string.
    const std::size_t n = std::strftime(buf, sizeof buf, english.c_str(), &tm);
    return std::string(buf, n);
}

const char* EnglishMonthAbbreviation(int month) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

std::string EnglishDateText(const LocalDateTime& t) {
    char day[8];
    std::snprintf(day, sizeof day, "%02d ", t.day);
    return day + std::string(EnglishMonthAbbreviation(t.month)) + " " + std::to_string(t.year);
}

std::int64_t UnixSecondsOfLocal(const LocalDateTime& t) {
    std::tm tm = ToTm(t);
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t RealClock::Microseconds() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so intervals stay valid.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::Sleep(std::int64_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::int64_t RealClock::UnixSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

LocalDateTime LocalDateTimeOf(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return FromTm(tm);
}

LocalDateTime RealClock::LocalNow() {
    return LocalDateTimeOf(static_cast<std::int64_t>(std::time(nullptr)));
}

VirtualClock VirtualClock::StartingNow() {
    VirtualClock clock(static_cast<std::int64_t>(std::time(nullptr)));
    clock.machineZone_ = true;
    return clock;
}

LocalDateTime VirtualClock::LocalNow() {
    // Derived from the simulated time, and reading it does not advance that time as Microseconds()
    // does.
    const std::time_t now = static_cast<std::time_t>(UnixSeconds());
    std::tm tm{};
    if (machineZone_)
        localtime_r(&now, &tm);
    else
        gmtime_r(&now, &tm);
    return FromTm(tm);
}

}  // namespace qv
