#include "hardware/bodymaker_simulator.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "hardware/sensor_model.h"
#include "hardware/simulator_math.h"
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
// The wobble's harmonics are carried on from a sensor's previous sample by
// turns of at most this many radians (the 13th's), and for this many samples
// in a row at most before they are worked out afresh: they then keep to
// within 1e-15 of their sines and cosines. Steps that differ by no more than
// kRoundingRad are the same step but for the rounding of the crank angle.
constexpr double kSmallTurnRad = 0.25;
constexpr double kRoundingRad = 1e-10;
constexpr int kWobbleRun = 32;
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
    // The top 53 bits fit a signed integer, whose conversion is one instruction.
    const auto top = static_cast<std::int64_t>(Mix(key ^ b) >> 11);
    return (static_cast<double>(top) + 0.5) / 9007199254740992.0;
}

double Uniform(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    return Uniform(StreamKey(seed, a), b);
}

double Gaussian(double u1, double u2) {
    return std::sqrt(-2.0 * simulator_math::LogOfFraction(u1)) * simulator_math::CosOfTurns(u2);
}

double Gaussian(std::uint64_t key, std::uint64_t b) {
    return Gaussian(Uniform(key, b * 2), Uniform(key, b * 2 + 1));
}

// The Gaussians of indices b, b + step, b + 2 step, ... of one stream: the
// same values as one by one, the second loop vectorised.
template <std::size_t N>
void FillGaussians(std::uint64_t key, std::uint64_t b, std::uint64_t step,
                   std::array<double, N>& out) {
    std::array<double, N> u1, u2;
    for (std::size_t i = 0; i < N; ++i, b += step) {
        u1[i] = Uniform(key, b * 2);
        u2[i] = Uniform(key, b * 2 + 1);
    }
    for (std::size_t i = 0; i < N; ++i) out[i] = Gaussian(u1[i], u2[i]);
}

double Gaussian(std::uint64_t seed, std::uint64_t a, std::uint64_t b) {
    return Gaussian(StreamKey(seed, a), b);
}

// z w of the wobble's finite numbers, without std::complex's care for infinities.
std::complex<double> Times(std::complex<double> z, std::complex<double> w) {
    return {z.real() * w.real() - z.imag() * w.imag(), z.real() * w.imag() + z.imag() * w.real()};
}

// e^(ix) for |x| <= kSmallTurnRad from its series to x^13, whose next term
// is below 1e-19.
std::complex<double> SmallTurn(double x) {
    const double x2 = x * x;
    double cos = 1.0, sin = 1.0;
    for (int k = 12; k >= 2; k -= 2) {
        cos = 1.0 - x2 / (k * (k - 1)) * cos;
        sin = 1.0 - x2 / (k * (k + 1)) * sin;
    }
    return {cos, x * sin};
}

// (x − from) / width held within 0 .. 1, with no division where it is held.
double Ramp(double x, double from, double width) {
    const double d = x - from;
    if (width > 0 && d <= 0) return 0.0;
    if (width > 0 && d >= width) return 1.0;
    return std::clamp(d / width, 0.0, 1.0);
}

// std::floor without a call into the library: the baseline instruction set
// converts to an integer in one instruction but cannot round down.
double Floor(double x) {
    if (!(std::abs(x) < 0x1p52)) return std::floor(x);  // no fraction left, or NaN
    const double t = static_cast<double>(static_cast<std::int64_t>(x));
    return t > x ? t - 1.0 : t;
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
    ForgetRuns();
    crankDegPerS_ = 360.0 * config.speedCpm / 60.0;
    sleeveEnd_ = SleeveEndDeg(config);
    sleeveGap_ = sensor_model::GapForGain(config.punchGain);
    ramGap_ = sensor_model::GapForGain(config.ramGain);
    rangeGapEnd_ = config.rangeGapFromDeg + config.rangeGapDeg;
    const double domeFactor = sensor_model::DomeFactor(config.zoneWidthDeg);
    // The feeler stock under one wear bar moves the ring, so the part moves
    // the other way relative to it.
    axes_[0] = {.toolpack = config.toolpackH,
                .movement = config.movementH,
                .returnShift = config.returnShiftH,
                .ram = config.ramH,
                .domeShift = config.domeH / domeFactor,
                .drift = config.driftH,
                .ringOffset = config.ringOffsetH,
                .fixture = config.fixtureH,
                .feeler = -config.feelerThou / std::numbers::sqrt2};
    axes_[1] = {.toolpack = config.toolpackV,
                .movement = config.movementV,
                .returnShift = config.returnShiftV,
                .ram = config.ramV,
                .domeShift = config.domeV / domeFactor,
                .drift = config.driftV,
                .ringOffset = config.ringOffsetV,
                .fixture = config.fixtureV,
                .feeler = config.feelerThou / std::numbers::sqrt2};

    // Mechanical gaps follow the places the sensors physically sit at; the
    // electrical zero offsets belong to the sensors themselves: datum_h to
    // Sensor 2 − Sensor 4, datum_v to Sensor 1 − Sensor 3 (left − right and
    // top − bottom of orientation 0), however the ring is turned.
    const auto placed = sensor_model::PlaceSensors(config.orientation, config.rotated != 0);
    const auto own = sensor_model::PlaceSensors(0, false);
    for (int sensor = 1; sensor <= 4; ++sensor) {
        SensorSide& side = sides_[sensor - 1];
        side.axis = sensor == placed.top || sensor == placed.bottom ? 1 : 0;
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

BodymakerSimulator::AxisContent BodymakerSimulator::ContentAlong(int axis, std::int64_t tNs,
                                                                 WobbleTrack& track) const {
    const Axis& a = axes_[axis];
    if (config_.state == MachineState::Cradle)
        return {GaugePart::Fixture, a.fixture + a.feeler, sleeveGap_, 1.0};

    const bool moving = config_.state == MachineState::Running;
    double phi = 0.0, stroke = 0.0;
    if (moving) {
        const double angle = CrankAngle(tNs);
        stroke = Floor(angle / 360.0);
        phi = angle - stroke * 360.0;
    } else {
        phi = std::fmod(config_.stoppedAngleDeg, 360.0);
    }
    AxisContent c;
    const double half = config_.zoneWidthDeg / 2;
    c.coverage = Ramp(half - std::abs(phi - 180.0), -kNoseTaperDeg / 2, kNoseTaperDeg);
    if (phi >= config_.rangeGapFromDeg && phi < rangeGapEnd_) c.coverage = 0.0;
    if (c.coverage != 0.0) {
        // The stroke is symmetric about front dead centre: the return stroke
        // at 360 − φ passes the same places as the forward stroke at φ.
        const bool returning = phi > 180.0;
        const double mirrored = returning ? 360.0 - phi : phi;
        const double ramWeight =
            Ramp(mirrored, sleeveEnd_ - kSleeveRamTaperDeg / 2, kSleeveRamTaperDeg);
        // The movement through the tool-pack and the return shift come with
        // the running stroke; a barred-over machine holds the sleeve at the
        // tool-pack offset.
        const double entry = EntryAngle();
        const double along = moving ? Ramp(mirrored, entry, sleeveEnd_ - entry) : 0.0;
        double sleeve = a.toolpack + a.movement * along;
        if (returning && moving) sleeve += a.returnShift;
        // Held in the dome station from its entry to its exit, easing in and out.
        const double held = Ramp(phi, config_.domeEntryDeg, kDomeEaseDeg) *
                            (1.0 - Ramp(phi, config_.domeExitDeg, kDomeEaseDeg));
        const double ram = a.ram - a.domeShift * held;

        c.part = ramWeight >= 0.5 ? GaugePart::Ram : GaugePart::PunchSleeve;
        c.offset = sleeve + (ram - sleeve) * ramWeight;
        c.gapThou = sleeveGap_ + (ramGap_ - sleeveGap_) * ramWeight;
        if (moving) {
            const StrokeConstants& k = ConstantsOf(TruncSaturated<std::int64_t>(stroke));
            double shift = k.scatter[axis];
            if (a.drift != 0.0) {  // most machines do not drift: no division per sample
                const double minutes =
                    static_cast<double>(std::max<std::int64_t>(tNs - runStartNs_, 0)) * 1e-9 / 60.0;
                shift = a.drift * minutes + shift;
            }
            c.offset += shift;
            // Band-limited wobble: the 5th, 8th and 13th harmonics of the
            // stroke with seeded phases, sin(n x + p) = Im(e^(inx)) cos p +
            // Re(e^(inx)) sin p.
            if (config_.vibrationThou != 0.0) {
                const std::array<std::complex<double>, 3> harmonics = Harmonics(phi, track);
#pragma GCC unroll 3
                for (int i = 0; i < 3; ++i) {
                    const std::complex<double>& z = harmonics[i];
                    c.offset += z.imag() * k.cos[axis][i] + z.real() * k.sin[axis][i];
                }
            }
        }
    }
    // In the bodymaker the ring sits off the centre line on its wear-bars.
    c.offset -= a.ringOffset;
    c.offset += a.feeler;
    return c;
}

std::array<std::complex<double>, 3> BodymakerSimulator::Harmonics(double phi,
                                                                  WobbleTrack& track) const {
    static constexpr int kOrder[3] = {5, 8, 13};
    const double rad = phi * std::numbers::pi / 180.0;
    const double turn = rad - track.rad;
    if (std::abs(turn) * 13 <= kSmallTurnRad && track.run < kWobbleRun) {
        // The samples come a steady step apart, give or take the rounding of
        // φ: each harmonic turns by its multiple of the step, and by as much
        // again of the rounding (e^(iε) = 1 + iε for so small an ε).
        if (std::abs(turn - track.turn) > kRoundingRad) {
            track.turn = turn;
            for (int i = 0; i < 3; ++i) track.step[i] = SmallTurn(kOrder[i] * turn);
        }
        const double rounding = turn - track.turn;
#pragma GCC unroll 3
        for (int i = 0; i < 3; ++i) {
            const std::complex<double> z = Times(track.z[i], track.step[i]);
            const double e = kOrder[i] * rounding;
            track.z[i] = {z.real() - e * z.imag(), z.imag() + e * z.real()};
        }
        ++track.run;
    } else {
        // The powers of e^(iφ) from one sine and cosine.
        const std::complex<double> z1(std::cos(rad), std::sin(rad));
        const std::complex<double> z2 = Times(z1, z1), z4 = Times(z2, z2);
        track.z[0] = Times(z4, z1);
        track.z[1] = Times(z4, z4);
        track.z[2] = Times(track.z[1], track.z[0]);
        track.run = 0;
    }
    track.rad = rad;
    return track.z;
}

GaugeContent BodymakerSimulator::Content(std::int64_t tNs) const {
    WobbleTrack freshH, freshV;  // the wobble worked out afresh
    const AxisContent h = ContentAlong(0, tNs, freshH), v = ContentAlong(1, tNs, freshV);
    return {h.part, h.offset, v.offset, h.gapThou, h.coverage};
}

const BodymakerSimulator::StrokeConstants& BodymakerSimulator::WorkOutConstants(
    std::int64_t stroke) const {
    const auto s = static_cast<std::uint64_t>(stroke);
    StrokeConstants& k = constants_;
    k.scatter[0] = config_.scatterThou * Gaussian(config_.seed, kScatter, s * 2);
    k.scatter[1] = config_.scatterThou * Gaussian(config_.seed, kScatter, s * 2 + 1);
    const double amplitude = config_.vibrationThou / 3.0;
    for (int i = 0; i < 3; ++i) {
        const double ph = 2.0 * std::numbers::pi * Uniform(config_.seed, kVibration, s * 8 + i);
        const double pv = 2.0 * std::numbers::pi * Uniform(config_.seed, kVibration, s * 8 + 4 + i);
        k.cos[0][i] = amplitude * std::cos(ph);
        k.sin[0][i] = amplitude * std::sin(ph);
        k.cos[1][i] = amplitude * std::cos(pv);
        k.sin[1][i] = amplitude * std::sin(pv);
    }
    constantsStroke_ = stroke;
    return k;
}

double BodymakerSimulator::SensorVolts(int sensor, std::int64_t tNs) const {
    if (sensor < 1 || sensor > 4) return 0.0;
    if (config_.sensorFault.sensor == sensor)
        return config_.sensorFault.shorted ? 0.0 : kOpenSensorVolts;

    SampleRun& run = runs_[sensor - 1];
    const auto b = static_cast<std::uint64_t>(tNs);
    const std::uint64_t step = b - run.lastNs;
    run.lastNs = b;
    if (step != run.stepNs) {
        // Another step: the run of samples ends; it starts afresh when the next step is the same.
        run.stepNs = step;
        run.next = kRunSamples;
        std::array<double, 1> volts;
        FillVolts(sensor, b, step, volts);
        return volts[0];
    }
    if (run.next == kRunSamples) {
        FillVolts(sensor, b, step, run.volts);
        run.next = 0;
    }
    return run.volts[run.next++];
}

template <std::size_t N>
void BodymakerSimulator::FillVolts(int sensor, std::uint64_t b, std::uint64_t step,
                                   std::array<double, N>& volts) const {
    const SensorSide& side = sides_[sensor - 1];
    std::array<double, N> gap, coverage, noise;
    for (std::size_t i = 0; i < N; ++i) {
        const AxisContent c =
            ContentAlong(side.axis, static_cast<std::int64_t>(b + i * step), tracks_[sensor - 1]);
        gap[i] = c.gapThou + side.sign * c.offset;
        coverage[i] = c.coverage;
    }
    if (config_.noiseVolts == 0.0)
        noise.fill(0.0);
    else
        FillGaussians(noiseKey_[sensor - 1], b, step, noise);
    // With nothing in front the sensor reads open whatever the gap. The
    // reading is worked out for every sample and chosen after, and what the
    // loop needs of the machine is read before it (`volts` may be one of its
    // runs), so that the loop vectorises.
    constexpr double kOpen = sensor_model::kMaxVolts;
    const double datum = side.datum, noiseVolts = config_.noiseVolts;
    for (std::size_t i = 0; i < N; ++i) {
        const double covered = kOpen + (sensor_model::VoltsAtGap(gap[i]) - kOpen) * coverage[i];
        const double reading = coverage[i] == 0.0 ? kOpen : covered;
        volts[i] = reading + datum + noiseVolts * noise[i];
    }
}

double BodymakerSimulator::ChannelVolts(int channel, std::int64_t tNs) const {
    return SensorVolts(sensor_model::SensorOfChannel(channel), tNs);
}

}  // namespace qv
