#pragma once
// Where the capture engine takes its samples from: the USB board's
// continuous ring or the PC card's triggered blocks. The program binds them
// to the acquisition paths; benchmarks replay a recorded signal.

#include <cstdint>
#include <span>

#include "dynamic/usb_stroke_search.h"

namespace qv {

class UsbRingSource {
  public:
    virtual ~UsbRingSource() = default;
    // Starts the continuous scan into the ring (stopping any scan first) and
    // waits for its first samples; false when none came or a stop was asked.
    virtual bool Start() = 0;
    virtual UsbScanStatus Poll() = 0;
    virtual std::span<const std::uint16_t> Ring() const = 0;
    virtual void Stop() = 0;
    // One count in volts, as the board's library converts it.
    virtual double CountToVolts(std::uint16_t count) = 0;
};

class CardBlockSource {
  public:
    virtual ~CardBlockSource() = default;
    // Starts the next block with `triggerPosition` words before the trigger point.
    virtual void Arm(int triggerPosition) = 0;
    virtual bool BlockComplete() = 0;
    // Reads the completed block (8192 words) and stops the run.
    virtual std::span<const std::uint16_t> ReadBlock() = 0;
    virtual void Stop() = 0;
};

}  // namespace qv
