/*
 * Finds where in a zone the forward, return and doming windows lie. FindWindowsFromSignal learns
 * them from the signal levels and keeps them in CaptureState as fractions of the zone, together
 * with the level at each window end. PlaceWindows turns those fractions into positions in another
 * zone, and LevelsAt with LevelsMatch tells whether the signal there still resembles the learned
 * one. Positions are left unwrapped, since they are compared by order; SignalView wraps them on
 * reading.
 */
#include "dynamic/stroke_windows.h"

#include <algorithm>
#include <cstdlib>

#include "dynamic/window_fractions.h"
#include "platform/float_to_int.h"

namespace qv {

namespace {

// Rounds down to whole scans of four samples, so that an offset keeps a position on ch0: 4 × (103
// / 4) is 100.
int WholeScans(int samples) {
    return 4 * (samples / 4);
}

float FractionOf(int position, const Zone& z) {
    return static_cast<float>(position - z.entry) / static_cast<float>(z.length);
}

// Walks from `from` in steps of 8 (direction +1 or −1) while `inside`, up to
// `limit`, then settles on the first scan outside at one-scan resolution.
template <typename Inside>
int StableEdge(int from, int direction, int limit, Inside inside) {
    // With the band ending at 118, a walk from 100 stops at 124, steps back to 120, finds it
    // outside and returns 120. Had 120 been inside, 124 would be returned.
    int p = from;
    while ((direction > 0 ? p < limit : p > limit) && inside(p)) p += 8 * direction;
    p -= 4 * direction;
    if (inside(p)) p += 4 * direction;
    return p;
}

// The doming window of step 5; false when there is none.
bool FindDoming(const SignalView& v, const Zone& z, const LevelBands& b, CaptureState& s,
                WindowPositions& at, bool& drop) {
    // These positions, and the fractions read further down, must already be filled in by the
    // caller.
    const int fs = at[kForwardStart], fe = at[kForwardEnd], rs = at[kReturnStart];
    if (static_cast<float>(rs - fe) / z.length < 0.2f) return false;
    const int mid = z.entry + WholeScans(z.length / 2);
    const int d = std::clamp(DomeLevel(v, mid), b.domeMin, b.domeMax);
    auto inside = [&](int p) {
        const int level = DomeLevel(v, p);
        return level > d - b.domeBand && level < d + b.domeBand;
    };
    const int towardReturn = mid + WholeScans((rs - mid) / 4);
    const int towardForward = fe + WholeScans((mid - fe) / 2);
    // Both probes must show the ram level found at mid, or the stroke simply has no doming window.
    if (!inside(towardReturn) || !inside(towardForward)) return false;
    int p = towardForward;
    while (p > fe && inside(p)) p -= 8;
    // The ram level reaches back to the forward window with no edge between them, so the caller
    // rejects the whole stroke.
    if (p <= fe) {
        drop = true;
        return false;
    }
    // Leaves p on the last scan outside the band.
    p += 4;
    if (inside(p)) p -= 4;
    // Distance from mid in half zones: with a length of 4000, an edge 1200 samples before mid
    // gives 0.6. RecognisePosition compares this ratio.
    s.PositionRatio = 2.0f * static_cast<float>(mid - p) / static_cast<float>(z.length);
    const int start = p + 4 * ((fe - fs) / 32);
    if (2.0f * static_cast<float>(mid - start) / static_cast<float>(z.length) < 0.1f) return false;
    const float startFraction = FractionOf(start, z);
    const float forwardEnd = s.Fractions[kForwardEnd];
    const float returnStart = s.Fractions[kReturnStart];
    // Mirrors the start about the zone, scaled by the return window. With length 4000, forward end
    // 0.25, return start 0.75 and doming start 0.375, the end lies 1500 samples before the exit.
    const int end =
        z.Exit() - 4 * TruncSaturated((1.0f - returnStart) * static_cast<float>(z.length) *
                                      startFraction / (forwardEnd * 4.0f));
    at[kDomingStart] = start;
    at[kDomingEnd] = end;
    s.Fractions[kDomingStart] = startFraction;
    s.Fractions[kDomingEnd] = FractionOf(end, z);
    return true;
}

}  // namespace

bool FindWindowsFromSignal(const SignalView& v, const Zone& z, const SetupFile& setup,
                           CaptureState& s, WindowPositions& at) {
    const LevelBands b = BandsFor(v.format);
    const int exit = z.Exit();

    // Forward: the stable punch-sleeve level after the entry.
    const int a1 = z.entry + WholeScans(z.length / 80);
    // The lower of two early readings serves as reference; a zone of 6400 samples is read 80 and
    // 100 samples after its entry.
    const int a2 = z.entry + WholeScans(z.length / 64);
    const int ref = v.PairLevel(a2) < v.PairLevel(a1) ? a2 : a1;
    const int r = std::clamp(v.PairLevel(ref), b.refMin, b.refMax);
    auto sleeve = [&](int p) {
        const int level = v.PairLevel(p);
        return level > r - b.below && level < r + b.above;
    };
    const int stableEnd = StableEdge(ref, +1, exit, sleeve);
    if (stableEnd - z.entry > z.length / 2) return false;
    // About a sixth of the stable stretch is cut from each end: 480 samples lose 80 at either
    // side.
    const int forwardMargin = 4 * ((stableEnd - z.entry) / 24);
    at[kForwardStart] = z.entry + forwardMargin;
    at[kForwardEnd] = stableEnd - forwardMargin;

    // Return: the mirror image from the exit, in the same band.
    const int c1 = exit - WholeScans(z.length / 80);
    const int c2 = exit - WholeScans(z.length / 64);
    const int back = v.PairLevel(c2) < v.PairLevel(c1) ? c2 : c1;
    // The return must come back to the forward reference level, otherwise the stroke is rejected.
    if (!sleeve(back)) return false;
    const int stableStart = StableEdge(back, -1, z.entry, sleeve);
    if (exit - stableStart > z.length / 2) return false;
    const int returnMargin = 4 * ((exit - stableStart) / 24);
    at[kReturnStart] = stableStart + returnMargin;
    at[kReturnEnd] = exit - returnMargin;

    // Must precede FindDoming, which reads the forward end and return start fractions.
    for (WindowEnd e : {kForwardStart, kForwardEnd, kReturnStart, kReturnEnd})
        s.Fractions[e] = FractionOf(at[e], z);
    if (at[kForwardEnd] - at[kForwardStart] < 64) return false;

    bool drop = false;
    s.DomingCaptured = FindDoming(v, z, b, s, at, drop);
    if (drop) return false;
    // The override replaces a window found in the signal and supplies one where none was found,
    // but a stroke dropped above never gets here.
    if (setup.DomingOverride) {
        ApplyDomingOverride(setup, s.DomingCaptured, s.Fractions);
        s.DomingCaptured = true;
        s.DomingOverrideUsed = true;
        at[kDomingStart] = z.entry + WindowOffset(s.Fractions[kDomingStart], z.length);
        at[kDomingEnd] = z.entry + WindowOffset(s.Fractions[kDomingEnd], z.length);
    }
    // Read last, so that the learned levels belong to the final positions, override included.
    s.WindowLevels = LevelsAt(v, at);
    return true;
}

WindowPositions PlaceWindows(const Zone& z, const CaptureState& s) {
    WindowPositions at{};
    // The loops rely on the doming ends following the return ends in WindowEnd. Without a doming
    // window its two positions stay 0.
    const int last = s.DomingCaptured ? kDomingEnd : kReturnEnd;
    for (int e = kForwardStart; e <= last; ++e)
        at[e] = z.entry + WindowOffset(s.Fractions[e], z.length);
    return at;
}

std::array<std::uint16_t, 6> LevelsAt(const SignalView& v, const WindowPositions& at) {
    std::array<std::uint16_t, 6> levels{};
    for (int e = kForwardStart; e <= kReturnEnd; ++e)
        levels[e] = static_cast<std::uint16_t>(v.PairLevel(at[e]));
    for (int e = kDomingStart; e <= kDomingEnd; ++e)
        levels[e] = static_cast<std::uint16_t>(DomeLevel(v, at[e]));
    return levels;
}

bool LevelsMatch(const std::array<std::uint16_t, 6>& levels, const CaptureState& s,
                 const LevelBands& b) {
    const int last = s.DomingCaptured ? kDomingEnd : kReturnEnd;
    // One window end too far off fails the stroke, while a difference equal to levelCheck passes:
    // on the USB path 40000 against 41638 matches, 41639 does not.
    for (int e = kForwardStart; e <= last; ++e)
        if (std::abs(int{levels[e]} - int{s.WindowLevels[e]}) > b.levelCheck) return false;
    return true;
}

}  // namespace qv
