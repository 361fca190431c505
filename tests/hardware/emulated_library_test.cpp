/*
 * Exercises the emulated data-acquisition library through the same cb calls a program makes: board
 * lookup, a foreground scan, a continuous background scan and a board that stalls. Each test gets
 * its library from a Fixture and measures or passes time on that fixture's clock. A background
 * scan advances as the clock does, cbGetIOStatus reports how far it has come, and
 * cbStopIOBackground has to end it before the board takes another scan.
 */
#include "hardware/emulated_universal_library.h"

#include <gtest/gtest.h>

#include <vector>

#include "hardware/hardware_rig.h"

namespace qv {
namespace {

// The clock is declared before the rig that is built on it, so it is constructed first and
// destroyed last.
struct Fixture {
    VirtualClock clock;
    HardwareConfig config;
    std::unique_ptr<HardwareRig> rig;
    explicit Fixture(HardwareConfig c = {})
        : config(c), rig(std::make_unique<HardwareRig>(c, clock)) {}
    UniversalLibrary& ul() { return rig->Library(); }
};

TEST(EmulatedLibraryTest, BoardNameOnlyForTheConfiguredNumber) {
    Fixture f;
    char name[kCbBoardNameLength];
    f.ul().cbGetBoardName(0, name);
    EXPECT_STREQ(name, "USB-1608FS");
    f.ul().cbGetBoardName(1, name);
    EXPECT_STREQ(name, "");
    std::uint16_t buf[8];
    std::int32_t rate = 5000;
    EXPECT_EQ(f.ul().cbAInScan(1, 0, 3, 8, &rate, kCbRangeBip10Volts, buf, 0), kCbBoardNotFound);
    EXPECT_EQ(f.ul().cbAInScan(0, 0, 3, 8, &rate, kCbRangeBip10Volts, buf, 0), kCbOk);
}

TEST(EmulatedLibraryTest, ForegroundScanTakesItsTime) {
    Fixture f;
    std::vector<std::uint16_t> buf(4000);
    // The rate is per channel while the count covers all four channels together, so 4000 samples
    // make 1000 scans.
    std::int32_t rate = 2000;  // 8000 samples per second in all: half a second
    const auto before = f.clock.Now();
    ASSERT_EQ(f.ul().cbAInScan(0, 0, 3, 4000, &rate, kCbRangeBip10Volts, buf.data(), 0), kCbOk);
    EXPECT_GE(f.clock.Now() - before, 499'000);
}

TEST(EmulatedLibraryTest, ContinuousRingFillsInPacketsAndWraps) {
    Fixture f;
    // The scan goes on writing here after cbAInScan has returned, so the buffer must stay alive
    // until the scan is stopped.
    std::vector<std::uint16_t> ring(15872, 0);
    std::int32_t rate = 5000;
    ASSERT_EQ(f.ul().cbAInScan(0, 0, 3, 15872, &rate, kCbRangeBip10Volts, ring.data(), 107), kCbOk);
    short status = 0;
    std::int32_t count = 0, index = 0;
    f.ul().cbGetIOStatus(0, &status, &count, &index, kCbAnalogInput);
    EXPECT_EQ(status, kCbRunning);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(index, -1);
    for (int poll = 0; poll < 300; ++poll) {
        f.clock.Sleep(5);
        f.ul().cbGetIOStatus(0, &status, &count, &index, kCbAnalogInput);
        ASSERT_EQ(count % 32, 0);
        if (count > 0) {
            // The index points at the newest sample in the ring: 31 after the first 32 samples,
            // and 31 again at a count of 15904, once the ring has wrapped.
            ASSERT_EQ(index, (count - 1) % 15872);
        }
    }
    EXPECT_GT(count, 15872);  // 1.5 s at 20000 samples per second: wrapped
    f.ul().cbStopIOBackground(0, kCbAnalogInput);
    std::int32_t after = 0;
    f.clock.Sleep(100);
    f.ul().cbGetIOStatus(0, &status, &after, &index, kCbAnalogInput);
    EXPECT_EQ(status, kCbIdle);
    // A scan still running would have added about 2000 samples in these 100 ms.
    EXPECT_LT(after - count, 400);
}

TEST(EmulatedLibraryTest, StalledBoardStopsDelivering) {
    HardwareConfig c;
    c.stallAfterS = 0.5;
    Fixture f(c);
    std::vector<std::uint16_t> ring(15872, 0);
    std::int32_t rate = 5000;
    f.ul().cbAInScan(0, 0, 3, 15872, &rate, kCbRangeBip10Volts, ring.data(), 107);
    short status = 0;
    std::int32_t count = 0, index = 0;
    f.clock.Sleep(2000);
    f.ul().cbGetIOStatus(0, &status, &count, &index, kCbAnalogInput);
    // Half a second at 20000 samples per second is 10000; without the stall, two seconds would
    // bring about 40000.
    EXPECT_LE(count, 10000);
    std::uint16_t buf[8];
    // The stalled scan still occupies the board, so the error is busy; only after the stop does a
    // new scan report the board as not found.
    EXPECT_EQ(f.ul().cbAInScan(0, 0, 3, 8, &rate, kCbRangeBip10Volts, buf, 0), kCbBusy);
    f.ul().cbStopIOBackground(0, kCbAnalogInput);
    EXPECT_EQ(f.ul().cbAInScan(0, 0, 3, 8, &rate, kCbRangeBip10Volts, buf, 0), kCbBoardNotFound);
}

}  // namespace
}  // namespace qv
