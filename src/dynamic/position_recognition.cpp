#include "dynamic/position_recognition.h"

#include <cmath>

namespace qv {

// Without a doming window the smaller RecognitionRatio wins, and a tie gives position 1. With one,
// the nearer ratio wins: 0.6 against 0.5 and 0.8 gives position 1.
int RecognisePosition(const SetupFile& setup, bool domingCaptured, float positionRatio) {
    const float r1 = setup.Positions[0].RecognitionRatio;
    const float r2 = setup.Positions[1].RecognitionRatio;
    const bool first =
        domingCaptured ? std::fabs(positionRatio - r1) < std::fabs(positionRatio - r2) : r1 <= r2;
    if (first) return setup.Positions[0].Enabled ? 0 : 1;
    return setup.Positions[1].Enabled ? 1 : 0;
}

}  // namespace qv
