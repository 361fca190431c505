#pragma once
// The Qt window of every EntryForm: one row per field, OK and Cancel. Enter
// is OK, Esc is Cancel; a value the form cannot take shows the framework's
// message and keeps the window open.

class QWidget;

namespace qv {

class EntryForm;

// The boxes are named "Field0", "Field1"... for tests.
int RunEntryFormDlg(EntryForm& screen, QWidget* parent);

}  // namespace qv
