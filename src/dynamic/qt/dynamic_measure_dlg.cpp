#include "dynamic/qt/dynamic_measure_dlg.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "dynamic/dynamic_measure_screen.h"
#include "platform/qt/qt_dc.h"

namespace qv {

CDynamicMeasureDlg::CDynamicMeasureDlg(DynamicMeasureScreen& screen, const QRect& geometry,
                                       QWidget* parent)
    : QDialog(parent), screen_(screen) {
    setWindowTitle(kDynamicScreenCaption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    screen_.OnInitDialog(geometry.width(), geometry.height());
    const DynamicLayout& l = screen_.Layout();

    stop_ = new QPushButton("STOP MEASUREMENT", this);
    stop_->setObjectName("StopMeasurement");
    stop_->setGeometry(l.stopButton.left, l.stopButton.top, l.stopButton.Width(),
                       l.stopButton.Height());
    QFont bold = stop_->font();
    bold.setBold(true);
    stop_->setFont(bold);
    stop_->setDefault(true);
    connect(stop_, &QPushButton::clicked, this, [this] { screen_.OnOK(); });

    // ARM TRIGGER is never pressed: the screen posts it to itself.
    armTrigger_ = new QPushButton("ARM TRIGGER", this);
    armTrigger_->setEnabled(false);
    armTrigger_->hide();

    screen_.window.postArmTrigger = [this] {
        QMetaObject::invokeMethod(
            this, [this] { OnArmTrigger(); }, Qt::QueuedConnection);
    };
    screen_.window.redraw = [this] { repaint(); };
    screen_.window.end = [this](int result) { done(result); };
    WatchWindow();
}

void CDynamicMeasureDlg::WatchWindow() {
    winId();  // the window exists from here on, so its exposes can be watched
    if (QWindow* w = windowHandle()) w->installEventFilter(this);
}

void CDynamicMeasureDlg::OnArmTrigger() {
    if (screen_.StopRequested()) return;
    armedSize_ = size();
    screen_.OnArmTrigger();
}

void CDynamicMeasureDlg::reject() {
    screen_.OnOK();
}

void CDynamicMeasureDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtDc dc(painter);
    screen_.Paint(dc);
}

void CDynamicMeasureDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (screen_.Capturing() && event->size() != armedSize_) screen_.RepaintRequested();
}

// The window system repaints the window when it has been uncovered or
// restored: an expose, or a paint of the window itself, after the window has
// been shown once. The first expose after showing is the window's opening,
// and the repaints the screen asks for itself (update) never come this way.
bool CDynamicMeasureDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        const bool exposed = windowHandle()->isExposed();
        if (event->type() == QEvent::Expose) {
            if (exposedOnce_ && exposed && screen_.Capturing()) screen_.RepaintRequested();
            if (exposed) exposedOnce_ = true;
        } else if (event->type() == QEvent::Paint && exposedOnce_ && screen_.Capturing()) {
            screen_.RepaintRequested();
        }
    }
    return QDialog::eventFilter(watched, event);
}

int RunDynamicMeasureDlg(DynamicMeasureScreen& screen, QWidget* parent) {
    QRect view;
    QWidget* over = parent;
    if (auto* main = qobject_cast<QMainWindow*>(parent); main && main->centralWidget())
        over = main->centralWidget();
    if (over)
        view = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    else if (const QScreen* display = QGuiApplication::primaryScreen())
        view = display->availableGeometry();
    const Rect r = DynamicScreenRect(
        Rect{view.left(), view.top(), view.left() + view.width(), view.top() + view.height()});
    CDynamicMeasureDlg dialog(screen, QRect(r.left, r.top, r.Width(), r.Height()), parent);
    return dialog.exec();
}

}  // namespace qv
