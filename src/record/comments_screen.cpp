#include "record/comments_screen.h"

#include "platform/text_encoding.h"

namespace qv {

std::string StoredComment(std::string_view typed) {
    std::string text(typed);
    for (;;) {
        std::string stored = Utf8ToStoredText(text);
        if (stored.size() <= kCommentsMaxBytes) return stored;
        // Drop the last character: step back over its continuation bytes.
        std::size_t n = text.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        text.resize(n);
    }
}

}  // namespace qv
