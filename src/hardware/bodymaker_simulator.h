#pragma once
// The simulated bodymaker seen through the gauge ring: the four sensor
// voltages as pure functions of time. Its clock origin and random seed come
// from outside, so the same configuration and seed give the same samples
// whatever the order in which devices read them.

#include <cstdint>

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
    void StartRun(std::int64_t tNs) { runStartNs_ = tNs; }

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
    // phases, amplitudes included, worked out once per stroke.
    struct StrokeConstants {
        double scatterH = 0.0, scatterV = 0.0;
        double cosH[3] = {}, sinH[3] = {}, cosV[3] = {}, sinV[3] = {};
    };
    const StrokeConstants& ConstantsOf(std::int64_t stroke) const;
    GaugeContent ContentAt(double crankDeg, std::int64_t stroke, std::int64_t tNs,
                           bool moving) const;

    HardwareConfig config_;
    std::int64_t originNs_;
    std::int64_t runStartNs_;
    // Worked out from the configuration once, as the formulas that use them would.
    double crankDegPerS_ = 0.0;
    double sleeveGap_ = 0.0, ramGap_ = 0.0, sleeveEnd_ = 0.0;
    double domeShiftH_ = 0.0, domeShiftV_ = 0.0;  // the ram's jump in the dome station
    double feelerH_ = 0.0, feelerV_ = 0.0;
    double rangeGapEnd_ = 0.0;
    // Per sensor: the gap grows with +h, −h, +v or −v of the part, and its zero offset.
    struct SensorSide {
        bool vertical = false;
        double sign = 1.0;
        double datum = 0.0;
    };
    SensorSide sides_[4];
    std::uint64_t noiseKey_[4] = {};  // each sensor's noise stream
    // The constants of the stroke last asked for (samples come stroke after stroke).
    mutable std::int64_t constantsStroke_ = 0;
    mutable StrokeConstants constants_;
};

}  // namespace qv
