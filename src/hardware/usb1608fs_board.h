#pragma once
// The USB-1608FS board: foreground and background scans of the simulated
// gauge ring, samples delivered in whole USB packets against the platform
// clock. The emulated library drives it.

#include <cstdint>
#include <limits>

#include "hardware/bodymaker_simulator.h"
#include "platform/clock.h"

namespace qv {

class Usb1608fsBoard {
  public:
    // Samples arrive in packets of this many; a packet holds whole scans of four channels.
    static constexpr int kPacketSamples = 32;
    static constexpr std::int64_t kMaxAggregateRate = 100000;

    Usb1608fsBoard(BodymakerSimulator& machine, Clock& clock,
                   std::int64_t stallAtNs = std::numeric_limits<std::int64_t>::max());

    // Library-level results (kCbOk ...). The rate is scans per second.
    int Scan(int lowChannel, int highChannel, std::int32_t count, std::int32_t* rate,
             std::uint16_t* buffer, int options);
    void Status(short* status, std::int32_t* curCount, std::int32_t* curIndex);
    void Stop();

  private:
    void Deliver();  // writes the samples that have arrived by now into the buffer
    // Takes samples from..to−1 of the scan into their places in the buffer.
    void TakeSamples(std::int64_t from, std::int64_t to);
    std::int64_t NowNs() { return clock_.Microseconds() * 1000; }

    BodymakerSimulator& machine_;
    Clock& clock_;
    std::int64_t stallAtNs_;

    bool running_ = false;
    bool continuous_ = false;
    int lowChannel_ = 0, channels_ = 1;
    std::int64_t count_ = 0, startNs_ = 0, periodNs_ = 1;
    std::uint16_t* buffer_ = nullptr;
    std::int64_t delivered_ = 0;
};

}  // namespace qv
