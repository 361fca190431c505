#pragma once
// The pictures on the set-up screen's seven radio buttons: the four gauge
// ring orientations (which sensor sits at the top, left, bottom and right,
// with the cable on the near side) and the three wear-bar positions.

#include "platform/dc.h"

namespace qv {

inline constexpr Size kSetupPictureSize{72, 72};

void DrawOrientationPicture(Dc& dc, int orientation);
void DrawWearBarPicture(Dc& dc, int position);

}  // namespace qv
