/*
 * Draws and measures strings on a device context. Each call first selects the text settings it
 * depends on, so calls can come in any order, and leaves them selected for whatever draws next.
 */
#include "display/graph_text.h"

namespace qv {

void PutText(Dc& dc, const Font& font, Color color, unsigned align, int x, int y,
             std::string_view text) {
    dc.SetFont(font);
    dc.SetTextColor(color);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(align);
    dc.TextOut(Point{x, y}, text);
}

void PutTextOn(Dc& dc, const Font& font, Color color, Color background, unsigned align, int x,
               int y, std::string_view text) {
    dc.SetFont(font);
    dc.SetTextColor(color);
    dc.SetBkColor(background);
    dc.SetBkMode(BkMode::Opaque);
    dc.SetTextAlign(align);
    dc.TextOut(Point{x, y}, text);
}

int TextWidth(Dc& dc, const Font& font, std::string_view text) {
    dc.SetFont(font);
    return dc.TextExtent(text).cx;
}

}  // namespace qv
