#pragma once
// "Gauge Ring Position" (dialog 137): in Manual capture the user says at
// which gauge position the ring sits. A disabled position cannot be chosen.

#include <array>
#include <string>

#include "model/setup_file.h"
#include "platform/ui.h"

namespace qv {

class GaugePositionChoice final : public ModalScreen {
  public:
    static constexpr int kDialogId = 137;

    explicit GaugePositionChoice(const SetupFile& setup);
    int DialogId() const override { return kDialogId; }

    std::array<std::string, 2> names;
    std::array<bool, 2> enabled{};
    int chosen = -1;  // 0 or 1 once a position is chosen

    // A click on a position's button; ignored for a disabled position.
    void Choose(int index);
};

// Runs the screen: the position chosen, or −1 when cancelled or none chosen.
int AskGaugePosition(Ui& ui, const SetupFile& setup);

}  // namespace qv
