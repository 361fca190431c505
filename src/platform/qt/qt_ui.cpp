#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qv {

namespace {

QStyle::StandardPixmap IconOf(DialogIcon icon) {
    switch (icon) {
        case DialogIcon::Information:
            return QStyle::SP_MessageBoxInformation;
        case DialogIcon::Warning:
            return QStyle::SP_MessageBoxWarning;
        case DialogIcon::Error:
            return QStyle::SP_MessageBoxCritical;
        case DialogIcon::Question:
            return QStyle::SP_MessageBoxQuestion;
        case DialogIcon::None:
            break;
    }
    return QStyle::SP_CustomBase;
}

}  // namespace

int QtUi::Ask(const FixedDialog& dialog) {
    QDialog box(parent_);
    box.setWindowTitle(QString::fromStdString(dialog.caption));
    auto* outer = new QVBoxLayout(&box);
    auto* body = new QHBoxLayout;
    if (dialog.icon != DialogIcon::None) {
        auto* icon = new QLabel;
        icon->setPixmap(box.style()->standardIcon(IconOf(dialog.icon)).pixmap(32, 32));
        icon->setAlignment(Qt::AlignTop);
        body->addWidget(icon);
    }
    auto* texts = new QVBoxLayout;
    for (const auto& t : dialog.texts) {
        auto* label = new QLabel(QString::fromStdString(t));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(label);
    }
    body->addLayout(texts, 1);
    outer->addLayout(body);
    auto* row = new QHBoxLayout;
    row->addStretch();
    const int closeAnswer =
        dialog.closeButton >= 0 ? dialog.closeButton : static_cast<int>(dialog.buttons.size()) - 1;
    int answer = closeAnswer;
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
        auto* b = new QPushButton(QString::fromStdString(dialog.buttons[i]));
        if (static_cast<int>(i) == dialog.defaultButton) b->setDefault(true);
        QObject::connect(b, &QPushButton::clicked, &box, [&box, &answer, i] {
            answer = static_cast<int>(i);
            box.accept();
        });
        row->addWidget(b);
    }
    row->addStretch();
    outer->addLayout(row);
    box.exec();
    return answer;
}

int QtUi::RunModal(ModalScreen& screen) {
    const auto it = runners_.find(screen.DialogId());
    if (it == runners_.end()) {
        Tell("Quorvane", "This screen is not available yet.");
        return kIdCancel;
    }
    return it->second(screen, parent_);
}

void QtUi::PumpMessages() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace qv
