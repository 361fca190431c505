#pragma once
// Connects every modal screen of the program to the Ui by its dialog number.

namespace qv {

class QtUi;
struct AppState;

void RegisterScreens(QtUi& ui, AppState& state);

}  // namespace qv
