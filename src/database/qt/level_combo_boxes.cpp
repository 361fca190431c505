/*
 * Mirrors a LevelCombos in three combo boxes. A pick goes out through the callback, which is
 * expected to update the combos, and then Show reads all three levels again, because one pick can
 * change the others. The combos are held by reference and must outlive the widget.
 */
#include "database/qt/level_combo_boxes.h"

#include <QComboBox>
#include <QFormLayout>

namespace qv {

LevelComboBoxes::LevelComboBoxes(const LevelCombos& combos,
                                 std::function<void(int, const std::string&)> pick, QWidget* parent)
    : QWidget(parent), combos_(combos), pick_(std::move(pick)) {
    auto* form = new QFormLayout(this);
    const char* labels[3] = {"Plant", "Line", "Bodymaker"};
    for (int level = 0; level < 3; ++level) {
        boxes_[level] = new QComboBox;
        boxes_[level]->setMinimumWidth(280);
        form->addRow(labels[level], boxes_[level]);
        // textActivated comes only from a choice by the user, even of the entry already shown.
        connect(boxes_[level], &QComboBox::textActivated, this, [this, level](const QString& t) {
            if (showing_) return;
            pick_(level, t.toStdString());
            Show();
        });
    }
    Show();
}

void LevelComboBoxes::Show() {
    showing_ = true;
    const std::vector<std::string>* lists[3] = {&combos_.Plants(), &combos_.Lines(),
                                                &combos_.Bodymakers()};
    const std::string* selected[3] = {&combos_.Plant(), &combos_.Line(), &combos_.Bodymaker()};
    for (int level = 0; level < 3; ++level) {
        QComboBox* box = boxes_[level];
        box->clear();
        for (const auto& name : *lists[level]) {
            box->addItem(QString::fromStdString(name));
            // Without an exact match, as for a cleared plant, the box stays on its first entry, "
            // ".
            if (name == *selected[level]) box->setCurrentIndex(box->count() - 1);
        }
    }
    showing_ = false;
}

}  // namespace qv
