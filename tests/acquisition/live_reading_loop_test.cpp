// The live loop of the static and calibration screens against the simulated
// barred-over machine on both paths, and the USB board's bad-board retry.

#include "acquisition/live_reading_loop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "acquisition/sensor_fault_dlg.h"
#include "hardware/hardware_rig.h"
#include "platform/scripted_ui.h"

namespace qv {
namespace {

HardwareConfig StoppedMachine() {
    HardwareConfig hw;
    hw.state = MachineState::Stopped;
    hw.toolpackH = 1.2;
    hw.toolpackV = -0.8;
    hw.noiseVolts = 0;
    return hw;
}

// The clock is declared before the acquisition state, so it is built first and destroyed last; the
// rig is constructed with a reference to it.
struct Bench {
    VirtualClock clock;
    ScriptedUi ui;
    AcquisitionState acq;
    SensorFaultWatch faults;
    LiveSource source;
    // Hardware type 0 takes the PC card path and 1 the USB path. The orientation is copied from
    // the machine, so the loop places the channels the way the simulated sensors are mounted.
    Bench(const HardwareConfig& hw, int hardwareType) {
        UseRig(acq, std::make_unique<HardwareRig>(hw, clock));
        source.hardwareType = hardwareType;
        source.orientation = hw.orientation;
    }
    // Acquisition starts only after the hardware has been prepared. On failure the start is
    // skipped, and the message that was shown can be read from the scripted UI.
    bool Prepare() {
        if (!PrepareLiveHardware(acq, clock, ui, source)) return false;
        StartLiveAcquisition(acq, source);
        return true;
    }
};

// A client that keeps what it was handed and ends after `passes` passes.
struct Recorder final : LiveReadingClient {
    // The limit is compared with the passes started so far, so the default of 1 ends a run after
    // its first pass. A test may change it while a pass is still going on.
    int passes = 0, limit = 1;
    LivePassEnd ending = LivePassEnd::Stop;
    // Handed back from every reading as the milliseconds to wait; 0 asks for no pause.
    std::int64_t pause = 0;
    std::vector<LiveReading> readings;
    std::vector<bool> refreshes;
    std::vector<std::int64_t> times;
    // Optional: while it is null, no times are recorded and that vector stays empty.
    Clock* clock = nullptr;

    void OnPassStart() override { ++passes; }
    std::int64_t OnReading(const LiveReading& r, bool refresh) override {
        readings.push_back(r);
        refreshes.push_back(refresh);
        if (clock) times.push_back(clock->Milliseconds());
        return pause;
    }
    // A limit of 0 gives the ending at any moment, because the pass count can't be below it. The
    // pause test uses this to close the screen in the middle of a wait.
    LivePassEnd NextPass() override { return passes >= limit ? ending : LivePassEnd::Continue; }
};

TEST(LiveReadingLoopTest, BothPathsReadTheToolpackOffsetOfTheStoppedMachine) {
    for (const int type : {0, 1}) {
        for (const int orientation : {0, 1, 2, 3}) {
            HardwareConfig hw = StoppedMachine();
            hw.orientation = orientation;
            Bench b(hw, type);
            ASSERT_TRUE(b.Prepare());
            LiveReadingLoop loop(b.acq, b.clock, b.ui, b.source, b.faults);
            Recorder client;
            // Three passes give three readings, one for each pass, and the last one is checked.
            client.limit = 3;
            EXPECT_EQ(loop.Run(client), LivePassEnd::Stop);
            ASSERT_EQ(client.readings.size(), 3u);
            const LiveReading& r = client.readings.back();
            SCOPED_TRACE(testing::Message() << "path " << type << " orientation " << orientation);
            EXPECT_EQ(r.status, ReadingState::Valid);
            // The sleeve sits about 2 V from each sensor; the differences are
            // the offsets times the default gain.
            EXPECT_NEAR(r.T, 2.0, 0.3);
            // An offset of 1.2 appears as about 0.191 V between left and right (1.2 × 0.159).
            // After the division the tolerance of 0.05 is in offset units, which is about 0.008 V.
            EXPECT_NEAR((r.L - r.R) / 0.159, 1.2, 0.05);
            EXPECT_NEAR((r.T - r.B) / 0.159, -0.8, 0.05);
            EXPECT_TRUE(b.ui.shown.empty());
        }
    }
}

TEST(LiveReadingLoopTest, NothingInTheRingIsNoReadingAndAPoweredDownBoardIsPowerOff) {
    // With 10 V on every channel both opposite pairs sum to 20 V, above twice the 9.5 V in-range
    // value, so nothing is in the ring.
    EXPECT_EQ(PlaceReading({10, 10, 10, 10}, 0, 9.5f).status, ReadingState::NoReading);
    EXPECT_EQ(PlaceReading({0.1, 0.1, 0.1, 0.1}, 0, 9.5f).status, ReadingState::PowerOff);
    // Orientation 2 puts Sensor 4 (ch3) on top and Sensor 1 (ch0) on the left.
    const LiveReading r = PlaceReading({1, 3, 2, 4}, 2, 9.5f);
    // The input is in channel order, so top and bottom come from ch3 and ch2, left and right from
    // ch0 and ch1. Four different values make any swapped pair show up.
    EXPECT_EQ(r.T, 4);
    EXPECT_EQ(r.L, 1);
    EXPECT_EQ(r.B, 2);
    EXPECT_EQ(r.R, 3);
}

TEST(LiveReadingLoopTest, TextsRefreshEvery330MsAndPausesKeepTheWindowServed) {
    for (const int type : {0, 1}) {
        Bench b(StoppedMachine(), type);
        ASSERT_TRUE(b.Prepare());
        LiveReadingLoop loop(b.acq, b.clock, b.ui, b.source, b.faults);
        Recorder client;
        // Giving the client the clock makes it record a time with each reading, so times and
        // refreshes share the same indexes.
        client.clock = &b.clock;
        client.limit = 40;
        loop.Run(client);
        ASSERT_EQ(client.refreshes.size(), 40u);
        EXPECT_TRUE(client.refreshes[0]);
        // The first reading refreshes the texts at once and is the starting point for the first
        // interval.
        std::int64_t lastRefresh = client.times[0];
        for (std::size_t i = 1; i < client.times.size(); ++i) {
            if (!client.refreshes[i]) continue;
            EXPECT_GE(client.times[i] - lastRefresh, kLiveTextRefreshMs);
            // A refresh can only come with a reading, so it may fall somewhat after the 330 ms are
            // up; the test allows less than 100 ms of lateness.
            EXPECT_LT(client.times[i] - lastRefresh, kLiveTextRefreshMs + 100);
            lastRefresh = client.times[i];
        }

        // A 500 ms pause gives the window a turn every 20 ms and ends as soon
        // as the screen is closed.
        Recorder waiting;
        waiting.pause = kLiveNoReadingPauseMs;
        // The limit is far out of reach, so only the pump callback can end this pass.
        waiting.limit = 1000;
        int pumps = 0;
        // The callback holds references to locals of this iteration, so the window may only be
        // pumped while they are alive.
        b.ui.onPump = [&] {
            if (++pumps == 5) waiting.limit = 0;
        };
        const std::int64_t start = b.clock.Milliseconds();
        EXPECT_EQ(loop.Pass(waiting), LivePassEnd::Stop);
        EXPECT_EQ(pumps, 5);
        // Five turns of 20 ms make about 100 ms. Waiting out the whole 500 ms pause would break
        // this bound.
        EXPECT_LT(b.clock.Milliseconds() - start, 200);
    }
}

TEST(LiveReadingLoopTest, SuspiciousReadingsOverFortyShowTheFaultBoxOncePerVisit) {
    HardwareConfig hw = StoppedMachine();
    hw.sensorFault = {2, true};  // Sensor 2 shorted: one out of range, three good
    Bench b(hw, 0);
    ASSERT_TRUE(b.Prepare());
    Recorder client;
    client.limit = 30;
    // Two openings of the screen in one visit: the count carries over.
    for (int opening = 0; opening < 2; ++opening) {
        // Each opening gets a new loop but the same fault watch, which is where the count survives
        // between openings. Thirty readings stay below the threshold; the eleventh of the second
        // opening makes 41.
        LiveReadingLoop loop(b.acq, b.clock, b.ui, b.source, b.faults);
        // Without this reset the second run would begin at 30 passes and stop after one more,
        // leaving the count at 31.
        client.passes = 0;
        loop.Run(client);
    }
    EXPECT_TRUE(b.faults.faultShown);
    // Sixty readings are taken, yet the count rests at 41: counting ends once the box has been
    // shown.
    EXPECT_EQ(b.faults.faultCount, 41);
    int boxes = 0;
    for (const auto& s : b.ui.shown) boxes += s.id == kSensorFaultDialogId;
    EXPECT_EQ(boxes, 1);
}

TEST(LiveReadingLoopTest, NoCardIsHardwareNotDetected) {
    HardwareConfig hw = StoppedMachine();
    // An empty socket makes preparation fail on the PC card path, with exactly one message.
    hw.pcCardSocket.reset();
    Bench b(hw, 0);
    EXPECT_FALSE(b.Prepare());
    ASSERT_EQ(b.ui.shown.size(), 1u);
    EXPECT_EQ(b.ui.shown[0].caption, "Hardware not detected");
}

// A library whose background scans fail as a board that is not found, and
// whose foreground scans give fixed counts.
class FailingLibrary final : public UniversalLibrary {
  public:
    // These two results are changed by the test to steer the library from a missing board to a
    // scan that starts but can't be stopped.
    int backgroundResult = kCbBoardNotFound;
    int stopResult = kCbOk;
    int loads = 0, foreground = 0;
    int cbDeclareRevision(float*) override { return kCbOk; }
    // The caller's buffer must hold at least 11 characters: the ten of the name and the
    // terminator.
    int cbGetBoardName(int, char* name) override {
        std::strcpy(name, "USB-1608FS");
        return kCbOk;
    }
    int cbLoadConfig(const char*) override { return ++loads, kCbOk; }
    int cbAInScan(int, int, int, std::int32_t count, std::int32_t*, int, std::uint16_t* buffer,
                  int options) override {
        // A background scan returns its result without writing to the buffer, so the voltages the
        // test sees can only come from a foreground scan.
        if (options & kCbBackground) return backgroundResult;
        ++foreground;
        // ch0..ch3 at 2, 4, 6 and 8 V.
        for (int i = 0; i < count; ++i)
            buffer[i] = static_cast<std::uint16_t>(32768 + (i % 4 + 1) * 2 * 3276.8);
        return kCbOk;
    }
    int cbGetIOStatus(int, short* status, std::int32_t*, std::int32_t*, int) override {
        *status = kCbIdle;
        return kCbOk;
    }
    int cbStopIOBackground(int, int) override { return stopResult; }
    // The inverse of the scan's scaling: 32768 is 0 V. For ch0 the scan stores 39321, which comes
    // back as 1.9998 V, hence the 0.001 tolerance in the test.
    int cbToEngUnits(int, int, std::uint16_t count, float* volts) override {
        *volts = static_cast<float>((count - 32768) * (10.0 / 32768.0));
        return kCbOk;
    }
};

TEST(LiveReadingLoopTest, UsbBadBoardReloadsTheConfigurationAndScansInTheForeground) {
    FailingLibrary ul;
    AcquisitionState acq;
    // The state holds a plain pointer to the library, which is declared first and so outlives it.
    acq.library = &ul;
    VirtualClock clock;
    LiveSource usb;
    usb.hardwareType = 1;
    const auto volts = TakeLiveReading(acq, clock, usb);
    // One failed background scan leads to one reload of the configuration and one foreground scan,
    // whose voltages are returned.
    EXPECT_EQ(ul.loads, 1);
    EXPECT_EQ(ul.foreground, 1);
    EXPECT_NEAR(volts[0], 2.0, 0.001);
    EXPECT_NEAR(volts[3], 8.0, 0.001);

    // A background scan that cannot be stopped gives 0 V after 100 ms.
    ul.backgroundResult = kCbOk;
    ul.stopResult = kCbBadArgument;
    const std::int64_t start = clock.Milliseconds();
    const auto none = TakeLiveReading(acq, clock, usb);
    EXPECT_EQ(none, (std::array<double, 4>{}));
    EXPECT_GE(clock.Milliseconds() - start, kLiveFailedStopPauseMs);
    // The four zeros fall in the power-off range, so a failed stop reaches the screen as a status
    // and not as a position.
    EXPECT_EQ(PlaceReading(none, 0, 9.5f).status, ReadingState::PowerOff);
}

}  // namespace
}  // namespace qv
