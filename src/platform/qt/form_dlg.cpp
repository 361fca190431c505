#include "platform/qt/form_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/form_screen.h"

namespace qv {

namespace {

// A text with tabs is a row of columns.
QLayout* TextRow(const FormItem& item) {
    auto* row = new QHBoxLayout;
    const QStringList columns = QString::fromStdString(item.text).split('\t');
    for (const QString& column : columns) {
        auto* label = new QLabel(column);
        label->setWordWrap(columns.size() == 1);
        label->setEnabled(item.enabled);
        row->addWidget(label, 1);
    }
    return row;
}

}  // namespace

int RunFormDlg(FormScreen& form, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromStdString(form.caption));
    dialog.setMinimumWidth(520);
    auto* layout = new QVBoxLayout(&dialog);
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    auto* choices = new QButtonGroup(&dialog);

    int answer = form.CloseAnswer();
    int button = 0;
    std::vector<QLineEdit*> edits(form.items.size(), nullptr);
    std::vector<QAbstractButton*> ticks(form.items.size(), nullptr);
    for (std::size_t i = 0; i < form.items.size(); ++i) {
        const FormItem& item = form.items[i];
        switch (item.kind) {
            case FormKind::Text:
                layout->addLayout(TextRow(item));
                break;
            case FormKind::Field: {
                auto* row = new QHBoxLayout;
                row->addWidget(new QLabel(QString::fromStdString(item.text)), 1);
                auto* edit = new QLineEdit(QString::fromStdString(item.value));
                edit->setObjectName(QString("Field%1").arg(i));
                if (item.maxLength > 0) edit->setMaxLength(item.maxLength);
                edit->setReadOnly(item.readOnly);
                row->addWidget(edit);
                if (!item.unit.empty()) {
                    auto* unit = new QLineEdit(QString::fromStdString(item.unit));
                    unit->setReadOnly(true);
                    unit->setFocusPolicy(Qt::NoFocus);
                    unit->setMaximumWidth(60);
                    row->addWidget(unit);
                }
                layout->addLayout(row);
                edits[i] = edit;
                break;
            }
            case FormKind::Choice: {
                auto* radio = new QRadioButton(QString::fromStdString(item.text));
                radio->setChecked(item.checked);
                choices->addButton(radio);
                layout->addWidget(radio);
                ticks[i] = radio;
                break;
            }
            case FormKind::Check: {
                auto* box = new QCheckBox(QString::fromStdString(item.text));
                box->setChecked(item.checked);
                layout->addWidget(box);
                ticks[i] = box;
                break;
            }
            case FormKind::Button:
            case FormKind::FooterButton: {
                auto* b = new QPushButton(QString::fromStdString(item.text));
                b->setEnabled(item.enabled);
                b->setAutoDefault(false);
                if (button == form.defaultButton) b->setDefault(true);
                const int number = button++;
                QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &answer, number] {
                    answer = number;
                    dialog.accept();
                });
                if (item.kind == FormKind::Button) {
                    auto* row = new QHBoxLayout;
                    row->addWidget(b);
                    row->addStretch();
                    layout->addLayout(row);
                } else {
                    footer->addWidget(b);
                }
                break;
            }
        }
    }
    footer->addStretch();
    layout->addSpacing(8);
    layout->addLayout(footer);
    dialog.exec();

    for (std::size_t i = 0; i < form.items.size(); ++i) {
        if (edits[i]) form.items[i].value = edits[i]->text().toStdString();
        if (ticks[i]) form.items[i].checked = ticks[i]->isChecked();
    }
    return answer;
}

}  // namespace qv
