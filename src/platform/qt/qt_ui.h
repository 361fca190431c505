#pragma once
// The Ui of the program: real message boxes and the modal screens registered
// for their dialog numbers.

#include <functional>
#include <map>

#include "platform/ui.h"

class QWidget;

namespace qv {

class QtUi final : public Ui {
  public:
    using ScreenRunner = std::function<int(ModalScreen&, QWidget* parent)>;

    explicit QtUi(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Register(int dialogId, ScreenRunner runner) { runners_[dialogId] = std::move(runner); }

    int Ask(const FixedDialog& dialog) override;
    int RunModal(ModalScreen& screen) override;
    void PumpMessages() override;

  private:
    QWidget* parent_;
    std::map<int, ScreenRunner> runners_;
};

}  // namespace qv
