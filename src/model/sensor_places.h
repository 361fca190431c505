#pragma once
// Where the gauge ring's four sensors sit in each of its orientations, seen
// from the front, as the set-up and calibration pictures show them.

namespace qv {

// The sensor (1..4) at a place (0 top, 1 left, 2 bottom, 3 right) in an
// orientation (0..3); both are clamped to 0..3.
int SensorAt(int orientation, int place);

}  // namespace qv
