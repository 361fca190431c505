#pragma once
// The picture of the gauge ring seen from the front: the four sensor numbers
// where an orientation puts them and the cable leaving the ring beside
// Sensor 1, as the calibration screen and the cradle instructions show it.

#include "platform/dc.h"

namespace qv {

// `rotated`: the ring turned 180 degrees about its axis.
void DrawGaugeRingPicture(Dc& dc, Point centre, int radius, int orientation, bool rotated,
                          Color background);

// The size of a surface that holds the picture of `radius` with its cable.
Size GaugeRingPictureSize(int radius);

}  // namespace qv
