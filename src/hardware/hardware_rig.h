#pragma once
// The stand-in hardware as configured: the simulated bodymaker and the
// emulated PC Card kit and library that digitise it.

#include <memory>

#include "hardware/bodymaker_simulator.h"
#include "hardware/emulated_pccard_kit.h"
#include "hardware/emulated_universal_library.h"
#include "hardware/hardware_config.h"
#include "platform/clock.h"

namespace qv {

class HardwareRig {
  public:
    // The machine's crank and run time start now, by `clock`.
    HardwareRig(const HardwareConfig& config, Clock& clock);

    const BodymakerSimulator& Machine() const { return *machine_; }
    BodymakerSimulator& Machine() { return *machine_; }
    PcCardKit& PcCard() { return pcCard_; }
    UniversalLibrary& Library() { return *library_; }

  private:
    std::unique_ptr<BodymakerSimulator> machine_;
    EmulatedPcCardKit pcCard_;
    std::unique_ptr<EmulatedUniversalLibrary> library_;
};

// The card information record the configuration describes.
PCCardInfo CardInfoOf(const HardwareConfig& config);

}  // namespace qv
