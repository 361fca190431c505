#include "record/comments_screen.h"

namespace qv {

std::string FitComment(std::string_view text) {
    if (text.size() <= kCommentsMaxBytes) return std::string(text);
    std::size_t n = kCommentsMaxBytes;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

}  // namespace qv
