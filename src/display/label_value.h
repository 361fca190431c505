#pragma once
// The header lines of the main view: grey labels, blue values.

#include <string>
#include <string_view>

#include "display/view_paint.h"
#include "platform/dc.h"

namespace qv {

// The longest start of text that fits in width pixels, cut between characters.
std::string Fitted(Dc& dc, const Font& font, std::string text, int width);

// A label at x and, 0.003918 W after it, its value; returns the right end of the value.
int DrawLabelValue(Dc& dc, const ViewPaint& paint, int x, int y, std::string_view label,
                   std::string_view value);
// A label right-aligned at x with its value starting at valueX; returns the value's right end.
int DrawRightLabelValue(Dc& dc, const ViewPaint& paint, int x, int valueX, int y,
                        std::string_view label, std::string_view value);

}  // namespace qv
