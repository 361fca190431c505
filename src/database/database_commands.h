#pragma once
// The File commands that reach the data-file database.

namespace qv {

struct AppState;

// "Database Setup": dialog 223 over the data folder.
void ShowDatabaseSetup(AppState& state);

}  // namespace qv
