#pragma once
// Tall modal screens (set-up, options, database, save, load...) on a display
// lower than 744 pixels: placed at the top-left corner, ScreenWidth ×
// (ScreenHeight − 4), scrolling over their full size.

#include <QDialog>

#include "app/screen_geometry.h"

namespace qv {

// Puts `content` into `dialog`, inside a scroll area over fullWidth ×
// fullHeight pixels when the display is too low.
void FitTallScreen(QDialog& dialog, QWidget* content, const ScreenGeometry& geometry, int fullWidth,
                   int fullHeight);

}  // namespace qv
