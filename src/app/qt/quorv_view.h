#pragma once
// CQuorvView: the main window's view. It paints the document of AppState through the
// core drawing (OnDraw on a QtDc) into a cached frame, and shows the marker
// tooltip over it.

#include <QImage>
#include <QWidget>
#include <optional>

#include "display/view_input.h"
#include "display/view_paint.h"

namespace qv {

struct AppState;

class CQuorvView : public QWidget {
    Q_OBJECT
  public:
    explicit CQuorvView(AppState& state, QWidget* parent = nullptr);

    // Draws again from the document (after any change of the view state).
    void Redraw();

    QSize sizeHint() const override;

  signals:
    // Once per program run, on the first paint of the empty view: the frame
    // shows the start-up information box.
    void StartupInfoDue();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    DrawArea CurrentArea() const;
    void RenderFrame();
    void DrawTooltip(QPainter& painter);

    AppState& state_;
    QImage frame_;
    bool dirty_ = true;
    bool startupInfoSent_ = false;
    std::optional<std::size_t> tooltipMarker_;
    QPoint tooltipMouse_;
    ViewInput lastInput_;
};

}  // namespace qv
