#pragma once
// The capture's own copy of the USB ring. The board overwrites a sample one
// ring length after it arrived, so a slow poll could find the start of a
// stroke that the previous poll saw begin already gone; the copy holds two
// ring lengths, filled at each poll with the samples that arrived since.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "dynamic/usb_stroke_search.h"

namespace qv {

class UsbRingMirror {
  public:
    static constexpr int kSamples = 2 * kUsbRingSamples;

    UsbRingMirror() : samples_(kSamples) {}

    // Nothing copied yet: the scan starts again from count 0.
    void Reset();
    // Copies the samples new since the previous call out of the board's ring
    // and returns the status in the copy's indices. `poll` reads the board's
    // status again once the copy is made: what the board wrote meanwhile may
    // have overwritten the oldest samples copied.
    UsbScanStatus Take(std::span<const std::uint16_t> ring, const UsbScanStatus& board,
                       const std::function<UsbScanStatus()>& poll);

    std::span<const std::uint16_t> Samples() const { return samples_; }
    // Count of the oldest sample in the copy known to be as it arrived.
    std::int64_t IntactFrom() const { return intactFrom_; }

  private:
    std::vector<std::uint16_t> samples_;
    std::int64_t copied_ = 0;  // samples copied so far
    std::int64_t intactFrom_ = 0;
};

}  // namespace qv
