#pragma once
// The three measurement windows of a stroke as fractions of its measurement
// zone (0 = entry, 1 = exit), and the rules that derive them from set-up
// angles.

#include <array>

#include "model/setup_file.h"

namespace qv {

enum WindowEnd { kForwardStart, kForwardEnd, kReturnStart, kReturnEnd, kDomingStart, kDomingEnd };

using WindowFractions = std::array<float, 6>;

// Manual data capture: the set-up angles of the chosen position over its zone.
// Doming fractions are set only when the position measures doming; other
// entries of `fractions` are left as they are.
void ManualFractions(const GaugePosition& position, WindowFractions& fractions);

// The doming window imposed by the doming override, merged with the window
// found from the signal (`found` false when none was found).
void ApplyDomingOverride(const SetupFile& setup, bool found, WindowFractions& fractions);

// A window end in samples after the entry, on a whole scan.
int WindowOffset(float fraction, int zoneLength);

}  // namespace qv
