#include "acquisition/acquisition_state.h"

namespace qv {

void UseRig(AcquisitionState& acquisition, std::unique_ptr<HardwareRig> rig) {
    acquisition.card.reset();
    acquisition.rig = std::move(rig);
    acquisition.pcCardKit = acquisition.rig ? &acquisition.rig->PcCard() : nullptr;
    acquisition.library = acquisition.rig ? &acquisition.rig->Library() : nullptr;
}

}  // namespace qv
