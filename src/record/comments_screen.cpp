/*
 * Leaves encoding and cutting to StoredTextWithin, so the limit counts stored bytes.
 */
#include "record/comments_screen.h"

#include "platform/text_encoding.h"

namespace qv {

std::string StoredComment(std::string_view typed) {
    return StoredTextWithin(typed, kCommentsMaxBytes);
}

}  // namespace qv
