#include "platform/qt/form_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/form_screen.h"
#include "platform/qt/fit_tall_screen.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A text with tabs is a row of columns.
QLayout* TextRow(const FormItem& item) {
    auto* row = new QHBoxLayout;
    const QStringList columns = Q(item.text).split('\t');
    for (const QString& column : columns) {
        auto* label = new QLabel(column);
        label->setWordWrap(columns.size() == 1);
        label->setEnabled(item.enabled);
        row->addWidget(label, 1);
    }
    return row;
}

QLineEdit* FieldBox(const FormItem& item, bool boxes) {
    auto* edit = new QLineEdit(Q(item.value));
    if (item.maxLength > 0) edit->setMaxLength(item.maxLength);
    edit->setReadOnly(item.readOnly);
    edit->setEnabled(item.enabled);
    if (boxes)
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() *
                              (item.check == FieldCheck::Integer ? 10 : 40));
    return edit;
}

// The box with its read-only unit box beside it, if it has one.
QLayout* FieldWithUnit(const FormItem& item, QLineEdit* edit, QLabel* label) {
    auto* row = new QHBoxLayout;
    if (label) row->addWidget(label, 1);
    row->addWidget(edit);
    if (!item.unit.empty()) {
        auto* unit = new QLineEdit(Q(item.unit));
        unit->setReadOnly(true);
        unit->setFocusPolicy(Qt::NoFocus);
        unit->setMaximumWidth(60);
        row->addWidget(unit);
    }
    return row;
}

}  // namespace

int RunFormDlg(FormScreen& form, QWidget* parent, QSize fittedTo) {
    const bool boxes = form.layout == FormLayout::Boxes;
    QDialog dialog(parent);
    dialog.setWindowTitle(Q(form.caption));
    // Fitted to a small display, the items lie on a page of their own that scrolls.
    const bool fitted = !fittedTo.isEmpty();
    QWidget* page = fitted ? new QWidget : &dialog;
    auto* outer = new QVBoxLayout(page);
    // Boxes: the items in a frame, the labels of the fields in a column.
    QFormLayout* columns = nullptr;
    if (boxes) {
        auto* frame = new QGroupBox(Q(form.group));
        if (form.group.empty()) frame->setFlat(true);
        columns = new QFormLayout(frame);
        outer->addWidget(frame);
    } else {
        dialog.setMinimumWidth(520);
    }
    const auto addWidget = [&](QWidget* w) { columns ? columns->addRow(w) : outer->addWidget(w); };
    const auto addLayout = [&](QLayout* l) { columns ? columns->addRow(l) : outer->addLayout(l); };

    // Page: the footer buttons centred in a row; Boxes: at the bottom right.
    auto* footer = boxes ? nullptr : new QHBoxLayout;
    auto* footerBox = boxes ? new QDialogButtonBox : nullptr;
    if (footer) footer->addStretch();
    auto* choices = new QButtonGroup(&dialog);

    int answer = form.CloseAnswer();
    int button = 0;
    std::vector<QLineEdit*> edits(form.items.size(), nullptr);
    std::vector<QAbstractButton*> ticks(form.items.size(), nullptr);
    const auto take = [&form, &edits, &ticks] {
        for (std::size_t i = 0; i < form.items.size(); ++i) {
            if (edits[i]) form.items[i].value = edits[i]->text().toStdString();
            if (ticks[i]) form.items[i].checked = ticks[i]->isChecked();
        }
    };
    // Any button but the close button takes the typed values; a refused one
    // keeps the window open, its box focused with its text selected.
    const auto press = [&](int pressed) {
        take();
        if (pressed != form.CloseAnswer())
            if (const auto refused = form.RefusedItem()) {
                QMessageBox::warning(&dialog, kRangeMessageCaption, Q(*form.Refusal()));
                if (QLineEdit* edit = edits[*refused]) {
                    edit->setFocus();
                    edit->selectAll();
                }
                return;
            }
        answer = pressed;
        dialog.accept();
    };

    for (std::size_t i = 0; i < form.items.size(); ++i) {
        const FormItem& item = form.items[i];
        const QString name = QString("Field%1").arg(i);
        switch (item.kind) {
            case FormKind::Text:
                addLayout(TextRow(item));
                break;
            case FormKind::Field: {
                QLineEdit* edit = FieldBox(item, boxes);
                edit->setObjectName(name);
                if (boxes)
                    columns->addRow(Q(item.text), FieldWithUnit(item, edit, nullptr));
                else
                    outer->addLayout(FieldWithUnit(item, edit, new QLabel(Q(item.text))));
                edits[i] = edit;
                break;
            }
            case FormKind::Choice:
            case FormKind::Check: {
                QAbstractButton* tick = nullptr;
                if (item.kind == FormKind::Choice) {
                    tick = new QRadioButton(Q(item.text));
                    choices->addButton(tick);
                } else {
                    tick = new QCheckBox(Q(item.text));
                }
                tick->setChecked(item.checked);
                tick->setEnabled(item.enabled);
                tick->setObjectName(name);
                addWidget(tick);
                ticks[i] = tick;
                break;
            }
            case FormKind::Button:
            case FormKind::FooterButton: {
                auto* b = new QPushButton(Q(item.text));
                b->setEnabled(item.enabled);
                if (!boxes) b->setAutoDefault(false);
                if (button++ == form.defaultButton) b->setDefault(true);
                QObject::connect(b, &QPushButton::clicked, &dialog,
                                 [&press, pressed = item.answer] { press(pressed); });
                if (item.kind == FormKind::Button) {
                    auto* row = new QHBoxLayout;
                    row->addWidget(b);
                    row->addStretch();
                    addLayout(row);
                } else if (footerBox) {
                    // Laid out in the platform's order: the first accepts, the others reject.
                    footerBox->addButton(b, footerBox->buttons().empty()
                                                ? QDialogButtonBox::AcceptRole
                                                : QDialogButtonBox::RejectRole);
                } else {
                    footer->addWidget(b);
                }
                break;
            }
        }
    }

    // Boxes: the first box the user can type into has the focus, its text
    // selected. A page keeps Qt's own first focus (its first box, the cursor
    // at the end of the text).
    if (boxes)
        for (QLineEdit* edit : edits)
            if (edit && !edit->isReadOnly()) {
                edit->setFocus();
                break;
            }

    if (footerBox) {
        outer->addWidget(footerBox);
        outer->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        footer->addStretch();
        outer->addSpacing(8);
        outer->addLayout(footer);
    }
    if (fitted) {
        // The items keep their spacing at the top of the page.
        outer->addStretch();
        FitTallScreen(dialog, page, kFormPageSize, fittedTo);
    }
    dialog.exec();
    take();
    return answer;
}

}  // namespace qv
