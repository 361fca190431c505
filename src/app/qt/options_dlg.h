/*
 * Declares the options dialog, which keeps its control pointers as members so that separate
 * methods can fill, read and grey them. The pointers are null until BuildContent runs in the
 * constructor; Qt's parent chain owns the controls.
 */
#pragma once
// Dialog 222, "Options", over the core OptionsScreen.

#include <QDialog>
#include <array>

#include "app/options_screen.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class OptionsScreen;

struct ScreenGeometry;

class COptionsDlg final : public QDialog {
    Q_OBJECT
  public:
    COptionsDlg(OptionsScreen& screen, const ScreenGeometry& geometry, QWidget* parent);

  private:
    QWidget* BuildContent();
    // Must run before any screen action that reads typed text.
    void TakeControls();
    void ShowAlarms();
    void ShowEnabling();
    void FillTree();
    void FillChildren(QTreeWidgetItem* item, const FolderNode& node);
    FolderNodePath PathOf(QTreeWidgetItem* item) const;
    void OnOK();

    // Held by reference, so the screen must outlive the dialog.
    OptionsScreen& screen_;
    QButtonGroup* units_ = nullptr;
    QButtonGroup* zeroing_ = nullptr;
    QButtonGroup* speed_ = nullptr;
    QButtonGroup* hardware_ = nullptr;
    QButtonGroup* toolpack_ = nullptr;
    QCheckBox* hideMarkers_ = nullptr;
    QCheckBox* autoStop_ = nullptr;
    // Indexed by alarm constant, in step with unitLabels_ and the screen's alarmTexts.
    std::array<QLineEdit*, 4> alarms_{};
    std::array<QLabel*, 4> unitLabels_{};
    QLabel* dynamicNote_ = nullptr;
    QLabel* staticNote_ = nullptr;
    QLineEdit* dataFolder_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* boardLabel_ = nullptr;
    QLabel* boardNote_ = nullptr;
    QLineEdit* board_ = nullptr;
    QLabel* durationLabel_ = nullptr;
    QLineEdit* duration_ = nullptr;
};

int RunOptionsDlg(OptionsScreen& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
