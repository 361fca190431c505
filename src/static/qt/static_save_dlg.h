#pragma once
// "Save Static Measurement": plant, line, bodymaker, gauge position and the
// two values being saved.

class QBoxLayout;
class QDialog;
class QWidget;

namespace qv {

class StaticSaveScreen;

// "OK" (the default, accepts) and "Cancel" (rejects) at the right of a row
// added to `layout`.
void AddOkCancel(QDialog& dialog, QBoxLayout& layout);

int RunStaticSaveDlg(StaticSaveScreen& screen, QWidget* parent);

}  // namespace qv
