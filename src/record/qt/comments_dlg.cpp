#include "record/qt/comments_dlg.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

#include "platform/text_encoding.h"
#include "record/comments_screen.h"

namespace qv {

namespace {

// Keeps the text within what the comment field holds (stored bytes, not
// characters).
class CommentValidator final : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        const std::string typed = input.toStdString();
        return StoredComment(typed).size() == Utf8ToStoredText(typed).size() ? Acceptable : Invalid;
    }
};

}  // namespace

int RunCommentsDlg(CommentsScreen& screen, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle("Add/Edit Comments");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Comments"));
    auto* edit = new QLineEdit(QString::fromStdString(screen.Comments));
    edit->setValidator(new CommentValidator(edit));
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 70);
    edit->setObjectName("Comments");
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return kIdCancel;
    screen.Comments = edit->text().toStdString();
    return kIdOk;
}

}  // namespace qv
