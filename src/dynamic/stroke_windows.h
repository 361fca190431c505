#pragma once
// Placing the FORWARD STROKE, RETURN STROKE and DOMING windows inside the
// measurement zone of one stroke: found from the signal's stable levels
// (Auto data capture, first strokes) or from the window fractions, and the
// level check of later strokes against the reference stroke.

#include <array>
#include <cstdint>

#include "dynamic/capture_state.h"
#include "dynamic/signal_view.h"
#include "model/setup_file.h"

namespace qv {

// Sample positions of the six window ends, indexed by WindowEnd.
using WindowPositions = std::array<int, 6>;

struct Zone {
    int entry = 0;   // position of the entry scan
    int length = 0;  // samples, entry to exit
    int Exit() const { return entry + length; }
};

// Finds the windows from the signal and sets the fractions, WindowLevels,
// PositionRatio, DomingCaptured and (with the doming override)
// DomingOverrideUsed. False when the stroke is implausible and is dropped.
bool FindWindowsFromSignal(const SignalView& view, const Zone& zone, const SetupFile& setup,
                           CaptureState& state, WindowPositions& at);

// The window ends from the fractions (doming ends only when DomingCaptured).
WindowPositions PlaceWindows(const Zone& zone, const CaptureState& state);

// The levels at the six window ends: the pair for forward and return, the
// ram level for doming.
std::array<std::uint16_t, 6> LevelsAt(const SignalView& view, const WindowPositions& at);

// Every window end within 0.5 V of the reference levels (doming ends only
// when DomingCaptured).
bool LevelsMatch(const std::array<std::uint16_t, 6>& levels, const CaptureState& state,
                 const LevelBands& bands);

}  // namespace qv
