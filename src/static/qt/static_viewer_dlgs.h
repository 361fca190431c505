#pragma once
// The windows of the static viewer: the selection "View saved static
// measurements", the viewer itself and "Delete saved static measurement".

class QWidget;

namespace qv {

class StaticDeleteScreen;

class StaticViewerScreen;

class StaticSelectScreen;

int RunStaticSelectDlg(StaticSelectScreen& screen, QWidget* parent);
int RunStaticViewerDlg(StaticViewerScreen& screen, QWidget* parent);
int RunStaticDeleteDlg(StaticDeleteScreen& screen, QWidget* parent);

}  // namespace qv
