#pragma once
// Tools → "Trend for this Bodymaker...": the history of the remembered
// bodymaker (another can be chosen in the screen); a point double-clicked
// opens its data file in the main view, as the Load screen does.

#include "app/app_state.h"

namespace qv {

void RunTrendCommand(AppState& state);

}  // namespace qv
