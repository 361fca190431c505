/*
 * Turns raw samples into alignment by way of two signed channel differences, left minus right and
 * top minus bottom. Single scans go through ReadScan, ScanDifferences and Convert; ResampleWindow
 * does the same for a whole window and checks its range once, before it reads. The format decides
 * the tag mask, the volts per count and whether indices wrap, so a Conversion must match the
 * samples it is used with. Nothing is kept between calls.
 */
#include "acquisition/signal_conversion.h"

namespace qv {

namespace {

// Channel order of a scan: ch0 Sensor 1, ch1 Sensor 3, ch2 Sensor 2, ch3 Sensor 4.
// Per orientation the channels at top, left, bottom and right of the ring.
constexpr std::array<SensorChannels, 4> kPlacements = {{
    {0, 2, 1, 3},  // top S1, left S2, bottom S3, right S4
    {0, 3, 1, 2},  // top S1, left S4, bottom S3, right S2
    {3, 0, 2, 1},  // top S4, left S1, bottom S2, right S3
    {2, 0, 3, 1},  // top S2, left S1, bottom S4, right S3
}};

// The scan at `index`, which the caller has checked to lie in the samples.
ScanSample ScanAt(std::span<const std::uint16_t> samples, std::size_t index, RawFormat format) {
    ScanSample scan{};
    for (std::size_t c = 0; c < kChannels; ++c) {
        std::size_t i = index + c;
        // A ring scan may begin in the last three samples and go on at index 0: in a ring of
        // 15872, index 15870 reads 15870, 15871, 0 and 1. Both callers reject a short ring first,
        // so the size is not zero here.
        if (format == RawFormat::Usb && i >= samples.size()) i %= samples.size();
        scan[c] = SampleValue(samples[i], format);
    }
    return scan;
}

ScanDiff DifferencesAt(const ScanSample& scan, const SensorChannels& ch) {
    // The values are promoted to int before the subtraction, so a difference can be negative. The
    // USB offset of 32768 is in both terms and cancels: 33000 - 32500 gives 500 counts.
    return {scan[ch.left] - scan[ch.right], scan[ch.top] - scan[ch.bottom]};
}

}  // namespace

double VoltsPerCount(RawFormat format) {
    return format == RawFormat::PcCard ? kPcCardVoltsPerCount : kUsbVoltsPerCount;
}

std::uint16_t SampleValue(std::uint16_t raw, RawFormat format) {
    return format == RawFormat::PcCard ? static_cast<std::uint16_t>(raw & kPcCardValueMask) : raw;
}

double PcCardVolts(std::uint16_t raw) {
    return SampleValue(raw, RawFormat::PcCard) * kPcCardVoltsPerCount;
}

std::optional<ScanSample> ReadScan(std::span<const std::uint16_t> samples, std::size_t index,
                                   RawFormat format) {
    // The PC card branch tests index against the size first, because the unsigned size - index
    // would wrap to a huge number for an index past the end.
    if (format == RawFormat::Usb) {
        if (samples.size() < static_cast<std::size_t>(kUsbRingSamples) || index >= samples.size())
            return std::nullopt;
    } else if (index >= samples.size() || samples.size() - index < kChannels) {
        return std::nullopt;
    }
    return ScanAt(samples, index, format);
}

std::optional<SensorChannels> ChannelsForOrientation(int orientation) {
    if (orientation < 0 || orientation >= static_cast<int>(kPlacements.size())) return std::nullopt;
    return kPlacements[static_cast<std::size_t>(orientation)];
}

std::optional<ScanDiff> ScanDifferences(const ScanSample& scan, int orientation) {
    const auto channels = ChannelsForOrientation(orientation);
    if (!channels) return std::nullopt;
    return DifferencesAt(scan, *channels);
}

Conversion MakeConversion(RawFormat format, int orientation, const GaugeCalibration& calibration) {
    // Filled by position, so the order must match the declaration of Conversion; the two datums
    // have the same type and would swap without a compile error.
    return {format,
            orientation,
            calibration.horizontalDatum,
            calibration.verticalDatum,
            calibration.punchGain,
            calibration.ramGain};
}

Alignment ConvertPunchSleeve(int dH, int dV, const Conversion& conversion) {
    const double k = VoltsPerCount(conversion.format);
    const double gain = conversion.punchGain;
    // On the PC card dH = 819 is 2.0 V; a datum of 0.41 V and a gain of 0.159 give (2.0 - 0.41) /
    // 0.159 = 10 thou.
    return {static_cast<float>((dH * k - conversion.horizontalDatum) / gain),
            static_cast<float>((dV * k - conversion.verticalDatum) / gain)};
}

Alignment ConvertRam(int dH, int dV, const Conversion& conversion) {
    const double k = VoltsPerCount(conversion.format);
    const double ram = conversion.ramGain;
    const double punch = conversion.punchGain;
    return {static_cast<float>(dH * k / ram - conversion.horizontalDatum / punch),
            static_cast<float>(dV * k / ram - conversion.verticalDatum / punch)};
}

Alignment Convert(GaugeTarget target, int dH, int dV, const Conversion& conversion) {
    return target == GaugeTarget::Ram ? ConvertRam(dH, dV, conversion)
                                      : ConvertPunchSleeve(dH, dV, conversion);
}

bool ResampleWindow(std::span<const std::uint16_t> samples, int start, int end, GaugeTarget target,
                    const Conversion& conversion, std::span<Alignment> points) {
    const auto channels = ChannelsForOrientation(conversion.orientation);
    const std::int64_t n = static_cast<std::int64_t>(points.size());
    if (!channels || n < 2 || start < 0 || end < 0) return false;

    const bool ring = conversion.format == RawFormat::Usb;
    std::int64_t length = std::int64_t{end} - start;
    if (ring) {
        const auto ringLength = static_cast<std::int64_t>(samples.size());
        if (ringLength < kUsbRingSamples || start >= ringLength || end >= ringLength) return false;
        // The window runs over the ring end: start 15868 and end 4 give -15864 + 15872 = 8
        // samples, two scans. Equal start and end give 0, not a full turn.
        if (length < 0) length += ringLength;
    } else {
        if (length < 0) return false;
        // The short branch reads the scan at the end of the window as well.
        const std::int64_t lastRead = start + 4 * (length / 4) + (length < 4 * n ? kChannels : 0);
        if (lastRead > static_cast<std::int64_t>(samples.size())) return false;
    }

    const auto diffAt = [&](std::int64_t offset) {
        return DifferencesAt(
            ScanAt(samples, static_cast<std::size_t>(start + offset), conversion.format),
            *channels);
    };

    // Dividing by n - 1 makes the last pick land on the scan at the end of the window. With length
    // 8 and 4 points the offsets are 0, 0, 4 and 8.
    if (length < 4 * n) {
        for (std::int64_t j = 0; j < n; ++j) {
            const ScanDiff d = diffAt(4 * (j * length / (4 * (n - 1))));
            points[static_cast<std::size_t>(j)] = Convert(target, d.dH, d.dV, conversion);
        }
        return true;
    }
    // Each run ends where the next begins, so no scan is counted twice. Length 40 and 4 points
    // give runs of 2, 3, 2 and 3 scans. As length is at least 4 * n here, no run is empty and
    // `scans` is never zero.
    for (std::int64_t j = 0; j < n; ++j) {
        const std::int64_t from = 4 * (j * length / (4 * n));
        const std::int64_t to = 4 * ((j + 1) * length / (4 * n));
        std::int64_t sumH = 0, sumV = 0;
        for (std::int64_t o = from; o < to; o += 4) {
            const ScanDiff d = diffAt(o);
            sumH += d.dH;
            sumV += d.dV;
        }
        const std::int64_t scans = (to - from) / 4;
        points[static_cast<std::size_t>(j)] = Convert(target, static_cast<int>(sumH / scans),
                                                      static_cast<int>(sumV / scans), conversion);
    }
    return true;
}

}  // namespace qv
