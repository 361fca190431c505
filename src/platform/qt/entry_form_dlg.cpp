/*
 * Builds a modal Qt window from an EntryForm, runs it and writes what was typed back into the
 * form. The boxes are kept in a vector with the same indexes as the form's fields, and that shared
 * index ties together building, reading back and focusing a refused box. OK copies the boxes into
 * the form, has the form check itself and closes the window when no field is refused.
 */
#include "platform/qt/entry_form_dlg.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/entry_form.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// The widgets are created without a parent but end up owned by the dialog through its layouts, so
// they are destroyed with it on return. The form must outlive the call, as its fields are changed
// in place.
int RunEntryFormDlg(EntryForm& form, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Q(form.caption));
    auto* outer = new QVBoxLayout(&dialog);
    auto* frame = new QGroupBox(Q(form.group));
    if (form.group.empty()) frame->setFlat(true);
    auto* rows = new QFormLayout(frame);
    outer->addWidget(frame);

    // A Note has no box and leaves its entry null; the qobject_casts below turn null into null, so
    // such entries are skipped.
    std::vector<QWidget*> boxes(form.fields.size(), nullptr);
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        const FormField& f = form.fields[i];
        const QString name = QString("Field%1").arg(i);
        switch (f.kind) {
            case FormField::Kind::Note: {
                auto* note = new QLabel(Q(f.label));
                note->setWordWrap(true);
                rows->addRow(note);
                break;
            }
            case FormField::Kind::Check: {
                auto* check = new QCheckBox(Q(f.label));
                check->setChecked(f.Ticked());
                check->setEnabled(f.enabled);
                check->setObjectName(name);
                rows->addRow(check);
                boxes[i] = check;
                break;
            }
            default: {
                auto* edit = new QLineEdit(Q(f.text));
                edit->setObjectName(name);
                edit->setEnabled(f.enabled);
                edit->setReadOnly(f.kind == FormField::Kind::Shown);
                // A maxChars of 0 means no limit of the form's own. A starting text longer than
                // the limit is cut by setMaxLength.
                if (f.kind == FormField::Kind::Text && f.maxChars != 0)
                    edit->setMaxLength(static_cast<int>(f.maxChars));
                edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() *
                                      (f.kind == FormField::Kind::Integer ? 10 : 40));
                rows->addRow(Q(f.label), edit);
                boxes[i] = edit;
                break;
            }
        }
    }

    // The first box the user can type into has the focus.
    for (QWidget* box : boxes)
        if (auto* edit = qobject_cast<QLineEdit*>(box); edit && !edit->isReadOnly()) {
            edit->setFocus();
            break;
        }

    auto* buttons = new QDialogButtonBox;
    // The form must bring at least one button, as at(0) throws on an empty list; the second is
    // optional.
    QPushButton* ok = buttons->addButton(Q(form.buttons.at(0)), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    if (form.buttons.size() > 1)
        buttons->addButton(Q(form.buttons[1]), QDialogButtonBox::RejectRole);
    outer->addWidget(buttons);
    // The window takes the size its rows need and cannot be resized by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // A tick is stored as the text "1" or "0", so a check box and a typed value share the same
    // member of the field.
    const auto take = [&form, &boxes] {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (auto* check = qobject_cast<QCheckBox*>(boxes[i]))
                form.fields[i].text = check->isChecked() ? "1" : "0";
            else if (auto* edit = qobject_cast<QLineEdit*>(boxes[i]))
                form.fields[i].text = edit->text().toStdString();
        }
    };
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The boxes are copied first because the check is made on the form, not on the widgets.
        take();
        if (const auto refused = form.RefusedField()) {
            QMessageBox::warning(&dialog, kRangeMessageCaption, Q(*form.Check()));
            // As the framework does: the refused box takes the focus, its text selected.
            if (auto* edit = qobject_cast<QLineEdit*>(boxes[*refused])) {
                edit->setFocus();
                edit->selectAll();
            }
            return;
        }
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Esc and the window's close button also end in kIdCancel, since anything but Accepted maps to
    // it.
    return dialog.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

}  // namespace qv
