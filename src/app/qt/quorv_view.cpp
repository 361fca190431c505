#include "app/qt/quorv_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <cstring>

#include "app/app_state.h"
#include "display/marker_tooltip.h"
#include "display/view_drawing.h"
#include "platform/qt/qt_dc.h"

namespace qv {

CQuorvView::CQuorvView(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void CQuorvView::Redraw() {
    dirty_ = true;
    tooltipMarker_.reset();
    update();
}

QSize CQuorvView::sizeHint() const {
    const Rect background = BackgroundRect(CurrentArea());
    return QSize(background.Width(), background.Height());
}

// The layout keeps the drawing area the frame worked out for the display;
// a smaller window shows part of it.
DrawArea CQuorvView::CurrentArea() const {
    return DrawAreaOf(state_.geometry);
}

void CQuorvView::RenderFrame() {
    const DrawArea area = CurrentArea();
    const QSize size = sizeHint().expandedTo(QSize(width(), height()));
    // Drawn at the screen's pixel density, so that it stays crisp on a high-density display.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (frame_.size() != pixels) frame_ = QImage(pixels, QImage::Format_RGB32);
    frame_.setDevicePixelRatio(ratio);
    frame_.fill(Qt::white);
    lastInput_ = ViewInputOf(state_.document);
    QPainter painter(&frame_);
    QtDc dc(painter);
    OnDraw(dc, MakeViewPaint(area, state_.settings, false), lastInput_, state_.graphs);
    dirty_ = false;
    if (lastInput_.nothingLoaded && !startupInfoSent_) {
        startupInfoSent_ = true;
        QTimer::singleShot(0, this, &CQuorvView::StartupInfoDue);
    }
}

void CQuorvView::paintEvent(QPaintEvent*) {
    if (dirty_) RenderFrame();
    QPainter painter(this);
    painter.drawImage(0, 0, frame_);
    DrawTooltip(painter);
}

// The layout keeps its size; only a window larger than the frame needs more
// of the background.
void CQuorvView::resizeEvent(QResizeEvent* event) {
    const QSizeF frame = frame_.deviceIndependentSize();
    if (event->size().width() > frame.width() || event->size().height() > frame.height())
        dirty_ = true;
}

void CQuorvView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const auto marker = MarkerUnderMouse(state_.graphs.drawnMarkers, Point{pos.x(), pos.y()});
    // One tooltip at a time, kept where it first appeared while the mouse stays on the line.
    if (marker == tooltipMarker_) return;
    tooltipMouse_ = pos;
    tooltipMarker_ = marker;
    update();
}

void CQuorvView::leaveEvent(QEvent*) {
    if (tooltipMarker_) {
        tooltipMarker_.reset();
        update();
    }
}

void CQuorvView::DrawTooltip(QPainter& painter) {
    if (!tooltipMarker_ || *tooltipMarker_ >= state_.graphs.drawnMarkers.size()) return;
    const DrawnMarker& m = state_.graphs.drawnMarkers[*tooltipMarker_];
    const MeasurementRecord* record = lastInput_.records[m.record];
    if (!record || m.index < 0 || m.index >= kRecordMarkers) return;
    const auto& raw = record->MarkerText[m.index];
    const std::string text(raw.data(), strnlen(raw.data(), raw.size()));
    QtDc dc(painter);
    dc.SetFont(Font{"MS Sans Serif", 16, 400});
    const Rect box = TooltipBox(Point{tooltipMouse_.x(), tooltipMouse_.y()}, dc.TextExtent(text).cx,
                                TooltipRightLimit(CurrentArea().drawWidth));
    dc.SetPen(Pen{PenStyle::Solid, 1, Rgb(0, 0, 0)});
    dc.SetBrush(Brush{false, ScreenPalette().tooltip});
    dc.Rectangle(box);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Rgb(0, 0, 0));
    dc.TextOut(Point{box.left + 3, box.top + 3}, text);
}

}  // namespace qv
