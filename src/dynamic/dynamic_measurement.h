#pragma once
// The main view's "Dynamic Measurement" command: the checks that a
// measurement can be made, the dynamic measurement screen, and the record
// filled from what it kept.

#include "app/app_state.h"

namespace qv {

void OnDynamicMeasurement(AppState& app);

}  // namespace qv
