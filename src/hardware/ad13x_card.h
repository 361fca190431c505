#pragma once
// The AD132/AD136 card: its registers, sample clock, trigger and FIFO,
// digitising the simulated gauge ring against the platform clock. The kit
// routes the card's three ports here.

#include <array>
#include <cstdint>
#include <limits>

#include "hardware/bodymaker_simulator.h"
#include "platform/clock.h"

namespace qv {

class Ad13xCard {
  public:
    // stallAtNs: clock time after which the card takes no more samples.
    Ad13xCard(BodymakerSimulator& machine, Clock& clock,
              std::int64_t stallAtNs = std::numeric_limits<std::int64_t>::max());

    void Reset();
    void WriteCor(std::uint8_t value) { cor_ = value; }
    std::uint8_t Cor() const { return cor_; }

    // offset from the card's base: ad13x::kIndexPort, kDataPort, kFifoPort.
    void WritePort(std::uint16_t offset, std::uint8_t value);
    std::uint8_t ReadPort(std::uint16_t offset);
    std::uint16_t ReadFifo();

  private:
    enum class Acquisition { Idle, Running, Complete };

    void WriteControl(std::uint8_t value);
    void Start();
    void Update();
    // Word n of the acquisition; place is its channel's place in the scan, n mod channels.
    std::uint16_t Word(std::int64_t n, int place) const;
    void SeekFifo(std::int64_t word);
    std::int64_t WordTimeNs(std::int64_t n) const { return startNs_ + n * periodNs_; }
    std::int64_t NowNs() { return clock_.Microseconds() * 1000; }

    BodymakerSimulator& machine_;
    Clock& clock_;
    std::int64_t stallAtNs_;

    std::array<std::uint8_t, 16> regs_{};
    std::array<int, 16> counters_{};  // bytes written since the register was selected
    std::uint8_t index_ = 0;
    std::uint8_t cor_ = 0;

    // The acquisition as programmed when it started.
    Acquisition state_ = Acquisition::Idle;
    bool freeRunning_ = false;
    bool runPending_ = true;  // the next triggered block starts the machine's run
    std::int64_t startNs_ = 0, periodNs_ = 1, triggerArmedNs_ = 0;
    int firstChannel_ = 0, channels_ = 1, blockSize_ = 128, pretrigger_ = 0, triggerCode_ = 0;
    int level_ = 0;
    double spanVolts_ = 10.0;
    std::int64_t nextTriggerWord_ = 0;  // next first-channel word the trigger looks at
    int previousValue_ = -1;
    bool triggered_ = false;
    std::int64_t blockStart_ = 0, fifoNext_ = 0;
    int fifoPlace_ = 0;  // fifoNext_ mod channels
};

}  // namespace qv
