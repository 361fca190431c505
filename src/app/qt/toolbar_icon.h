#pragma once
// The icon of a toolbar button, from its 16 × 15 picture; the face shows
// through where the picture has no colour, and Qt greys it when disabled.

#include <QIcon>

namespace qv {

QIcon ToolbarIcon(int command);

}  // namespace qv
