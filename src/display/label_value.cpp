/*
 * Writes label and value pairs in the small font and cuts strings to a pixel width. The two
 * drawing functions cut nothing themselves, so a caller with limited room passes the value through
 * Fitted first.
 */
#include "display/label_value.h"

#include "display/graph_text.h"
#include "display/view_layout.h"

namespace qv {

std::string Fitted(Dc& dc, const Font& font, std::string text, int width) {
    while (!text.empty() && TextWidth(dc, font, text) > width) {
        // One whole UTF-8 character off the end.
        unsigned char last = 0;
        // Bytes of the form 10xxxxxx continue a character, so removal goes on until a lead byte is
        // gone: C3 A9 loses A9, then C3. A negative width leaves an empty string.
        do {
            last = static_cast<unsigned char>(text.back());
            text.pop_back();
        } while (!text.empty() && (last & 0xC0) == 0x80);
    }
    return text;
}

int DrawLabelValue(Dc& dc, const ViewPaint& paint, int x, int y, std::string_view label,
                   std::string_view value) {
    PutText(dc, paint.smallFont, paint.palette.secondary, kLeft, x, y, label);
    const int valueX = x + TextWidth(dc, paint.smallFont, label) + At(0.003918, paint.W());
    PutText(dc, paint.smallFont, paint.palette.value, kLeft, valueX, y, value);
    return valueX + TextWidth(dc, paint.smallFont, value);
}

int DrawRightLabelValue(Dc& dc, const ViewPaint& paint, int x, int valueX, int y,
                        std::string_view label, std::string_view value) {
    PutText(dc, paint.smallFont, paint.palette.secondary, kRight, x, y, label);
    PutText(dc, paint.smallFont, paint.palette.value, kLeft, valueX, y, value);
    return valueX + TextWidth(dc, paint.smallFont, value);
}

}  // namespace qv
