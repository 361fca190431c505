#pragma once
// Time as the program sees it. The real clock serves the program; the
// virtual clock serves tests and benchmarks, so a simulated minute of capture
// runs in a fraction of a second and gives the same figures every run.

#include <cstdint>
#include <string>

namespace qv {

struct LocalDateTime {
    int year = 1970;  // e.g. 2026
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// strftime-like formatting of the few patterns the program uses
// ("%d-%m-%y", "%H:%M", "%Y" ...).
std::string FormatDateTime(const LocalDateTime& t, const std::string& pattern);
// "Jan" ... "Dec" whatever the locale; "" for a month outside 1..12.
const char* EnglishMonthAbbreviation(int month);
// The date as "%d %b %Y" gives it in English: "05 Mar 2024".
std::string EnglishDateText(const LocalDateTime& t);

// Seconds since 1970-01-01 UTC of a date and time in the machine's zone.
std::int64_t UnixSecondsOfLocal(const LocalDateTime& t);
// The date and time in the machine's zone of seconds since 1970-01-01 UTC.
LocalDateTime LocalDateTimeOf(std::int64_t unixSeconds);

class Clock {
  public:
    virtual ~Clock() = default;
    // Monotonic time since an arbitrary start.
    virtual std::int64_t Microseconds() = 0;
    std::int64_t Milliseconds() { return Microseconds() / 1000; }
    virtual void Sleep(std::int64_t milliseconds) = 0;
    // Wall-clock time: seconds since 1970-01-01 UTC, and the local date and time.
    virtual std::int64_t UnixSeconds() = 0;
    virtual LocalDateTime LocalNow() = 0;
};

class RealClock final : public Clock {
  public:
    std::int64_t Microseconds() override;
    void Sleep(std::int64_t milliseconds) override;
    std::int64_t UnixSeconds() override;
    LocalDateTime LocalNow() override;
};

// Time moves only when told, plus a small step on every reading, so a loop
// that polls without sleeping still sees time pass.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(std::int64_t startUnixSeconds = 1'780'000'000,
                          std::int64_t microsPerReading = 100)
        : startUnix_(startUnixSeconds), stepPerReading_(microsPerReading) {}

    // Starts at the real wall-clock time and gives local time in the
    // machine's zone, for a tool whose files must carry the day they were made.
    static VirtualClock StartingNow();

    std::int64_t Microseconds() override { return now_ += stepPerReading_; }
    void Sleep(std::int64_t milliseconds) override { now_ += milliseconds * 1000; }
    std::int64_t UnixSeconds() override { return startUnix_ + now_ / 1'000'000; }
    // Local time is taken as UTC unless started by StartingNow(), so tests do
    // not depend on the machine's zone.
    LocalDateTime LocalNow() override;

    void Advance(std::int64_t micros) { now_ += micros; }
    std::int64_t Now() const { return now_; }

  private:
    std::int64_t startUnix_;
    std::int64_t stepPerReading_;
    std::int64_t now_ = 0;
    bool machineZone_ = false;
};

}  // namespace qv
