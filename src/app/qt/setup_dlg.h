/*
 * Ties the widgets of a Qt dialog to a SetupScreen that holds the values being edited. The dialog
 * keeps widget pointers and no set-up values of its own, so what the widgets show has to be copied
 * from the screen again after an event changes it.
 */
#pragma once
// Dialog 144, "Set-Up" (CSetupDlg), over the core SetupScreen.

#include <QDialog>
#include <array>
#include <map>

#include "app/setup_screen.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

class SetupScreen;

struct ScreenGeometry;

class CSetupDlg final : public QDialog {
    Q_OBJECT
  public:
    CSetupDlg(SetupScreen& screen, const ScreenGeometry& geometry, QWidget* parent);

  private:
    QWidget* BuildContent();
    QWidget* BuildPosition(int position);
    QLineEdit* Box(int control);
    // Everything the screen shows, then what is enabled.
    void Show();
    // Declared apart from Show, so that enabling can be refreshed without refilling the boxes.
    void ShowEnabling();
    void ShowCombo(QComboBox* combo, const std::vector<std::string>& items,
                   const std::string& selected);
    void ShowChecked(QButtonGroup* group, int id);
    // Runs a screen event that may change anything shown.
    template <typename F>
    void Do(F&& event);

    // Held by reference: the screen must outlive the dialog.
    SetupScreen& screen_;
    bool showing_ = false;
    QComboBox* setupFile_ = nullptr;
    QComboBox* gaugeRing_ = nullptr;
    QComboBox* punchGain_ = nullptr;
    QComboBox* ramGain_ = nullptr;
    QComboBox* bodymakerType_ = nullptr;
    QButtonGroup* orientation_ = nullptr;
    QButtonGroup* wearBars_ = nullptr;
    QButtonGroup* capture_ = nullptr;
    QCheckBox* makingCans_ = nullptr;
    QCheckBox* domeDisabled_ = nullptr;
    QLabel* compensationLabel_ = nullptr;
    QLabel* compensationNote_ = nullptr;
    std::map<int, QLineEdit*> boxes_;
    // The three lists parallel the flags of SetupScreen::Enabling, where each flag requires the
    // one before it: controls, then windows, then doming.
    struct PositionControls {
        QCheckBox* enabled = nullptr;
        QCheckBox* doming = nullptr;
        QLineEdit* zone = nullptr;
        QPushButton* reset = nullptr;
        std::vector<QWidget*> controls;  // enabled with the position
        std::vector<QWidget*> windows;   // forward and return windows, doming check box
        std::vector<QWidget*> domingWindow;
    };
    // Indexed by the 0 or 1 that the screen's position methods take.
    std::array<PositionControls, 2> positions_;
};

int RunSetupDlg(SetupScreen& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
