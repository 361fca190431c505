#include "hardware/bodymaker_simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "hardware/digitise.h"
#include "hardware/sensor_model.h"

namespace qv {
namespace {

constexpr std::int64_t kMs = 1'000'000;

HardwareConfig Quiet() {
    HardwareConfig c;
    c.noiseVolts = 0;
    c.scatterThou = 0;
    c.vibrationThou = 0;
    c.driftH = c.driftV = 0;
    return c;
}

// Time of a crank angle on the first stroke.
std::int64_t AtAngle(const HardwareConfig& c, double deg) {
    return static_cast<std::int64_t>(deg / 360.0 * 60.0 / c.speedCpm * 1e9);
}

TEST(BodymakerSimulatorTest, SameSeedSameSamplesOtherSeedOthers) {
    HardwareConfig c;
    const BodymakerSimulator a(c, 0), b(c, 0);
    c.seed = 2;
    const BodymakerSimulator other(c, 0);
    int differ = 0;
    for (std::int64_t t = 0; t < 500 * kMs; t += 50'000) {
        const double volts = a.ChannelVolts(1, t);
        ASSERT_EQ(volts, b.ChannelVolts(1, t));
        differ += volts != other.ChannelVolts(1, t);
    }
    EXPECT_GT(differ, 9000);

    // Given the other seed while it runs, a machine gives that seed's samples
    // from the next one on, though it had worked out noise ahead.
    BodymakerSimulator reseeded(HardwareConfig{}, 0);
    for (std::int64_t t = 0; t < 10 * kMs; t += 50'000) reseeded.ChannelVolts(1, t);
    reseeded.Reconfigure(c);
    for (std::int64_t t = 10 * kMs; t < 20 * kMs; t += 50'000)
        ASSERT_NEAR(reseeded.ChannelVolts(1, t), other.ChannelVolts(1, t), 1e-14) << t;
}

TEST(BodymakerSimulatorTest, StrokeShowsSleeveRamDomeAndReturnAtTheirAngles) {
    HardwareConfig c = Quiet();
    const BodymakerSimulator m(c, 0);
    const struct {
        double deg;
        GaugePart part;
    } rows[] = {{60, GaugePart::Nothing}, {75, GaugePart::PunchSleeve},  {120, GaugePart::Ram},
                {185, GaugePart::Ram},    {270, GaugePart::PunchSleeve}, {300, GaugePart::Nothing}};
    for (const auto& r : rows) EXPECT_EQ(m.Content(AtAngle(c, r.deg)).part, r.part) << r.deg;

    EXPECT_EQ(m.SensorVolts(1, AtAngle(c, 60)), sensor_model::kMaxVolts);
    EXPECT_NEAR(m.SensorVolts(1, AtAngle(c, 75)), 2.05, 0.1);   // punch sleeve level
    EXPECT_NEAR(m.SensorVolts(1, AtAngle(c, 130)), 4.35, 0.1);  // ram level

    // In the dome station the ram reading moves by −dome / K.
    const double k = sensor_model::DomeFactor(c.zoneWidthDeg);
    const auto before = m.Content(AtAngle(c, 165)), held = m.Content(AtAngle(c, 180));
    EXPECT_NEAR(before.h - held.h, c.domeH / k, 1e-9);
    EXPECT_NEAR(before.v - held.v, c.domeV / k, 1e-9);
    // The return stroke mirrors the forward one, shifted.
    const auto fwd = m.Content(AtAngle(c, 90)), ret = m.Content(AtAngle(c, 270));
    EXPECT_NEAR(ret.h - fwd.h, c.returnShiftH, 1e-9);
    EXPECT_NEAR(ret.v - fwd.v, c.returnShiftV, 1e-9);
}

TEST(BodymakerSimulatorTest, OppositeSensorsDifferByGainPerThouInEveryOrientation) {
    for (int orientation = 0; orientation < 4; ++orientation) {
        for (int rotated = 0; rotated < 2; ++rotated) {
            HardwareConfig c = Quiet();
            c.state = MachineState::Cradle;
            c.fixtureH = 1.5;
            c.fixtureV = -2.0;
            c.datumH = 0.05;
            c.datumV = -0.03;
            c.orientation = orientation;
            c.rotated = rotated;
            const BodymakerSimulator m(c, 0);
            const auto p =
                sensor_model::PlaceSensors(orientation, false);  // as the set-up reads it
            const double dH = m.SensorVolts(p.left, 0) - m.SensorVolts(p.right, 0);
            const double dV = m.SensorVolts(p.top, 0) - m.SensorVolts(p.bottom, 0);
            // The electrical offsets belong to the sensors: +datum_h / 2 on
            // Sensor 2, −datum_h / 2 on Sensor 4, ±datum_v / 2 on Sensors 1 and 3.
            auto offset = [&c](int sensor) {
                constexpr int kSign[5] = {0, 1, 1, -1, -1};
                return kSign[sensor] * (sensor % 2 == 1 ? c.datumV : c.datumH) / 2;
            };
            const double sign =
                rotated ? -1.0 : 1.0;  // turning the ring flips the part, not the electrics
            EXPECT_NEAR(dH, sign * 1.5 * c.punchGain + offset(p.left) - offset(p.right), 1e-4)
                << orientation << rotated;
            EXPECT_NEAR(dV, sign * -2.0 * c.punchGain + offset(p.top) - offset(p.bottom), 1e-4)
                << orientation << rotated;
        }
    }
}

TEST(BodymakerSimulatorTest, FeelerStockMovesThePartByItsThickness) {
    HardwareConfig c = Quiet();
    c.state = MachineState::Cradle;
    const auto without = BodymakerSimulator(c, 0).Content(0);
    c.feelerThou = 8.0;
    const auto with = BodymakerSimulator(c, 0).Content(0);
    EXPECT_NEAR(std::hypot(with.h - without.h, with.v - without.v), 8.0, 1e-9);
}

TEST(BodymakerSimulatorTest, StoppedMachineHoldsTheSleeveAtTheToolpackOffset) {
    for (const double angle : {80.0, 95.0, 275.0}) {
        HardwareConfig c;  // movement, return shift and drift as configured by default
        c.state = MachineState::Stopped;
        c.stoppedAngleDeg = angle;
        c.toolpackV = 2.0;
        const BodymakerSimulator m(c, 0);
        for (const std::int64_t t : {std::int64_t{0}, 90'000 * kMs}) {
            EXPECT_EQ(m.Content(t).part, GaugePart::PunchSleeve) << angle;
            EXPECT_DOUBLE_EQ(m.Content(t).h, c.toolpackH) << angle;
            EXPECT_DOUBLE_EQ(m.Content(t).v, 2.0) << angle;
        }
    }
}

TEST(BodymakerSimulatorTest, FaultySensorReadsOutOfRange) {
    HardwareConfig c = Quiet();
    c.state = MachineState::Stopped;
    c.sensorFault = {3, false};
    EXPECT_GT(BodymakerSimulator(c, 0).SensorVolts(3, 0), 9.9);
    c.sensorFault = {3, true};
    EXPECT_LT(BodymakerSimulator(c, 0).SensorVolts(3, 0), 0.1);
    EXPECT_GT(BodymakerSimulator(c, 0).SensorVolts(1, 0), 0.5);
}

TEST(BodymakerSimulatorTest, RangeGapLosesThePartInsideTheZone) {
    HardwareConfig c = Quiet();
    c.rangeGapFromDeg = 200;
    c.rangeGapDeg = 20;
    const BodymakerSimulator m(c, 0);
    EXPECT_GT(m.SensorVolts(1, AtAngle(c, 210)), 9.9);
    EXPECT_LT(m.SensorVolts(1, AtAngle(c, 195)), 9.0);
    EXPECT_LT(m.SensorVolts(1, AtAngle(c, 225)), 9.0);
}

TEST(BodymakerSimulatorTest, DriftMovesTheOffsetPerMinuteOfRunning) {
    HardwareConfig c = Quiet();
    c.driftH = 0.6;
    const BodymakerSimulator m(c, 0);
    const std::int64_t stroke = static_cast<std::int64_t>(60.0 / c.speedCpm * 1e9);
    // 250 strokes later is one minute later, at the same crank angle.
    EXPECT_NEAR(m.Content(AtAngle(c, 90) + 250 * stroke).h - m.Content(AtAngle(c, 90)).h, 0.6,
                1e-6);
}

TEST(BodymakerSimulatorTest, DriftCountsFromTheStartOfEachCapture) {
    HardwareConfig c = Quiet();
    c.driftH = 0.6;
    BodymakerSimulator m(c, 0);
    const std::int64_t stroke = static_cast<std::int64_t>(60.0 / c.speedCpm * 1e9);
    const double fresh = m.Content(AtAngle(c, 90)).h;
    // An hour later a new capture starts: its first stroke reads as the first did.
    const std::int64_t hour = 60 * 250 * stroke;
    m.StartRun(hour);
    EXPECT_NEAR(m.Content(AtAngle(c, 90) + hour).h, fresh, 1e-9);
    EXPECT_NEAR(m.Content(AtAngle(c, 90) + hour + 250 * stroke).h - fresh, 0.6, 1e-6);
}

TEST(BodymakerSimulatorTest, TheDomeStationHoldsFromItsEntryToItsExit) {
    HardwareConfig c = Quiet();
    c.domeExitDeg = 200;
    const BodymakerSimulator m(c, 0);
    const double k = sensor_model::DomeFactor(c.zoneWidthDeg);
    const double free = m.Content(AtAngle(c, 165)).h;
    for (double deg : {170.0, 181.0, 191.0, 199.9})
        EXPECT_NEAR(free - m.Content(AtAngle(c, deg)).h, c.domeH / k, 1e-9) << deg;
    // Eased out by 201.5, back to the free ram (the return shift does not reach the ram).
    EXPECT_NEAR(m.Content(AtAngle(c, 202)).h, free, 1e-9);
}

// Each sensor's wobble is carried on from its previous sample; read the other
// way round (and ten minutes into the run) the samples agree to the last bits.
TEST(BodymakerSimulatorTest, SamplesDoNotDependOnTheOrderTheyAreReadIn) {
    HardwareConfig c;
    c.speedCpm = 300;
    c.vibrationThou = 2.0;
    for (const std::int64_t start : {std::int64_t{0}, 600'000 * kMs}) {
        const BodymakerSimulator forward(c, 0), backward(c, 0);
        constexpr int kSamples = 20'000;  // 1 s of the four channels
        std::vector<double> volts(kSamples);
        for (int n = 0; n < kSamples; ++n)
            volts[n] = forward.ChannelVolts(n % 4, start + n * std::int64_t{50'000});
        double worst = 0.0;
        for (int n = kSamples - 1; n >= 0; --n)
            worst = std::max(
                worst, std::abs(backward.ChannelVolts(n % 4, start + n * std::int64_t{50'000}) -
                                volts[n]));
        EXPECT_LT(worst, 1e-14) << start;
    }
}

// FNV-1a over the USB and PC-card counts of 2 s of the four channels taken
// in turn at 20,000 samples a second, as the boards take them.
std::uint64_t CountsFingerprint(const HardwareConfig& c) {
    const BodymakerSimulator m(c, 0);
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](std::uint16_t count) {
        for (int shift : {0, 8}) hash = (hash ^ ((count >> shift) & 0xFF)) * 1099511628211ull;
    };
    for (std::int64_t n = 0; n < 40'000; ++n) {
        const double volts = m.ChannelVolts(static_cast<int>(n % 4), n * 50'000);
        add(UsbCount(volts));
        add(PcCardCount(volts));
    }
    return hash;
}

// A faster simulator must give the same seeded counts: these were taken
// before the per-sample work was reorganised.
TEST(BodymakerSimulatorTest, SeededCountsStayTheSame) {
    HardwareConfig running;
    running.speedCpm = 300;
    HardwareConfig turned = running;  // position 2's zone, a turned and shimmed ring, a range gap
    turned.zoneWidthDeg = 146;
    turned.orientation = 2;
    turned.rotated = 1;
    turned.feelerThou = 3;
    turned.datumH = 0.05;
    turned.datumV = -0.03;
    turned.ringOffsetH = 0.7;
    turned.ringOffsetV = -0.4;
    turned.rangeGapFromDeg = 120;
    turned.rangeGapDeg = 25;
    HardwareConfig stopped = running;
    stopped.state = MachineState::Stopped;
    stopped.stoppedAngleDeg = 150;
    stopped.sensorFault = {3, true};
    EXPECT_EQ(CountsFingerprint(running), 0x9b78fe63c1ab7d28ull);
    EXPECT_EQ(CountsFingerprint(turned), 0x06f6634389c66955ull);
    EXPECT_EQ(CountsFingerprint(stopped), 0xb85bb614e5c5e933ull);
}

}  // namespace
}  // namespace qv
