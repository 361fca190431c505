#pragma once
// "Save Static Measurement": plant, line, bodymaker, gauge position and the
// two values being saved.

class QBoxLayout;
class QDialog;
class QWidget;

namespace qv {

// "OK" (the default, accepts) and "Cancel" (rejects) at the right of a row
// added to `layout`.
void AddOkCancel(QDialog& dialog, QBoxLayout& layout);

class ModalScreen;

int RunStaticSaveDlg(ModalScreen& screen, QWidget* parent);

}  // namespace qv
