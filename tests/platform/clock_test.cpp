/*
 * Checks the virtual clock's arithmetic and the date texts used in records. The locale test
 * switches the whole process to German dates, takes its samples, and switches back before it
 * checks them, so that later tests see the usual locale.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

#include "support/temp_root.h"

namespace qv {
namespace {

TEST(ClockTest, VirtualClockMovesOnSleepAndOnEveryReading) {
    VirtualClock clock(1'700'000'000, 100);
    const auto t0 = clock.Microseconds();
    const auto t1 = clock.Microseconds();
    EXPECT_EQ(t1 - t0, 100);
    clock.Sleep(5);
    // Sleep takes milliseconds: 5 ms is 5000 microseconds, plus the 100 that this reading itself
    // adds.
    EXPECT_EQ(clock.Microseconds() - t1, 5100);
    clock.Advance(2'000'000);
    EXPECT_EQ(clock.UnixSeconds(), 1'700'000'002);
}

TEST(ClockTest, FormatsTheRecordDateAndTime) {
    const LocalDateTime t{2026, 3, 7, 9, 5, 0};
    EXPECT_EQ(FormatDateTime(t, "%d-%m-%y"), "07-03-26");
    EXPECT_EQ(FormatDateTime(t, "%H:%M"), "09:05");
}

// A German time locale, compiled into the test's folder from the system's
// locale sources; false when the machine has none.
bool UseGermanDates(const test::TempRoot& root) {
    const std::string compile = "localedef -i de_DE -f ISO-8859-1 '" +
                                (root.Dir() / "de_DE").string() + "' >/dev/null 2>&1";
    // localedef may exit with an error code for mere warnings and still write the locale, so an
    // existing folder counts as success.
    if (std::system(compile.c_str()) != 0 && !std::filesystem::exists(root.Dir() / "de_DE"))
        return false;
    ::setenv("LOCPATH", root.Dir().c_str(), 1);
    return std::setlocale(LC_TIME, "de_DE") != nullptr;
}

TEST(ClockTest, MonthAbbreviationsAreEnglishUnderAnyLocale) {
    test::TempRoot root;
    if (!UseGermanDates(root)) GTEST_SKIP() << "no German locale can be made on this machine";
    std::tm march{};
    // std::tm counts months from 0 and years from 1900, so 2 and 124 mean March 2024, the same day
    // as the LocalDateTime below.
    march.tm_mon = 2;
    march.tm_mday = 5;
    march.tm_year = 124;
    char local[32];
    std::strftime(local, sizeof local, "%b", &march);
    const LocalDateTime t{2024, 3, 5, 0, 0, 0};
    const std::string english = FormatDateTime(t, "%d %b %Y");
    const std::string percent = FormatDateTime(t, "100%% %b");
    std::setlocale(LC_TIME, "C");
    ::unsetenv("LOCPATH");
    // 0xE4 is the a-umlaut in ISO-8859-1.
    EXPECT_EQ(std::string(local), "M\xE4r");  // the locale is in force
    EXPECT_EQ(english, "05 Mar 2024");
    EXPECT_EQ(percent, "100% Mar");
}

}  // namespace
}  // namespace qv
