#pragma once
// The windows of the static viewer: the selection "View saved static
// measurements", the viewer itself and "Delete saved static measurement".

class QWidget;

namespace qv {

class ModalScreen;

int RunStaticSelectDlg(ModalScreen& screen, QWidget* parent);
int RunStaticViewerDlg(ModalScreen& screen, QWidget* parent);
int RunStaticDeleteDlg(ModalScreen& screen, QWidget* parent);

}  // namespace qv
