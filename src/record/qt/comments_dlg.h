#pragma once
// CCommentsDlg (dialog 138): "Add/Edit Comments".

class QWidget;

namespace qv {

class ModalScreen;

int RunCommentsDlg(ModalScreen& screen, QWidget* parent);

}  // namespace qv
