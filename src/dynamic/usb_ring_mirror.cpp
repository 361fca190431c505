/*
 * Copies the samples that are new since the last call from the board's ring into a longer one,
 * where sample n sits at n modulo the copy's size. Alongside it keeps the lowest count still known
 * to be intact, which only rises between resets.
 */
#include "dynamic/usb_ring_mirror.h"

#include <algorithm>

namespace qv {

void UsbRingMirror::Reset() {
    copied_ = 0;
    intactFrom_ = 0;
}

UsbScanStatus UsbRingMirror::Take(std::span<const std::uint16_t> ring, const UsbScanStatus& board,
                                  const std::function<UsbScanStatus()>& poll) {
    const auto ringSize = static_cast<std::int64_t>(ring.size());
    const std::int64_t count = board.curCount;
    if (ringSize == 0) return {board.curCount, -1};
    // A gap: samples that arrived more than a ring length ago are lost.
    const std::int64_t from = std::max(copied_, count - ringSize);
    if (from > copied_) intactFrom_ = from;
    // Sample n (counted from 0) lies `count - 1 - n` places before the newest.
    std::int64_t source = (board.curIndex - (count - 1 - from)) % ringSize;
    // The remainder keeps its sign: with ring size 16, curIndex 2, count 19 and from 15, source is
    // -1 and wraps to 15.
    if (source < 0) source += ringSize;
    for (std::int64_t n = from; n < count;) {
        const std::int64_t target = n % kSamples;
        // Each run stops at whichever ring wraps first, so copy_n never crosses an end.
        const std::int64_t run = std::min({count - n, ringSize - source, kSamples - target});
        std::copy_n(ring.begin() + source, run, samples_.begin() + target);
        n += run;
        source = (source + run) % ringSize;
    }
    copied_ = std::max(copied_, count);
    if (poll) {
        // Must be polled after the copy; counts below this may have been overwritten while it ran.
        const std::int64_t overwritten = poll().curCount - ringSize;
        intactFrom_ = std::max(intactFrom_, std::min(overwritten, count));
    }
    intactFrom_ = std::max(intactFrom_, copied_ - kSamples);
    return {board.curCount, count == 0 ? -1 : static_cast<std::int32_t>((count - 1) % kSamples)};
}

}  // namespace qv
