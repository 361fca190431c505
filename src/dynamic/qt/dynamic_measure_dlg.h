#pragma once
// CDynamicMeasureDlg (dialog 130): the window of the dynamic measurement
// screen over the main view. It paints what the screen draws, runs ARM
// TRIGGER after its first paint, and tells the screen when the window system
// wants it repainted.

#include <QDialog>
#include <QSize>

class QPushButton;

namespace qv {

class DynamicMeasureScreen;

class CDynamicMeasureDlg final : public QDialog {
    Q_OBJECT
  public:
    CDynamicMeasureDlg(DynamicMeasureScreen& screen, const QRect& geometry, QWidget* parent);

    DynamicMeasureScreen& Screen() { return screen_; }
    QPushButton& StopButton() { return *stop_; }

  public slots:
    void reject() override;  // closing the window stops the measurement

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnArmTrigger();
    void WatchWindow();

    DynamicMeasureScreen& screen_;
    QPushButton* stop_ = nullptr;
    QPushButton* armTrigger_ = nullptr;
    bool watching_ = false;
    bool exposedOnce_ = false;
    QSize armedSize_;
};

// The runner of dialog 130: placed over the main view of `parent` (its
// central widget when it is a main window).
int RunDynamicMeasureDlg(DynamicMeasureScreen& screen, QWidget* parent);

}  // namespace qv
