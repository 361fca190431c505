#pragma once
// The window of every FormScreen: its items one a row, laid out as its
// FormLayout says. Enter presses the default button, Esc closes the window;
// a value the screen cannot take shows the framework's message and keeps the
// window open.

class QWidget;

namespace qv {

class FormScreen;

// Returns the answer of the button pressed (the close answer for Esc). The
// entry fields and check boxes are named "Field<item index>" for tests.
int RunFormDlg(FormScreen& screen, QWidget* parent);

}  // namespace qv
