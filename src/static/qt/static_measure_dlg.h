#pragma once
// CStaticMeasureDlg: the window of the live static measurement screen over
// the main view. It paints what the screen draws, runs the screen's two
// internal commands ("Button1", "Draw point") when they are posted, and
// forwards SAVE, OPEN and CLOSE.

#include <QDialog>

class QPushButton;

namespace qv {

class StaticMeasureScreen;

class CStaticMeasureDlg final : public QDialog {
    Q_OBJECT
  public:
    CStaticMeasureDlg(StaticMeasureScreen& screen, const QRect& geometry, QWidget* parent);

    StaticMeasureScreen& Screen() { return screen_; }
    QPushButton& SaveButton() { return *buttons_[0]; }
    QPushButton& OpenButton() { return *buttons_[1]; }
    QPushButton& CloseButton() { return *buttons_[2]; }

  public slots:
    void reject() override;  // Esc and the window's close box end it as CLOSE does

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    StaticMeasureScreen& screen_;
    QPushButton* buttons_[3] = {};
};

// The runner of the static measurement screen: placed over the main view of
// `parent` (its central widget when it is a main window).
int RunStaticMeasureDlg(StaticMeasureScreen& screen, QWidget* parent);

}  // namespace qv
