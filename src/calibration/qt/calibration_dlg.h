#pragma once
// CCalibrationDlg: the window of the calibration screen. It fills the
// screen, paints through the core screen object and hands it its buttons.

#include <QDialog>

class QPushButton;

namespace qv {

class CalibrationScreen;
class CCalibrationDlg final : public QDialog {
    Q_OBJECT

  public:
    CCalibrationDlg(CalibrationScreen& screen, const QRect& geometry, QWidget* parent);
    CalibrationScreen& Screen() { return screen_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

  private:
    QPushButton* Button(const char* text, const char* name, const struct Rect& place);
    void ButtonsChanged();

    CalibrationScreen& screen_;
    QPushButton* zero_ = nullptr;
    QPushButton* advanced_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Shows the screen over the whole display; returns kIdOk after CLOSE,
// kIdCancel for a restart.
int RunCalibrationDlg(CalibrationScreen& screen, QWidget* parent);

}  // namespace qv
