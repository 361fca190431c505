#pragma once
// Text of the graphs: one call places a string in a font and colour.

#include <string>
#include <string_view>

#include "platform/dc.h"

namespace qv {

inline constexpr unsigned kLeft = kAlignLeft | kAlignTop;
inline constexpr unsigned kCentre = kAlignCenter | kAlignTop;
inline constexpr unsigned kRight = kAlignRight | kAlignTop;

// Transparent background; (x, y) is the reference point chosen by align.
void PutText(Dc& dc, const Font& font, Color color, unsigned align, int x, int y,
             std::string_view text);
// On an opaque background of the given colour.
void PutTextOn(Dc& dc, const Font& font, Color color, Color background, unsigned align, int x,
               int y, std::string_view text);

int TextWidth(Dc& dc, const Font& font, std::string_view text);

}  // namespace qv
