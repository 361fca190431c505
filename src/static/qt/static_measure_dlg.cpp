/*
 * Shows the live static measurement screen in a modal dialog, with the screen object holding the
 * logic and the dialog supplying the window. Button clicks go from the dialog to the screen, and
 * the screen reaches back through the callbacks in its window member to post work, repaint or end
 * the dialog. RunStaticMeasureDlg chooses the area to cover and returns the result the screen
 * ended with.
 */
#include "static/qt/static_measure_dlg.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/qt_dc.h"
#include "static/static_measure_screen.h"

namespace qv {

CStaticMeasureDlg::CStaticMeasureDlg(StaticMeasureScreen& screen, const QRect& geometry,
                                     QWidget* parent)
    : QDialog(parent), screen_(screen) {
    setWindowTitle(kStaticScreenCaption);
    // Qt no longer clears the background before a paint event, so Paint has to cover the whole
    // window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    // The screen is given the window size before its layout is read, because the buttons are
    // placed from that layout.
    screen_.OnInitDialog(geometry.width(), geometry.height());
    const StaticScreenLayout& l = screen_.Layout();

    const char* texts[3] = {"SAVE", "OPEN", "CLOSE"};
    const char* names[3] = {"Save", "Open", "Close"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(texts[i], this);
        b->setObjectName(names[i]);
        const Rect& r = l.buttons[static_cast<std::size_t>(i)];
        b->setGeometry(r.left, r.top, r.Width(), r.Height());
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        // A QPushButton in a dialog is auto-default unless told otherwise and would take over
        // Enter when focused; CLOSE is to stay the default.
        b->setAutoDefault(false);
        buttons_[i] = b;
    }
    buttons_[2]->setDefault(true);
    connect(buttons_[0], &QPushButton::clicked, this, [this] { screen_.OnSave(); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { screen_.OnOpen(); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { screen_.OnClose(); });

    // "Button1" and "Draw point" are never pressed: the screen posts them.
    screen_.window.postStart = [this] {
        QMetaObject::invokeMethod(
            this, [this] { screen_.OnStartAcquisition(); }, Qt::QueuedConnection);
    };
    screen_.window.postDrawPoint = [this] {
        QMetaObject::invokeMethod(
            this, [this] { screen_.OnDrawPoint(); }, Qt::QueuedConnection);
    };
    // Painted at once: a posted update would wait for the next turn.
    screen_.window.redraw = [this] { repaint(); };
    screen_.window.end = [this](int result) { done(result); };
}

// QDialog::reject is not called, so the dialog stays open until the screen calls window.end, which
// leads to done.
void CStaticMeasureDlg::reject() {
    screen_.OnClose();
}

void CStaticMeasureDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtDc dc(painter);
    screen_.Paint(dc);
}

int RunStaticMeasureDlg(StaticMeasureScreen& screen, QWidget* parent) {
    QRect area;
    QWidget* over = parent;
    if (auto* main = qobject_cast<QMainWindow*>(parent); main && main->centralWidget())
        over = main->centralWidget();
    // The dialog is a top-level window, so the widget's origin is converted to screen coordinates.
    if (over)
        area = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    else if (const QScreen* display = QGuiApplication::primaryScreen())
        area = display->availableGeometry();
    CStaticMeasureDlg dialog(screen, area, parent);
    return dialog.exec();
}

}  // namespace qv
