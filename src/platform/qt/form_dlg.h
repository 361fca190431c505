#pragma once
// The window of a FormScreen: its items one a row, the footer buttons in a
// row at the bottom.

class QWidget;

namespace qv {

class FormScreen;

// Returns the number of the button pressed (the close answer for Esc).
int RunFormDlg(FormScreen& screen, QWidget* parent);

}  // namespace qv
