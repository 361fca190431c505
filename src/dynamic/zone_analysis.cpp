/*
 * Learns the measurement zone from a burst of raw samples. The samples are grouped into scans, a
 * presence threshold is derived from their peaks, and a walk back from the newest scan finds one
 * stroke and the exit of the stroke before it. Zone width, period and the extent of the stable ram
 * level follow from those edges. If an edge is missing or the width is implausible, nothing is
 * returned.
 */
#include "dynamic/zone_analysis.h"

#include <algorithm>

#include "platform/float_to_int.h"

namespace qv {

namespace {

// Offsets count back from the newest scan, in samples (4 per scan).
class Burst {
  public:
    Burst(std::span<const ScanSample> scans, RawFormat format, unsigned threshold)
        : scans_(scans), format_(format), threshold_(threshold) {}

    // Offsets must stay below this; At does no range check of its own.
    int Limit() const { return 4 * static_cast<int>(scans_.size()); }
    const ScanSample& At(int offset) const {
        return scans_[scans_.size() - 1 - static_cast<std::size_t>(offset / 4)];
    }
    bool Uncovered(int offset) const {
        const ScanSample& s = At(offset);
        // Compares the sum of two channels, so the threshold passed in must be twice the
        // single-channel level.
        return unsigned{s[0]} + s[1] > threshold_;
    }
    int Level(int offset) const {
        const ScanSample& s = At(offset);
        if (format_ == RawFormat::Usb) return (s[0] + s[1] + s[2] + s[3]) / 4;
        return (s[0] + s[1]) / 2;
    }
    // Special capture: uncovered for more than 400 samples further back.
    bool StaysUncovered(int offset, int limit) const {
        // Running out of scans counts as a failure, so an uncovered stretch cut off by the start
        // of the burst is not confirmed.
        for (int o = offset; o <= offset + 404; o += 4)
            if (o >= limit || !Uncovered(o)) return false;
        return true;
    }
    // The first scan from `from` (inclusive) back with the wanted state, below `limit`.
    std::optional<int> Find(int from, bool uncovered, int limit, bool confirm) const {
        limit = std::min(limit, Limit());
        for (int o = from; o < limit; o += 4) {
            if (Uncovered(o) != uncovered) continue;
            if (confirm && !StaysUncovered(o, Limit())) continue;
            return o;
        }
        return std::nullopt;
    }

  private:
    std::span<const ScanSample> scans_;
    RawFormat format_;
    unsigned threshold_;
};

}  // namespace

// Zone angle rounded to an even number of degrees: length 1000 in period 3000 gives 2 * 60 = 120.
// Even values from 62 to 298 are accepted.
std::optional<int> ZoneWidthOf(int zoneLength, int period) {
    if (period <= 0) return std::nullopt;
    const int z = 2 * TruncSaturated(180.0 * zoneLength / period + 0.5);
    if (z <= 58 || z >= 299 || z == 60) return std::nullopt;
    return z;
}

std::optional<ZoneLearned> AnalyseZoneBurst(std::span<const ScanSample> scans, RawFormat format,
                                            bool special,
                                            const std::function<double(std::uint16_t)>& toVolts) {
    if (scans.empty()) return std::nullopt;
    // Presence threshold: 0.2 V below the smallest of the four channel maxima.
    std::uint16_t smallest = 0xFFFF;
    for (int c = 0; c < 4; ++c) {
        std::uint16_t most = 0;
        // Looks at every 100th scan only, at most 41 of them.
        for (std::size_t back = 0; back <= 4000 && back < scans.size(); back += 100)
            most = std::max(most, scans[scans.size() - 1 - back][static_cast<std::size_t>(c)]);
        smallest = std::min(smallest, most);
    }
    const double s = std::min(toVolts(smallest) - 0.2, 9.5);
    // Twice the threshold in raw units, to match the two-channel sum: 5 V gives 4096 for the PC
    // card and 98304 for USB. A negative result becomes 0 below, because converting it to unsigned
    // would be undefined.
    const double wsum = format == RawFormat::Usb ? 2.0 * (s * 3276.8 + 32768.0) : 2.0 * 409.6 * s;
    const Burst burst(scans, format, wsum <= 0 ? 0u : static_cast<unsigned>(wsum));

    // Offsets grow into the past, so the order is: uncovered after the stroke, last covered scan
    // (exit), last uncovered scan before the zone (entry), then the previous stroke's exit. Each
    // search starts where the last one ended, while the limits all count from the newest scan.
    const auto a = burst.Find(0, true, special ? 4900 : 4500, special);
    if (!a) return std::nullopt;
    const auto exit = burst.Find(*a, false, 9000, false);
    if (!exit) return std::nullopt;
    const auto entry = burst.Find(*exit, true, special ? 13900 : 13500, special);
    if (!entry) return std::nullopt;
    const auto before = burst.Find(*entry, false, 16380, false);
    if (!before) return std::nullopt;
    const int length = *entry - *exit;
    // Measured from exit to exit.
    const int period = *before - *exit;

    // The stable ram region, from the middle of the zone towards the entry.
    const int mid = *exit + 4 * (length / 8);
    const auto [lo, hi, band] =
        format == RawFormat::Usb ? std::array{33423, 64880, 655} : std::array{82, 4013, 82};
    // The clamp keeps d plus or minus band within the raw range: 0 to 4095 for the PC card, 32768
    // to 65535 for USB.
    const int d = std::clamp(burst.Level(mid), lo, hi);
    // band by value: clang before 16 cannot capture a structured binding.
    auto inside = [&, band = band](int o) {
        const int level = burst.Level(o);
        return level > d - band && level < d + band;
    };
    // Advances two scans at a time while the level stays within the band around the mid-zone
    // level; the single step after the loop picks up one more scan if it fits.
    int g = mid;
    while (g + 8 < burst.Limit() && inside(g + 8)) g += 8;
    if (g + 4 < burst.Limit() && inside(g + 4)) g += 4;
    // A level that stays flat beyond the entry does not mark a ram region inside the zone.
    if (g > *entry) return std::nullopt;

    const auto width = ZoneWidthOf(length, period);
    if (!width) return std::nullopt;
    ZoneLearned z;
    z.InRangeVolts = static_cast<float>(s);
    z.ZoneWidth = *width;
    // Share of the half zone that is stable: 200 samples past the middle of a 1000-sample zone
    // gives 0.4.
    z.RecognitionRatio = 2.0f * static_cast<float>(g - mid) / static_cast<float>(length);
    z.zoneLength = length;
    z.period = period;
    return z;
}

std::vector<ScanSample> BurstScans(std::span<const std::uint16_t> samples, RawFormat format) {
    std::vector<ScanSample> scans;
    if (samples.size() < 4) return scans;
    std::size_t end = samples.size();  // one past the last ch3 word
    // The top four bits carry the channel number, so trailing words are dropped until the last one
    // belongs to channel 3.
    if (format == RawFormat::PcCard) {
        while (end >= 4 && (samples[end - 1] >> 12) != 3) --end;
    } else {
        end -= end % 4;
    }
    scans.reserve(end / 4);
    // Starting at the remainder aligns the scans to the end and drops a partial scan at the front:
    // end 10 gives scans at 2 and 6. The newest scan comes last, as Burst expects.
    for (std::size_t first = end % 4; first + 4 <= end; first += 4) {
        ScanSample s;
        for (std::size_t c = 0; c < 4; ++c) s[c] = SampleValue(samples[first + c], format);
        scans.push_back(s);
    }
    return scans;
}

}  // namespace qv
