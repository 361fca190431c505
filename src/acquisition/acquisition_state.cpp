#include "acquisition/acquisition_state.h"

namespace qv {

void UseRig(AcquisitionState& acquisition, std::unique_ptr<HardwareRig> rig) {
    acquisition.card.reset();
    acquisition.rig = std::move(rig);
    acquisition.pcCardKit = acquisition.rig ? &acquisition.rig->PcCard() : nullptr;
    acquisition.library = acquisition.rig ? &acquisition.rig->Library() : nullptr;
}

std::optional<std::string> AttachStandInHardware(AcquisitionState& acquisition, const Paths& paths,
                                                 Clock& clock) {
    auto config = LoadHardwareConfig(paths);
    if (auto* error = std::get_if<std::string>(&config)) {
        UseRig(acquisition, nullptr);
        return *error;
    }
    UseRig(acquisition, std::make_unique<HardwareRig>(std::get<HardwareConfig>(config), clock));
    return std::nullopt;
}

}  // namespace qv
