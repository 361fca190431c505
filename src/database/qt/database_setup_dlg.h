/*
 * Declares a dialog that keeps no data of its own: it forwards actions to the DatabaseSetup it
 * refers to and redraws itself from there.
 */
#pragma once
// Dialog 223, "Database for the Data Files", over the core DatabaseSetup.

#include <QDialog>

#include "database/database_setup.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace qv {

class DatabaseSetup;

struct ScreenGeometry;

class CDatabaseSetupDlg final : public QDialog {
    Q_OBJECT
  public:
    CDatabaseSetupDlg(DatabaseSetup& setup, const ScreenGeometry& geometry, QWidget* parent);

  private:
    void Show();
    void TakeControls();
    QWidget* BuildContent();

    // Held by reference, so the core object must outlive the dialog.
    DatabaseSetup& setup_;
    // This and the widget pointers below are null until BuildContent sets them; Qt's parent
    // objects own the widgets.
    QButtonGroup* configurations_ = nullptr;
    QListWidget* plants_ = nullptr;
    QListWidget* lines_ = nullptr;
    QListWidget* bodymakers_ = nullptr;
    QLabel* plantsLabel_ = nullptr;
    QLabel* linesLabel_ = nullptr;
    QGroupBox* addPlant_ = nullptr;
    QLineEdit* plantName_ = nullptr;
    QLineEdit* lineName_ = nullptr;
    QLineEdit* prefix_ = nullptr;
    QLineEdit* prefixEcho_ = nullptr;
    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
    // True while Show refills the controls; the list handlers then ignore changes.
    bool showing_ = false;
};

int RunDatabaseSetupDlg(DatabaseSetup& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
