#pragma once
// The stand-in hardware and the simulated bodymaker, as configured in
// <root>/Hardware/hardware.ini: plain "key = value" lines, '#' comments.
// Misalignments are in thou with the record's signs (_h positive when the
// part sits towards the right sensor of the orientation drawing, _v positive
// when it sits below the gauge centre), angles in crank degrees, voltages in
// volts.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

enum class MachineState { Running, Stopped, Cradle };

// A sensor whose cable is broken (reads above full scale) or shorted (0 V).
struct SensorFault {
    int sensor = 0;  // 1..4; 0 none
    bool shorted = false;
};

struct HardwareConfig {
    // Devices present.
    std::optional<int> usbBoard = 0;  // board number configured, or none
    std::string usbName = "USB-1608FS";
    std::optional<int> pcCardSocket = 0;  // 0..7, or none
    std::string pcCardManufacturer = "ELAN DIGITAL SYSTEMS LTD, c1997.";
    std::string pcCardProduct = "DATA ACQUISITION CARD: AD132";
    std::string pcCardVersion = "1.04";
    int pcCardManufacturerCode = 349;
    int pcCardCardCode = 19525;
    int pcCardThirdCode = 260;

    // The machine.
    MachineState state = MachineState::Running;
    double speedCpm = 250.0;
    double zoneWidthDeg = 220.0;
    double sleeveEndDeg = 0.0;  // 0: kSleeveAfterEntryDeg after the zone entry
    double domeEntryDeg = 168.0;
    // Where the punch leaves the dome station on the way back: past the
    // default 'IN DOMER' window (181–191°) by more than a DOMING point spacing
    // and the easing, so the window reads wholly inside the hold.
    double domeExitDeg = 200.0;
    double stoppedAngleDeg = 90.0;
    double toolpackH = 1.2, toolpackV = -0.8;
    double movementH = 0.4, movementV = 0.6;
    double returnShiftH = 0.3, returnShiftV = -0.2;
    double driftH = 0.05, driftV = 0.1;
    double ramH = 0.8, ramV = -1.5;
    double domeH = 1.5, domeV = 2.5;
    double vibrationThou = 0.2;
    double scatterThou = 0.05;
    double noiseVolts = 0.004;
    // Sensors that lose the part for a stretch inside the zone (what special
    // data capture bridges): out of range from this crank angle for this many degrees.
    double rangeGapFromDeg = 0.0;
    double rangeGapDeg = 0.0;  // 0: none
    std::uint64_t seed = 1;

    // Ring and sensors.
    int orientation = 0;
    int rotated = 0;
    double feelerThou = 0.0;
    // Where the ring sits on its wear-bars in the bodymaker, off the tool-pack
    // centre line (the wear-bar compensation of the calibration); not on the cradle.
    double ringOffsetH = 0.0, ringOffsetV = 0.0;
    double fixtureH = 0.5, fixtureV = -0.3;
    double punchGain = 0.159;
    double ramGain = 0.113;
    double datumH = 0.0, datumV = 0.0;
    SensorFault sensorFault;
    double stallAfterS = 0.0;  // 0: never
};

// Where the ram follows the punch sleeve when sleeve_end_deg is 0: this far
// after the zone entry (110° in a 220° zone, 147° in a 146° zone), so the
// default set-up's windows of either gauge position see the parts they are
// meant for and its recognition ratios tell the positions apart.
inline constexpr double kSleeveAfterEntryDeg = 40.0;
// The crank angle where the ram follows the punch sleeve into the gauge.
double SleeveEndDeg(const HardwareConfig& config);

// <root>/Hardware/hardware.ini
fs::path HardwareConfigPath(const Paths& paths);

// The file's text for a configuration, every key with its comment.
std::string HardwareConfigText(const HardwareConfig& config);

// Parses the text; when refused, returns one line per bad line, each naming
// `fileName`, the line number and the key (a key or value the file holds is
// quoted escaped and cut). Keys not given keep their defaults.
std::variant<HardwareConfig, std::string> ParseHardwareConfig(const std::string& text,
                                                              const std::string& fileName);

// Reads hardware.ini, writing it with the defaults first when it is missing.
std::variant<HardwareConfig, std::string> LoadHardwareConfig(const Paths& paths);

}  // namespace qv
