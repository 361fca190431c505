#pragma once
// Read access to the samples the capture searches: a PC card block as it
// lies, or the USB ring, where every index wraps. Positions are sample
// indices of the ch0 sample of a scan; on the ring they may run past its end.

#include <cstdint>
#include <span>

#include "acquisition/presence.h"
#include "acquisition/signal_conversion.h"

namespace qv {

struct SignalView {
    std::span<const std::uint16_t> samples;
    RawFormat format = RawFormat::Usb;

    bool Wraps() const { return format == RawFormat::Usb; }
    int Size() const { return static_cast<int>(samples.size()); }
    int Wrap(int i) const {
        if (!Wraps()) return i;
        const int n = Size();
        i %= n;
        return i < 0 ? i + n : i;
    }
    // The scan at `scan` lies inside the samples (always on the ring).
    bool Holds(int scan) const { return Wraps() || (scan >= 0 && scan + 3 < Size()); }
    // A block read outside its words (a window end placed past it) gives 0.
    int Value(int i) const {
        if (!Wraps() && (i < 0 || i >= Size())) return 0;
        const std::uint16_t v = samples[static_cast<std::size_t>(Wrap(i))];
        return format == RawFormat::PcCard ? (v & kPcCardValueMask) : v;
    }
    // Integer mean of ch0 and ch1 (Sensors 1 and 3).
    int PairLevel(int scan) const {
        const int s = Wrap(scan);
        return (Value(s) + Value(s + 1)) / 2;
    }
    // Integer mean of all four channels.
    int FourLevel(int scan) const {
        const int s = Wrap(scan);
        return (Value(s) + Value(s + 1) + Value(s + 2) + Value(s + 3)) / 4;
    }
    ScanSample Scan(int scan) const {
        const int s = Wrap(scan);
        return {static_cast<std::uint16_t>(Value(s)), static_cast<std::uint16_t>(Value(s + 1)),
                static_cast<std::uint16_t>(Value(s + 2)), static_cast<std::uint16_t>(Value(s + 3))};
    }
    bool Covered(int scan, const PresenceThresholds& t) const {
        return IsCovered(Scan(scan), format, t);
    }
};

// The level bands of the window search, in counts of the path: 0.2 V below
// and 0.8 V above the punch-sleeve reference, 0.2 V about the ram reference,
// 0.5 V for the level check of later strokes.
struct LevelBands {
    int refMin, refMax;    // punch-sleeve reference clamp (0.2 V … 9.2 V)
    int below, above;      // punch-sleeve band
    int domeMin, domeMax;  // ram reference clamp (0.2 V … 9.8 V)
    int domeBand;
    int levelCheck;
};

inline LevelBands BandsFor(RawFormat format) {
    if (format == RawFormat::Usb) return {33423, 62915, 655, 2621, 33423, 64880, 655, 1638};
    return {82, 3768, 82, 327, 82, 4013, 82, 205};
}

// The ram level: the four-channel mean on the USB board, the pair on the card.
inline int DomeLevel(const SignalView& v, int scan) {
    return v.format == RawFormat::Usb ? v.FourLevel(scan) : v.PairLevel(scan);
}

}  // namespace qv
