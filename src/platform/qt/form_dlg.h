#pragma once
// The window of every FormScreen: its items one a row, laid out as its
// FormLayout says. Enter presses the default button, Esc closes the window;
// a value the screen cannot take shows the framework's message and keeps the
// window open.

#include <QSize>

class QWidget;

namespace qv {

class FormScreen;

// The page a form fitted to a small display scrolls over.
inline constexpr QSize kFormPageSize{1021, 707};

// Returns the answer of the button pressed (the close answer for Esc). The
// entry fields and check boxes are named "Field<item index>" for tests. With
// `fittedTo` not empty the window has that size at the display's top-left
// corner and its items scroll over kFormPageSize.
int RunFormDlg(FormScreen& screen, QWidget* parent, QSize fittedTo = {});

}  // namespace qv
