#include "hardware/bodymaker_simulator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hardware/sensor_model.h"
#include "platform/float_to_int.h"

namespace qv {

namespace {

// Crank degrees over which the punch nose comes fully in front of the
// sensors, the sleeve hands over to the ram, and the ram eases into the dome
// station's hold.
constexpr double kNoseTaperDeg = 0.4;
constexpr double kSleeveRamTaperDeg = 3.0;
constexpr double kDomeEaseDeg = 1.5;
// Reading of a broken cable: above full scale.
constexpr double kOpenSensorVolts = 10.5;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A uniform number in (0, 1) that depends only on its arguments.
double Uniform(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    const std::uint64_t h = Mix(Mix(Mix(seed) ^ a) ^ b);
    return (static_cast<double>(h >> 11) + 0.5) / 9007199254740992.0;
}

double Gaussian(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    const double u1 = Uniform(seed, a, b * 2);
    const double u2 = Uniform(seed, a, b * 2 + 1);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

double Ramp(double x, double from, double width) {
    return std::clamp((x - from) / width, 0.0, 1.0);
}

// Tags that keep the random streams apart.
enum Stream : std::uint64_t { kNoise = 1, kScatter = 2, kVibration = 3 };

}  // namespace

BodymakerSimulator::BodymakerSimulator(const HardwareConfig& config, std::int64_t originNs)
    : originNs_(originNs) {
    Reconfigure(config);
}

void BodymakerSimulator::Reconfigure(const HardwareConfig& config) {
    config_ = config;
    sleeveGap_ = sensor_model::GapForGain(config.punchGain);
    ramGap_ = sensor_model::GapForGain(config.ramGain);
    domeFactor_ = sensor_model::DomeFactor(config.zoneWidthDeg);
}

double BodymakerSimulator::CrankAngle(std::int64_t tNs) const {
    return 360.0 * config_.speedCpm / 60.0 * static_cast<double>(tNs - originNs_) * 1e-9;
}

GaugeContent BodymakerSimulator::Content(std::int64_t tNs) const {
    const double minutes = static_cast<double>(tNs - originNs_) * 1e-9 / 60.0;
    const double feelerH = -config_.feelerThou / std::numbers::sqrt2;
    const double feelerV = config_.feelerThou / std::numbers::sqrt2;
    GaugeContent c;
    switch (config_.state) {
        case MachineState::Cradle:
            c = {GaugePart::Fixture, config_.fixtureH, config_.fixtureV, sleeveGap_, 1.0};
            break;
        case MachineState::Stopped:
            c = ContentAt(std::fmod(config_.stoppedAngleDeg, 360.0), 0, 0.0, false);
            break;
        case MachineState::Running: {
            const double angle = CrankAngle(tNs);
            const double stroke = std::floor(angle / 360.0);
            c = ContentAt(angle - stroke * 360.0, TruncSaturated<std::int64_t>(stroke), minutes,
                          true);
            break;
        }
    }
    // In the bodymaker the ring sits off the centre line on its wear-bars.
    if (config_.state != MachineState::Cradle) {
        c.h -= config_.ringOffsetH;
        c.v -= config_.ringOffsetV;
    }
    // The feeler stock under one wear bar moves the ring, so the part moves
    // the other way relative to it.
    c.h += feelerH;
    c.v += feelerV;
    return c;
}

GaugeContent BodymakerSimulator::ContentAt(double phi, std::int64_t stroke, double minutes,
                                           bool moving) const {
    const double entry = EntryAngle();
    const double half = config_.zoneWidthDeg / 2;
    GaugeContent c;
    c.coverage = Ramp(half - std::abs(phi - 180.0), -kNoseTaperDeg / 2, kNoseTaperDeg);
    if (phi >= config_.rangeGapFromDeg && phi < config_.rangeGapFromDeg + config_.rangeGapDeg)
        c.coverage = 0.0;
    if (c.coverage == 0.0) return c;

    // The stroke is symmetric about front dead centre: the return stroke at
    // 360 − φ passes the same places as the forward stroke at φ.
    const bool returning = phi > 180.0;
    const double mirrored = returning ? 360.0 - phi : phi;
    const double sleeveEnd = SleeveEndDeg(config_);
    const double ramWeight = Ramp(mirrored, sleeveEnd - kSleeveRamTaperDeg / 2, kSleeveRamTaperDeg);
    // The movement through the tool-pack and the return shift come with the
    // running stroke; a barred-over machine holds the sleeve at the tool-pack offset.
    const double along = moving ? Ramp(mirrored, entry, sleeveEnd - entry) : 0.0;

    double sleeveH = config_.toolpackH + config_.movementH * along;
    double sleeveV = config_.toolpackV + config_.movementV * along;
    if (returning && moving) {
        sleeveH += config_.returnShiftH;
        sleeveV += config_.returnShiftV;
    }
    const double held = Ramp(mirrored, config_.domeEntryDeg, kDomeEaseDeg);
    const double ramH = config_.ramH - config_.domeH / domeFactor_ * held;
    const double ramV = config_.ramV - config_.domeV / domeFactor_ * held;

    c.part = ramWeight >= 0.5 ? GaugePart::Ram : GaugePart::PunchSleeve;
    c.h = sleeveH + (ramH - sleeveH) * ramWeight;
    c.v = sleeveV + (ramV - sleeveV) * ramWeight;
    c.gapThou = sleeveGap_ + (ramGap_ - sleeveGap_) * ramWeight;

    if (moving) {
        const auto s = static_cast<std::uint64_t>(stroke);
        c.h += config_.driftH * minutes +
               config_.scatterThou * Gaussian(config_.seed, kScatter, s * 2);
        c.v += config_.driftV * minutes +
               config_.scatterThou * Gaussian(config_.seed, kScatter, s * 2 + 1);
        // Band-limited wobble: three harmonics of the stroke with seeded phases.
        static constexpr double kCycles[3] = {5.0, 8.0, 13.0};
        const double rad = phi * std::numbers::pi / 180.0;
        for (int i = 0; i < 3; ++i) {
            const double ph = 2.0 * std::numbers::pi * Uniform(config_.seed, kVibration, s * 8 + i);
            const double pv =
                2.0 * std::numbers::pi * Uniform(config_.seed, kVibration, s * 8 + 4 + i);
            c.h += config_.vibrationThou / 3.0 * std::sin(kCycles[i] * rad + ph);
            c.v += config_.vibrationThou / 3.0 * std::sin(kCycles[i] * rad + pv);
        }
    }
    return c;
}

double BodymakerSimulator::SensorVolts(int sensor, std::int64_t tNs) const {
    if (sensor < 1 || sensor > 4) return 0.0;
    if (config_.sensorFault.sensor == sensor)
        return config_.sensorFault.shorted ? 0.0 : kOpenSensorVolts;

    const GaugeContent c = Content(tNs);
    // Mechanical gaps follow the places the sensors physically sit at; the
    // electrical zero offsets belong to the sensors themselves: datum_h to
    // Sensor 2 − Sensor 4, datum_v to Sensor 1 − Sensor 3 (left − right and
    // top − bottom of orientation 0), however the ring is turned.
    const auto placed = sensor_model::PlaceSensors(config_.orientation, config_.rotated != 0);
    const auto own = sensor_model::PlaceSensors(0, false);
    double gap = c.gapThou;
    if (sensor == placed.left) gap += c.h;
    if (sensor == placed.right) gap -= c.h;
    if (sensor == placed.top) gap += c.v;
    if (sensor == placed.bottom) gap -= c.v;
    double datum = 0.0;
    if (sensor == own.left) datum = config_.datumH / 2;
    if (sensor == own.right) datum = -config_.datumH / 2;
    if (sensor == own.top) datum = config_.datumV / 2;
    if (sensor == own.bottom) datum = -config_.datumV / 2;

    const double open = sensor_model::kMaxVolts;
    const double volts = open + (sensor_model::VoltsAtGap(gap) - open) * c.coverage;
    const double noise =
        config_.noiseVolts == 0.0
            ? 0.0
            : config_.noiseVolts * Gaussian(config_.seed,
                                            kNoise ^ (static_cast<std::uint64_t>(sensor) << 8),
                                            static_cast<std::uint64_t>(tNs));
    return volts + datum + noise;
}

double BodymakerSimulator::ChannelVolts(int channel, std::int64_t tNs) const {
    return SensorVolts(sensor_model::SensorOfChannel(channel), tNs);
}

}  // namespace qv
