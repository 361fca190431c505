/*
 * Puts the simulated hardware in use and keeps it in step with hardware.ini. AttachStandInHardware
 * remembers the paths and the clock, and Refresh compares the file's text with the text last read
 * to decide whether a new rig is needed. Each replacement goes through UseRig, which keeps the
 * rig, the two kit pointers and the card consistent. A refused file leaves no rig and a stored
 * message.
 */
#include "acquisition/acquisition_state.h"

#include "acquisition/card_search.h"
#include "hardware/hardware_rig.h"

namespace qv {

AcquisitionState::AcquisitionState() = default;
AcquisitionState::~AcquisitionState() = default;

void UseRig(AcquisitionState& acquisition, std::unique_ptr<HardwareRig> rig) {
    // The card was built on the old rig's kit, so it goes before that rig is destroyed. The kit
    // pointers are taken from the new rig afterwards and are null without one.
    acquisition.card.reset();
    acquisition.rig = std::move(rig);
    acquisition.pcCardKit = acquisition.rig ? &acquisition.rig->PcCard() : nullptr;
    acquisition.library = acquisition.rig ? &acquisition.rig->Library() : nullptr;
}

namespace {

// Reads the file again; rebuilds the stand-in hardware when its text
// changed, and then says so.
bool Refresh(AcquisitionState& acquisition) {
    StandInSource& source = acquisition.standIn;
    const fs::path file = HardwareConfigPath(*source.paths);
    const auto readText = [&]() -> std::optional<std::string> {
        const auto bytes = ReadWholeFile(file);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    };
    // A file that cannot be read gives no text and never counts as unchanged, so it goes on to the
    // load.
    if (const auto text = readText(); text && text == source.text) return false;
    auto config = LoadHardwareConfig(*source.paths);  // writes the defaults when missing
    // Read after the load, so that defaults just written count as known and the next check finds
    // no change.
    source.text = readText();
    if (auto* refusal = std::get_if<std::string>(&config)) {
        source.refusal = *refusal;
        UseRig(acquisition, nullptr);
        return true;
    }
    source.refusal.clear();
    UseRig(acquisition,
           std::make_unique<HardwareRig>(std::get<HardwareConfig>(config), *source.clock));
    return true;
}

}  // namespace

std::optional<std::string> AttachStandInHardware(AcquisitionState& acquisition, const Paths& paths,
                                                 Clock& clock) {
    // The empty text makes the first Refresh load the file whatever it holds.
    acquisition.standIn = StandInSource{paths, &clock, std::nullopt, {}};
    Refresh(acquisition);
    if (!acquisition.standIn.refusal.empty()) return acquisition.standIn.refusal;
    return std::nullopt;
}

bool ReadStandInHardwareAgain(AcquisitionState& acquisition, Ui& ui) {
    if (!acquisition.standIn.paths) return true;
    const bool changed = Refresh(acquisition);
    if (!acquisition.standIn.refusal.empty()) {
        ui.Tell("Quorvane", StandInRefusalText(acquisition.standIn.refusal), DialogIcon::Warning);
        return false;
    }
    // Other hardware: the card the window found at creation may be gone or new.
    if (changed)
        acquisition.CardPresent = ProbeCard(acquisition, *acquisition.standIn.clock, true, 9.5f);
    return true;
}

std::string StandInRefusalText(const std::string& refusal) {
    return "The stand-in hardware is not in use: its configuration has bad lines.\n\n" + refusal +
           "\n\nCorrect the file; it is read again whenever the hardware is checked.";
}

}  // namespace qv
