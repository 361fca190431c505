/*
 * Turns the two components of an adjustment into moves along two other axes, for the tool-pack
 * chosen by wear-bar position, and formats a move without its sign.
 */
#include "analysis/realignment.h"

#include <cmath>

#include "model/misalignment_text.h"

namespace qv {

WearBarMoves ComputeWearBarMoves(Alignment adjust, int wearBarPosition) {
    const float h = adjust[0], v = adjust[1];
    switch (wearBarPosition) {
        case 1:
            return {-0.9986f * v - 0.0523f * h, 0.9816f * h - 0.1908f * v};
        case 2:
            return {-0.9659f * v - 0.2588f * h, 0.9659f * h - 0.2588f * v};
        default:
            // An adjustment of (2, 1) gives −3 × 0.7071 = −2.12 and 1 × 0.7071 = 0.71.
            return {(-v - h) * 0.7071f, (h - v) * 0.7071f};
    }
}

DomeMoves ComputeDomeMoves(Alignment adjust) {
    const float h = adjust[0], v = adjust[1];
    return {(-h - v) * 0.7071f, (h - v) * 0.7071f};
}

std::string FormatMagnitude(float thou, int units) {
    return MisalignmentText(std::fabs(thou), units != 1);
}

}  // namespace qv
