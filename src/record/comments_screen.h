#pragma once
// "Add/Edit Comments" (dialog 138): one box "Comments" of at most 100
// characters holding the comment of the active record.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui.h"

namespace qv {

inline constexpr int kCommentsDialog = 138;
// The comment field holds 100 bytes of text before its terminator.
inline constexpr std::size_t kCommentsMaxBytes = 100;

class CommentsScreen final : public ModalScreen {
  public:
    int DialogId() const override { return kCommentsDialog; }
    // The comment as the box shows and edits it (UTF-8).
    std::string Comments;
};

// The bytes the comment field stores for a typed text (Windows-1252 where
// every character has a place in it), cut to what the field holds, never
// inside a character.
std::string StoredComment(std::string_view typed);

}  // namespace qv
