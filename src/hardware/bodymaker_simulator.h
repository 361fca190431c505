#pragma once
// The simulated bodymaker seen through the gauge ring: the four sensor
// voltages as pure functions of time. Its clock origin and random seed come
// from outside, so the same configuration and seed give the same samples
// whatever the order in which devices read them (to within 1e-14 V: a
// sensor's wobble is carried on from its previous sample when that was a
// small turn of the crank before). Samples read a steady step apart are
// worked out in runs ahead of their reading, to the same values.

#include <array>
#include <complex>
#include <cstdint>
#include <limits>

#include "hardware/hardware_config.h"
#include "hardware/sensor_model.h"

namespace qv {

enum class GaugePart { Nothing, PunchSleeve, Ram, Fixture };

// What is in the ring at one instant, without noise.
struct GaugeContent {
    GaugePart part = GaugePart::Nothing;
    double h = 0.0, v = 0.0;  // offset of the part, thou, record signs
    double gapThou = 0.0;     // nominal gap of the part (sleeve, ram or a blend in the taper)
    double coverage = 0.0;    // 0 nothing in front .. 1 fully in front (the nose taper)
};

class BodymakerSimulator {
  public:
    // originNs: the clock time (ns) at which the machine's crank is at 0°
    // (back dead centre) and the run's minutes start.
    BodymakerSimulator(const HardwareConfig& config, std::int64_t originNs);

    const HardwareConfig& Config() const { return config_; }
    // The machine as changed by hand while it runs (the ring turned, feeler
    // stock placed, the gauge put on the cradle); the clock origin stays.
    void Reconfigure(const HardwareConfig& config);

    // A capture starts: the drift over the run counts from tNs, so two runs
    // of the same settings give the same figures however long the machine ran.
    void StartRun(std::int64_t tNs) {
        runStartNs_ = tNs;
        ForgetRuns();
    }

    // Crank angle in degrees since the origin (the stroke number is angle / 360).
    double CrankAngle(std::int64_t tNs) const;
    GaugeContent Content(std::int64_t tNs) const;

    // Volts of Sensor 1..4, and of input channel 0..3 as wired (S1, S3, S2,
    // S4); an unconnected channel reads 0 V.
    double SensorVolts(int sensor, std::int64_t tNs) const;
    double ChannelVolts(int channel, std::int64_t tNs) const;

    // Where the sensors see metal: entry and exit crank angles of the zone.
    double EntryAngle() const { return 180.0 - config_.zoneWidthDeg / 2; }
    double ExitAngle() const { return 180.0 + config_.zoneWidthDeg / 2; }

  private:
    // What stays the same over one stroke: its scatter and the wobble's
    // phases, amplitudes included, per axis (0 horizontal, 1 vertical).
    struct StrokeConstants {
        double scatter[2] = {};
        double cos[2][3] = {}, sin[2][3] = {};
    };
    // One axis of the machine's settings, and what follows from them.
    struct Axis {
        double toolpack, movement, returnShift, ram, domeShift, drift, ringOffset, fixture, feeler;
    };
    // What one axis of the ring sees at one instant.
    struct AxisContent {
        GaugePart part = GaugePart::Nothing;
        double offset = 0.0, gapThou = 0.0, coverage = 0.0;
    };

    // The wobble's harmonics at one sensor's last sample, and the turns of
    // its last step between samples.
    struct WobbleTrack {
        double rad = 0.0, turn = 0.0;
        int run = kNoRun;  // samples carried on since worked out afresh
        std::array<std::complex<double>, 3> z, step = {1.0, 1.0, 1.0};  // step: the turns of turn
        static constexpr int kNoRun = std::numeric_limits<int>::max();
    };

    // A sensor's next samples at the step between its last two: the samples
    // of a scan come a steady step apart, and a run of them is worked out at
    // once, the noise and the sensor's curve in loops that vectorise.
    static constexpr std::size_t kRunSamples = 32;
    struct SampleRun {
        std::uint64_t lastNs = 0, stepNs = 0;  // unsigned: any two times have a difference
        std::size_t next = kRunSamples;        // the next of `volts` to give
        std::array<double, kRunSamples> volts;
    };
    // Samples worked out ahead belong to the configuration and the run's
    // start of their time: forgotten when either changes.
    void ForgetRuns() {
        for (SampleRun& run : runs_) run = {};
    }
    // The volts of Sensor 1..4 at b, b + step, ... (ns).
    template <std::size_t N>
    void FillVolts(int sensor, std::uint64_t b, std::uint64_t step,
                   std::array<double, N>& volts) const;

    const StrokeConstants& ConstantsOf(std::int64_t stroke) const {
        return stroke == constantsStroke_ ? constants_ : WorkOutConstants(stroke);
    }
    const StrokeConstants& WorkOutConstants(std::int64_t stroke) const;
    AxisContent ContentAlong(int axis, std::int64_t tNs, WobbleTrack& track) const;
    // The wobble's harmonics e^(inφ), n = 5, 8 and 13.
    std::array<std::complex<double>, 3> Harmonics(double phi, WobbleTrack& track) const;

    HardwareConfig config_;
    std::int64_t originNs_;
    std::int64_t runStartNs_;
    // Worked out from the configuration once, as the formulas that use them would.
    double crankDegPerS_ = 0.0;
    double sleeveGap_ = 0.0, ramGap_ = 0.0, sleeveEnd_ = 0.0;
    double rangeGapEnd_ = 0.0;
    Axis axes_[2] = {};
    // Per sensor: the axis whose offset widens (+1) or narrows (−1) its gap,
    // and the sensor's zero offset.
    struct SensorSide {
        int axis = 0;
        double sign = 1.0;
        double datum = 0.0;
    };
    SensorSide sides_[4];
    std::uint64_t noiseKey_[4] = {};  // each sensor's noise stream
    // The constants of the stroke last asked for (samples come stroke after stroke).
    mutable std::int64_t constantsStroke_ = 0;
    mutable StrokeConstants constants_;
    mutable WobbleTrack tracks_[4];  // per sensor
    mutable SampleRun runs_[4];      // per sensor
};

}  // namespace qv
