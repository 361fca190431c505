/*
 * Fills the database setup screen from the data folder and the remembered plant and line, then
 * runs it modally; the names are handed over as copies.
 */
#include "database/database_commands.h"

#include "app/app_state.h"
#include "database/database_setup.h"

namespace qv {

void ShowDatabaseSetup(AppState& state) {
    DatabaseSetup setup(state.paths.FromStored(state.settings.DataFolder), state.database.LastPlant,
                        state.database.LastLine, state.ui);
    setup.Open();
    state.ui.RunModal(setup);
}

}  // namespace qv
