#pragma once
// What the acquisition paths keep for the whole run: the kits in use, the
// one card object with its flags and block buffer, and the USB board's
// availability and ring.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/daq_card.h"
#include "hardware/cbw32.h"
#include "hardware/pccgo32.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace qv {

class HardwareRig;

// Where the stand-in hardware comes from, when it is read from a root's
// hardware.ini (tests put a rig in place themselves).
struct StandInSource {
    std::optional<Paths> paths;
    Clock* clock = nullptr;
    std::optional<std::string> text;  // the file as last read
    std::string refusal;              // its bad lines, one a line; empty when in use
};

struct AcquisitionState {
    AcquisitionState();
    ~AcquisitionState();  // where the stand-in hardware is a complete type

    // The stand-in hardware when it is in use, and the kits the paths call.
    std::unique_ptr<HardwareRig> rig;
    StandInSource standIn;
    PcCardKit* pcCardKit = nullptr;
    UniversalLibrary* library = nullptr;

    // PC Card path.
    std::unique_ptr<DaqCard> card;  // the one card object; replaced by each creation
    bool CardIdentified = false;
    bool CardPresent = false;
    int CardUseMode = 0;  // 1 dynamic, 2 calibration and static, 3 zone search; 0 none yet
    std::vector<std::uint16_t> BlockBuffer;
    std::array<CardSocketMemory, kPcCardSockets> socketMemory;

    // USB path.
    bool UsbAvailable = false;
    std::vector<std::uint16_t> UsbRing;
    int usbLastError = 0;  // kept, not shown
};

// Puts the stand-in hardware in use for both paths.
void UseRig(AcquisitionState& acquisition, std::unique_ptr<HardwareRig> rig);

// Reads <root>/Hardware/hardware.ini (writing the defaults when it is
// missing) and puts the stand-in hardware it describes in use. Returns its
// bad lines, one a line, when the file is refused; the paths then have no device.
std::optional<std::string> AttachStandInHardware(AcquisitionState& acquisition, const Paths& paths,
                                                 Clock& clock);

// The first step of every hardware check (a measurement, a calibration, a
// static measurement): hardware.ini is read again, and a file that changed
// puts the hardware it now describes in use (the card probed again). False
// when the file is refused: the box naming its bad lines has been shown, and
// the paths have no device. Nothing is read for a rig put in place directly.
bool ReadStandInHardwareAgain(AcquisitionState& acquisition, Ui& ui);

// What the user is told of a refused hardware.ini: that the stand-in
// hardware is not in use, and the file's bad lines.
std::string StandInRefusalText(const std::string& refusal);

}  // namespace qv
