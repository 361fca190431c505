#pragma once
// Tall modal screens (set-up, options, database, save, load...) on a display
// too low for them: placed at the top-left corner at the size they are fitted
// to, scrolling over their full size.

#include <QDialog>
#include <QSize>

namespace qv {

// Puts `content` into `dialog`; inside a scroll area over `full` pixels when
// `fittedTo` is not empty.
void FitTallScreen(QDialog& dialog, QWidget* content, QSize full, QSize fittedTo);

}  // namespace qv
