#include "hardware/bodymaker_simulator.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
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
// No stroke's constants are held yet.
constexpr std::int64_t kNoStroke = std::numeric_limits<std::int64_t>::min();
// Reading of a broken cable: above full scale.
constexpr double kOpenSensorVolts = 10.5;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The key of one random stream: a seed and a stream tag.
std::uint64_t StreamKey(std::uint64_t seed, std::uint64_t a) {
    return Mix(Mix(seed) ^ a);
}

// A uniform number in (0, 1) that depends only on its stream and b.
double Uniform(std::uint64_t key, std::uint64_t b) {
    return (static_cast<double>(Mix(key ^ b) >> 11) + 0.5) / 9007199254740992.0;
}

double Uniform(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    return Uniform(StreamKey(seed, a), b);
}

double Gaussian(std::uint64_t key, std::uint64_t b) {
    const double u1 = Uniform(key, b * 2);
    const double u2 = Uniform(key, b * 2 + 1);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

double Gaussian(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    return Gaussian(StreamKey(seed, a), b);
}

double Ramp(double x, double from, double width) {
    return std::clamp((x - from) / width, 0.0, 1.0);
}

// Tags that keep the random streams apart.
enum Stream : std::uint64_t { kNoise = 1, kScatter = 2, kVibration = 3 };

}  // namespace

BodymakerSimulator::BodymakerSimulator(const HardwareConfig& config, std::int64_t originNs)
    : originNs_(originNs), runStartNs_(originNs) {
    Reconfigure(config);
}

void BodymakerSimulator::Reconfigure(const HardwareConfig& config) {
    config_ = config;
    constantsStroke_ = kNoStroke;
    crankDegPerS_ = 360.0 * config.speedCpm / 60.0;
    sleeveEnd_ = SleeveEndDeg(config);
    sleeveGap_ = sensor_model::GapForGain(config.punchGain);
    ramGap_ = sensor_model::GapForGain(config.ramGain);
    const double domeFactor = sensor_model::DomeFactor(config.zoneWidthDeg);
    domeShiftH_ = config.domeH / domeFactor;
    domeShiftV_ = config.domeV / domeFactor;
    feelerH_ = -config.feelerThou / std::numbers::sqrt2;
    feelerV_ = config.feelerThou / std::numbers::sqrt2;
    rangeGapEnd_ = config.rangeGapFromDeg + config.rangeGapDeg;

    // Mechanical gaps follow the places the sensors physically sit at; the
    // electrical zero offsets belong to the sensors themselves: datum_h to
    // Sensor 2 − Sensor 4, datum_v to Sensor 1 − Sensor 3 (left − right and
    // top − bottom of orientation 0), however the ring is turned.
    const auto placed = sensor_model::PlaceSensors(config.orientation, config.rotated != 0);
    const auto own = sensor_model::PlaceSensors(0, false);
    for (int sensor = 1; sensor <= 4; ++sensor) {
        SensorSide& side = sides_[sensor - 1];
        side.vertical = sensor == placed.top || sensor == placed.bottom;
        side.sign = sensor == placed.right || sensor == placed.bottom ? -1.0 : 1.0;
        if (sensor == own.left) side.datum = config.datumH / 2;
        if (sensor == own.right) side.datum = -config.datumH / 2;
        if (sensor == own.top) side.datum = config.datumV / 2;
        if (sensor == own.bottom) side.datum = -config.datumV / 2;
        noiseKey_[sensor - 1] =
            StreamKey(config.seed, kNoise ^ (static_cast<std::uint64_t>(sensor) << 8));
    }
}

double BodymakerSimulator::CrankAngle(std::int64_t tNs) const {
    return crankDegPerS_ * static_cast<double>(tNs - originNs_) * 1e-9;
}

GaugeContent BodymakerSimulator::Content(std::int64_t tNs) const {
    GaugeContent c;
    switch (config_.state) {
        case MachineState::Cradle:
            c = {GaugePart::Fixture, config_.fixtureH, config_.fixtureV, sleeveGap_, 1.0};
            break;
        case MachineState::Stopped:
            c = ContentAt(std::fmod(config_.stoppedAngleDeg, 360.0), 0, tNs, false);
            break;
        case MachineState::Running: {
            const double angle = CrankAngle(tNs);
            const double stroke = std::floor(angle / 360.0);
            c = ContentAt(angle - stroke * 360.0, TruncSaturated<std::int64_t>(stroke), tNs, true);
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
    c.h += feelerH_;
    c.v += feelerV_;
    return c;
}

GaugeContent BodymakerSimulator::ContentAt(double phi, std::int64_t stroke, std::int64_t tNs,
                                           bool moving) const {
    const double entry = EntryAngle();
    const double half = config_.zoneWidthDeg / 2;
    GaugeContent c;
    c.coverage = Ramp(half - std::abs(phi - 180.0), -kNoseTaperDeg / 2, kNoseTaperDeg);
    if (phi >= config_.rangeGapFromDeg && phi < rangeGapEnd_) c.coverage = 0.0;
    if (c.coverage == 0.0) return c;

    // The stroke is symmetric about front dead centre: the return stroke at
    // 360 − φ passes the same places as the forward stroke at φ.
    const bool returning = phi > 180.0;
    const double mirrored = returning ? 360.0 - phi : phi;
    const double sleeveEnd = sleeveEnd_;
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
    // Held in the dome station from its entry to its exit, easing in and out.
    const double held = Ramp(phi, config_.domeEntryDeg, kDomeEaseDeg) *
                        (1.0 - Ramp(phi, config_.domeExitDeg, kDomeEaseDeg));
    const double ramH = config_.ramH - domeShiftH_ * held;
    const double ramV = config_.ramV - domeShiftV_ * held;

    c.part = ramWeight >= 0.5 ? GaugePart::Ram : GaugePart::PunchSleeve;
    c.h = sleeveH + (ramH - sleeveH) * ramWeight;
    c.v = sleeveV + (ramV - sleeveV) * ramWeight;
    c.gapThou = sleeveGap_ + (ramGap_ - sleeveGap_) * ramWeight;

    if (moving) {
        const StrokeConstants& k = ConstantsOf(stroke);
        const double minutes =
            static_cast<double>(std::max<std::int64_t>(tNs - runStartNs_, 0)) * 1e-9 / 60.0;
        c.h += config_.driftH * minutes + k.scatterH;
        c.v += config_.driftV * minutes + k.scatterV;
        // Band-limited wobble: the 5th, 8th and 13th harmonics of the stroke
        // with seeded phases, sin(n x + p) = Im(e^(inx)) cos p + Re(e^(inx)) sin p,
        // the powers of e^(ix) from one sine and cosine.
        if (config_.vibrationThou != 0.0) {
            const double rad = phi * std::numbers::pi / 180.0;
            const std::complex<double> z1(std::cos(rad), std::sin(rad));
            const std::complex<double> z4 = (z1 * z1) * (z1 * z1);
            const std::complex<double> z5 = z4 * z1, z8 = z4 * z4;
            const std::complex<double> harmonics[3] = {z5, z8, z8 * z5};
            for (int i = 0; i < 3; ++i) {
                const std::complex<double>& z = harmonics[i];
                c.h += z.imag() * k.cosH[i] + z.real() * k.sinH[i];
                c.v += z.imag() * k.cosV[i] + z.real() * k.sinV[i];
            }
        }
    }
    return c;
}

const BodymakerSimulator::StrokeConstants& BodymakerSimulator::ConstantsOf(
    std::int64_t stroke) const {
    if (stroke == constantsStroke_) return constants_;
    const auto s = static_cast<std::uint64_t>(stroke);
    StrokeConstants& k = constants_;
    k.scatterH = config_.scatterThou * Gaussian(config_.seed, kScatter, s * 2);
    k.scatterV = config_.scatterThou * Gaussian(config_.seed, kScatter, s * 2 + 1);
    const double amplitude = config_.vibrationThou / 3.0;
    for (int i = 0; i < 3; ++i) {
        const double ph = 2.0 * std::numbers::pi * Uniform(config_.seed, kVibration, s * 8 + i);
        const double pv = 2.0 * std::numbers::pi * Uniform(config_.seed, kVibration, s * 8 + 4 + i);
        k.cosH[i] = amplitude * std::cos(ph);
        k.sinH[i] = amplitude * std::sin(ph);
        k.cosV[i] = amplitude * std::cos(pv);
        k.sinV[i] = amplitude * std::sin(pv);
    }
    constantsStroke_ = stroke;
    return k;
}

double BodymakerSimulator::SensorVolts(int sensor, std::int64_t tNs) const {
    if (sensor < 1 || sensor > 4) return 0.0;
    if (config_.sensorFault.sensor == sensor)
        return config_.sensorFault.shorted ? 0.0 : kOpenSensorVolts;

    const GaugeContent c = Content(tNs);
    const SensorSide& side = sides_[sensor - 1];
    const double gap = c.gapThou + side.sign * (side.vertical ? c.v : c.h);
    // With nothing in front the sensor reads open whatever the gap.
    const double open = sensor_model::kMaxVolts;
    const double volts =
        c.coverage == 0.0 ? open : open + (sensor_model::VoltsAtGap(gap) - open) * c.coverage;
    const double noise =
        config_.noiseVolts == 0.0
            ? 0.0
            : config_.noiseVolts * Gaussian(noiseKey_[sensor - 1], static_cast<std::uint64_t>(tNs));
    return volts + side.datum + noise;
}

double BodymakerSimulator::ChannelVolts(int channel, std::int64_t tNs) const {
    return SensorVolts(sensor_model::SensorOfChannel(channel), tNs);
}

}  // namespace qv
