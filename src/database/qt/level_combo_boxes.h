#pragma once
// The Plant, Line and Bodymaker drop-down lists of the Save and Load screens,
// shown from a LevelCombos.

#include <QWidget>
#include <functional>

#include "database/level_combos.h"

class QComboBox;

namespace qv {

class LevelComboBoxes final : public QWidget {
    Q_OBJECT
  public:
    // pick(level, name) forwards a user's pick (level 0 plant, 1 line,
    // 2 bodymaker) to the screen, which refills the combos.
    LevelComboBoxes(const LevelCombos& combos, std::function<void(int, const std::string&)> pick,
                    QWidget* parent = nullptr);
    void Show();

  private:
    const LevelCombos& combos_;
    std::function<void(int, const std::string&)> pick_;
    QComboBox* boxes_[3] = {};
    bool showing_ = false;
};

}  // namespace qv
