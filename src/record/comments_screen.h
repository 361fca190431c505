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
    std::string Comments;
};

// `text` cut to what the comment field holds, never inside a UTF-8 character.
std::string FitComment(std::string_view text);

}  // namespace qv
