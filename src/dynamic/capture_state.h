#pragma once
// What the capture engine knows between strokes of one measurement, and what
// a caller reads after each stroke.

#include <array>
#include <cstdint>

#include "dynamic/window_fractions.h"

namespace qv {

struct CaptureState {
    bool FirstStroke = true;
    bool AutoWindows = false;    // find the window fractions from the next stroke's signal
    bool LevelsLearned = false;  // WindowLevels are frozen; later strokes are checked against them
    WindowFractions Fractions{};
    bool DomingCaptured = false;
    std::array<std::uint16_t, 6> WindowLevels{};
    float PositionRatio = 0.0f;
    bool DomingOverrideUsed = false;

    // The stroke just found.
    int ZoneLength = 0;    // samples, entry to exit
    int StrokePeriod = 0;  // samples; kept from the last stroke that measured one
    bool PeriodKnown = false;

    // PC card: samples before the trigger point of the next two blocks.
    int TriggerPosition = 0;
    int NextTriggerPosition = 0;
};

}  // namespace qv
