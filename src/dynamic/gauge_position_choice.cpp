/*
 * Asks for the gauge position through a modal screen, copying names and enabled flags from the
 * set-up so that the dialog works on its own data.
 */
#include "dynamic/gauge_position_choice.h"

#include "model/field_text.h"
#include "platform/binio.h"

namespace qv {

GaugePositionChoice::GaugePositionChoice(const SetupFile& setup) {
    for (int i = 0; i < 2; ++i) {
        names[static_cast<std::size_t>(i)] = FieldText(setup.Positions[i].Name);
        enabled[static_cast<std::size_t>(i)] = setup.Positions[i].Enabled != 0;
    }
}

void GaugePositionChoice::Choose(int index) {
    if (index >= 0 && index < 2 && enabled[static_cast<std::size_t>(index)]) chosen = index;
}

int AskGaugePosition(Ui& ui, const SetupFile& setup) {
    GaugePositionChoice choice(setup);
    if (ui.RunModal(choice) != kIdOk) return -1;
    // Checked again because chosen is a public member that can be set without Choose; confirming
    // with no choice leaves it at -1.
    return choice.chosen >= 0 && choice.enabled[static_cast<std::size_t>(choice.chosen)]
               ? choice.chosen
               : -1;
}

}  // namespace qv
