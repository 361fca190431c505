#pragma once
// The main toolbar (toolbar 128): its buttons in order, and their 16 × 15
// pictures as rows of palette letters.

#include <optional>
#include <span>
#include <string_view>

#include "platform/dc.h"

namespace qv {

inline constexpr int kToolbarPictureWidth = 16;
inline constexpr int kToolbarPictureHeight = 15;

// Command ids in order; kCmdSeparator stands for a separator.
std::span<const int> ToolbarButtons();

// The 15 rows of 16 letters of a button's picture; empty for a command
// without a button.
std::span<const std::string_view> ToolbarPicture(int command);

// The colour of a picture letter; nothing for '.', where the button face
// shows through.
std::optional<Color> PictureColor(char letter);

}  // namespace qv
