#include "dynamic/card_stroke_search.h"

#include "acquisition/signal_conversion.h"

namespace qv {

namespace {

// Words of settled signal required on either side of an edge.
constexpr int kSettled = 704;
constexpr int kSearchFrom = 736;
constexpr int kCoarseStep = 32;
constexpr int kGapSpan = 400;  // special capture: gaps shorter than this lie inside a zone

class BlockSearch {
  public:
    BlockSearch(std::span<const std::uint16_t> block, const PresenceThresholds& t, bool special)
        : b_(block), t_(t), special_(special), size_(static_cast<int>(block.size())) {}

    bool HasScan(int p) const { return p >= 0 && p + 3 < size_; }
    // Coarse test on the ch0 word alone.
    bool Ch0Covered(int p) const { return IsCoveredCoarse(b_[static_cast<std::size_t>(p)], t_); }
    // Fine test on the ch0 + ch1 pair.
    bool PairCovered(int p) const {
        const auto i = static_cast<std::size_t>(p);
        return IsCovered(static_cast<std::uint16_t>(b_[i] & kPcCardValueMask),
                         static_cast<std::uint16_t>(b_[i + 1] & kPcCardValueMask),
                         RawFormat::PcCard, t_);
    }
    bool AnyCh0Covered(int from, int to, int step) const {
        for (int p = from; step > 0 ? p <= to : p >= to; p += step)
            if (HasScan(p) && Ch0Covered(p)) return true;
        return false;
    }

    // The first scan of the new state near a coarse find `c` (a ch0 word
    // already showing the new state).
    std::optional<int> RefineEdge(int c, bool toCovered) const {
        if (PairCovered(c) != toCovered) {
            for (int p = c + 4; p <= c + 24; p += 4)
                if (HasScan(p) && PairCovered(p) == toCovered) return p;
            return std::nullopt;
        }
        int p = c;
        while (p - 4 >= c - 56 && HasScan(p - 4) && PairCovered(p - 4) == toCovered) p -= 4;
        return p;
    }

    // The first ch0 word of the new state from `from` on, in coarse steps;
    // special capture takes an uncovered word only when the zone does not
    // resume within the next 400 words.
    std::optional<int> CoarseFind(int from, bool toCovered, bool bridgeGaps) const {
        for (int p = from; HasScan(p); p += kCoarseStep) {
            if (Ch0Covered(p) != toCovered) continue;
            if (bridgeGaps && AnyCh0Covered(p + kCoarseStep, p + kGapSpan, kCoarseStep)) continue;
            return p;
        }
        return std::nullopt;
    }

    // The exit of the zone entered at `entry`.
    std::optional<int> ExitAfter(int entry) const {
        std::optional<int> coarse;
        if (special_) {
            coarse = CoarseFind(entry + kCoarseStep, false, true);
        } else {
            if (!HasScan(entry + kSettled) || !Ch0Covered(entry + kSettled)) return std::nullopt;
            coarse = CoarseFind(entry + kSearchFrom, false, false);
        }
        if (!coarse) return std::nullopt;
        return RefineEdge(*coarse, false);
    }

    // The entry after an exit: none when the block ends first; `reject` when
    // the signal has not settled uncovered after the exit.
    std::optional<int> EntryAfter(int exit, bool& reject) const {
        if (!HasScan(exit + kSettled)) return std::nullopt;
        if (Ch0Covered(exit + kSettled)) {
            reject = true;
            return std::nullopt;
        }
        auto coarse = CoarseFind(exit + kSearchFrom, true, false);
        if (!coarse) return std::nullopt;
        return RefineEdge(*coarse, true);
    }

  private:
    std::span<const std::uint16_t> b_;
    const PresenceThresholds& t_;
    bool special_;
    int size_;
};

}  // namespace

std::optional<CardStroke> FindCardStroke(std::span<const std::uint16_t> block, int triggerIndex,
                                         const PresenceThresholds& thresholds, bool special) {
    const int size = static_cast<int>(block.size());
    if (triggerIndex < 24 || triggerIndex + 2 >= size) return std::nullopt;
    const BlockSearch s(block, thresholds, special);
    const int tag = (block[static_cast<std::size_t>(triggerIndex)] >> 12) & 3;
    const int crossing = triggerIndex - tag;  // ch0 of the scan holding the trigger word
    // The direction of the crossing, from the triggering ch0 itself one scan
    // either side: other channels may be a faulty sensor's.
    if (!s.HasScan(crossing - 4) || !s.HasScan(crossing + 4)) return std::nullopt;
    const bool falling = (block[static_cast<std::size_t>(crossing) + 4] & kPcCardValueMask) <
                         (block[static_cast<std::size_t>(crossing) - 4] & kPcCardValueMask);

    // The pair tests start from the pair whose ch1 sits (t − 1) mod 4 words
    // before the trigger word: for a trigger on ch0 that is the scan before the
    // crossing. During the nose taper ch1 may already be covered in the
    // crossing's own scan, so starting there would find no uncovered scan
    // before the entry and reject every block taken at that phase.
    const int scan = triggerIndex - (tag + 3) % 4 - 1;

    if (special) {
        if (falling ? s.AnyCh0Covered(crossing - kCoarseStep, crossing - kGapSpan, -kCoarseStep)
                    : s.AnyCh0Covered(crossing + kCoarseStep, crossing + 1000, kCoarseStep))
            return std::nullopt;
    }

    CardStroke stroke;
    if (falling) {
        if (!s.HasScan(scan - 4) || s.PairCovered(scan - 4)) return std::nullopt;
        std::optional<int> entry;
        for (int p = scan; p <= scan + 40 && !entry; p += 4)
            if (s.HasScan(p) && s.PairCovered(p)) entry = p;
        if (!entry) return std::nullopt;
        const auto exit = s.ExitAfter(*entry);
        if (!exit) return std::nullopt;
        bool reject = false;
        const auto next = s.EntryAfter(*exit, reject);
        if (reject) return std::nullopt;
        stroke = {*entry, *exit, next ? *next - *entry : 0, next.has_value()};
    } else {
        if (!s.HasScan(scan - 20) || !s.PairCovered(scan - 20)) return std::nullopt;
        std::optional<int> earlier;
        for (int p = scan - 16; p <= scan + 24 && !earlier; p += 4)
            if (s.HasScan(p) && !s.PairCovered(p)) earlier = p;
        if (!earlier) return std::nullopt;
        bool reject = false;
        const auto entry = s.EntryAfter(*earlier, reject);
        if (!entry) return std::nullopt;
        const auto exit = s.ExitAfter(*entry);
        if (!exit) return std::nullopt;
        stroke = {*entry, *exit, *exit - *earlier, true};
    }
    return stroke;
}

}  // namespace qv
