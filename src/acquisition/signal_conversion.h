#pragma once
// From raw samples of either acquisition path to alignment in thou: the
// channel values of a scan, the sensor placement of each gauge orientation,
// the conversion of a pair of differences and the reduction of a window of
// scans to a fixed number of points. All pure functions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/gauge_calibration.h"
#include "record/measurement_record.h"

namespace qv {

// PC card: 12-bit words with the channel number in bits 12-15, 0..10 V.
// USB board: offset-binary 16-bit counts over ±10 V, 32768 = 0 V.
enum class RawFormat { PcCard, Usb };

inline constexpr std::uint16_t kPcCardValueMask = 0x0FFF;
inline constexpr double kPcCardVoltsPerCount = 10.0 / 4095.0;
inline constexpr double kUsbVoltsPerCount = 10.0 / 32768.0;
// Length of the USB board's continuous ring buffer, in samples.
inline constexpr int kUsbRingSamples = 15872;
inline constexpr int kChannels = 4;

double VoltsPerCount(RawFormat format);

// One scan: the values of ch0..ch3 (Sensor 1, Sensor 3, Sensor 2, Sensor 4),
// PC card values already stripped of their channel tag.
using ScanSample = std::array<std::uint16_t, kChannels>;

// The value of one raw sample (the PC card tag masked off).
std::uint16_t SampleValue(std::uint16_t raw, RawFormat format);
// Volts of a PC card sample.
double PcCardVolts(std::uint16_t raw);

// The scan whose ch0 sample is at `index`. A PC card block is read as it
// lies; the USB ring (or a longer copy of it) wraps every index at its
// length. nullopt when the scan lies outside `samples` (for USB: when the
// ring is shorter than kUsbRingSamples or index is not inside it).
std::optional<ScanSample> ReadScan(std::span<const std::uint16_t> samples, std::size_t index,
                                   RawFormat format);

// The channel at each place of the ring drawing for a gauge orientation.
struct SensorChannels {
    int top, left, bottom, right;
};
std::optional<SensorChannels> ChannelsForOrientation(int orientation);

struct ScanDiff {
    int dH = 0;  // left − right
    int dV = 0;  // top − bottom
};
// nullopt for an orientation outside 0..3.
std::optional<ScanDiff> ScanDifferences(const ScanSample& scan, int orientation);

// Everything a conversion needs besides the samples: the path, the gauge
// orientation and the calibration as it stands (datums already adapted).
struct Conversion {
    RawFormat format = RawFormat::PcCard;
    int orientation = 0;
    double horizontalDatum = 0.0;  // volts
    double verticalDatum = 0.0;    // volts
    float punchGain = 0.159f;      // volts per thou
    float ramGain = 0.113f;        // volts per thou
};
Conversion MakeConversion(RawFormat format, int orientation, const GaugeCalibration& calibration);

// Gains must be non-zero; callers refuse to measure with a zero gain.
Alignment ConvertPunchSleeve(int dH, int dV, const Conversion& conversion);
// The datum term is scaled by the punch-sleeve gain, the difference by the ram gain.
Alignment ConvertRam(int dH, int dV, const Conversion& conversion);

// What is in the gauge while a window is taken: the punch sleeve (forward
// and return stroke) or the ram (doming).
enum class GaugeTarget { PunchSleeve, Ram };
Alignment Convert(GaugeTarget target, int dH, int dV, const Conversion& conversion);

// Reduces the scans from `start` to `end` (sample indices of ch0 samples) to
// points.size() points: fewer scans than points picks scans evenly, first to
// last, repeating some; otherwise each point is the truncated integer mean of
// the differences of one run of scans. On the USB ring the window may wrap.
// Returns false and writes nothing for an orientation outside 0..3, fewer
// than two points, or a window that does not lie inside `samples`.
bool ResampleWindow(std::span<const std::uint16_t> samples, int start, int end, GaugeTarget target,
                    const Conversion& conversion, std::span<Alignment> points);

}  // namespace qv
