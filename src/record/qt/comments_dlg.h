#pragma once
// CCommentsDlg (dialog 138): "Add/Edit Comments".

class QWidget;

namespace qv {

class CommentsScreen;

int RunCommentsDlg(CommentsScreen& screen, QWidget* parent);

}  // namespace qv
