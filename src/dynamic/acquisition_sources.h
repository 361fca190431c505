#pragma once
// The capture engine's sample sources bound to the two acquisition paths:
// the USB board's continuous scan and the PC card's triggered blocks.

#include <functional>

#include "acquisition/acquisition_state.h"
#include "dynamic/capture_sources.h"
#include "platform/clock.h"
#include "platform/ui.h"

namespace qv {

class UsbScanSource final : public UsbRingSource {
  public:
    UsbScanSource(AcquisitionState& acquisition, Clock& clock, Ui& ui, int boardNumber,
                  bool fastBodymaker, std::function<bool()> pumpAndCheckStop)
        : acq_(acquisition),
          clock_(clock),
          ui_(ui),
          board_(boardNumber),
          fast_(fastBodymaker),
          pump_(std::move(pumpAndCheckStop)) {}

    bool Start() override;
    UsbScanStatus Poll() override;
    std::span<const std::uint16_t> Ring() const override { return acq_.UsbRing; }
    void Stop() override;
    double CountToVolts(std::uint16_t count) override;

  private:
    AcquisitionState& acq_;
    Clock& clock_;
    Ui& ui_;
    int board_;
    bool fast_;
    std::function<bool()> pump_;
};

// Needs the card created for triggered blocks and its block buffer allocated.
class CardBlockReader final : public CardBlockSource {
  public:
    explicit CardBlockReader(AcquisitionState& acquisition) : acq_(acquisition) {}

    void Arm(int triggerPosition) override { acq_.card->Arm(triggerPosition); }
    bool BlockComplete() override { return acq_.card->IsBlockComplete(); }
    std::span<const std::uint16_t> ReadBlock() override;
    void Stop() override { acq_.card->Stop(); }

  private:
    AcquisitionState& acq_;
};

}  // namespace qv
