#pragma once
// Auto data capture tells the gauge position from the signal: the stable ram
// region starts at a position-specific fraction of the zone.

#include "model/setup_file.h"

namespace qv {

// 0 for gauge position 1, 1 for gauge position 2; a disabled position is
// never chosen while the other is enabled.
int RecognisePosition(const SetupFile& setup, bool domingCaptured, float positionRatio);

}  // namespace qv
