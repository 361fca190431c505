#pragma once
// A run of scans taken through the same calls the program makes: the USB
// board's continuous ring, or the PC card's free-running blocks. For the
// headless tool and for checking what the hardware delivers.

#include <optional>
#include <vector>

#include "acquisition/acquisition_state.h"
#include "acquisition/signal_conversion.h"
#include "platform/clock.h"
#include "platform/ui.h"

namespace qv {

struct TimedScan {
    double seconds = 0.0;  // since the first scan
    ScanSample raw{};      // ch0..ch3, PC card values without their tag
};

// `count` consecutive scans of the continuous USB scan at the dynamic rate.
// Nothing, after "Hardware not detected" was shown, when the board does not
// deliver.
std::optional<std::vector<TimedScan>> CollectUsbScans(AcquisitionState& acquisition, Clock& clock,
                                                      Ui& ui, int boardNumber, bool fastBodymaker,
                                                      int count);

// `count` scans from free-running 16384-word blocks at the dynamic rate
// (CardUseMode 3). Scans within a block are consecutive; the time of each
// block's first scan is when it was armed. Nothing, after "Hardware not
// detected" was shown, when no card is found or a block never completes.
std::optional<std::vector<TimedScan>> CollectCardScans(AcquisitionState& acquisition, Clock& clock,
                                                       Ui& ui, bool fastBodymaker, int count);

// The scans of a PC card block, aligned on the channel tags: each scan is
// four words tagged 0, 1, 2, 3 in order.
std::vector<ScanSample> ScansOfBlock(std::span<const std::uint16_t> words);

}  // namespace qv
