#include "platform/clock.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ClockTest, VirtualClockMovesOnSleepAndOnEveryReading) {
    VirtualClock clock(1'700'000'000, 100);
    const auto t0 = clock.Microseconds();
    const auto t1 = clock.Microseconds();
    EXPECT_EQ(t1 - t0, 100);
    clock.Sleep(5);
    EXPECT_EQ(clock.Microseconds() - t1, 5100);
    clock.Advance(2'000'000);
    EXPECT_EQ(clock.UnixSeconds(), 1'700'000'002);
}

TEST(ClockTest, FormatsTheRecordDateAndTime) {
    const LocalDateTime t{2026, 3, 7, 9, 5, 0};
    EXPECT_EQ(FormatDateTime(t, "%d-%m-%y"), "07-03-26");
    EXPECT_EQ(FormatDateTime(t, "%H:%M"), "09:05");
}

}  // namespace
}  // namespace qv
