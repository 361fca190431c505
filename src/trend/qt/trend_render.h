#pragma once
// The trend chart outside its window: an image of the screen's drawing.

#include <QImage>

#include "trend/trend_drawing.h"

namespace qv {

// An image of exactly `size`, drawn as the screen draws it.
QImage RenderTrendImage(const TrendPage& page, Size size);

}  // namespace qv
