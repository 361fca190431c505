/*
 * Runs the trend screen modally and, after OK with a chosen file, remembers the bodymaker selected
 * there before opening that file in the main document.
 */
#include "app/trend_command.h"

#include "app/database_commands.h"
#include "trend/trend_screen.h"

namespace qv {

void RunTrendCommand(AppState& state) {
    TrendScreen screen(state.paths.FromStored(state.settings.DataFolder), state.database,
                       state.settings, state.ui, state.print);
    if (state.ui.RunModal(screen) != kIdOk || !screen.chosenFile) return;
    state.database = {screen.combos.Plant(), screen.combos.Line(), screen.combos.Bodymaker()};
    OpenChosenDataFile(state.document, *screen.chosenFile);
}

}  // namespace qv
