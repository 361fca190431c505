/*
 * Hosts the calibration screen object in a Qt dialog. Button clicks, painting and cancelling go to
 * the screen object, and the screen acts on the window through the four callbacks set in the
 * constructor. The dialog holds the screen by reference, so the screen must outlive it.
 */
#include "calibration/qt/calibration_dlg.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "calibration/calibration_screen.h"
#include "platform/qt/qt_dc.h"

namespace qv {

CCalibrationDlg::CCalibrationDlg(CalibrationScreen& screen, const QRect& geometry, QWidget* parent)
    : QDialog(parent), screen_(screen) {
    setWindowTitle(kCalibrationCaption);
    // Qt no longer clears the background, so Paint has to cover the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    // Must come before the buttons are made, since their places are read from the layout of this
    // size.
    screen_.OnInitDialog(geometry.width(), geometry.height());
    const CalibrationLayout& l = screen_.Layout();

    zero_ = Button("ZERO CALIBRATE", "ZeroCalibrate", l.zeroButton);
    advanced_ = Button("Advanced Calibration Functions", "AdvancedFunctions", l.advancedButton);
    close_ = Button("CLOSE", "Close", l.closeButton);
    // With autoDefault off for the others, Enter falls to CLOSE unless another button has the
    // focus and takes the key.
    close_->setDefault(true);
    connect(zero_, &QPushButton::clicked, this, [this] { screen_.OnZeroCalibrate(); });
    connect(advanced_, &QPushButton::clicked, this, [this] { screen_.OnAdvancedFunctions(); });
    connect(close_, &QPushButton::clicked, this, [this] { screen_.OnClose(); });

    // Queued, so acquisition starts from the event loop after the current handler has returned,
    // not inside it.
    screen_.window.postStart = [this] {
        QMetaObject::invokeMethod(
            this, [this] { screen_.OnStartAcquisition(); }, Qt::QueuedConnection);
    };
    // repaint() paints before it returns, whereas update() would wait for the event loop.
    screen_.window.redraw = [this] { repaint(); };
    screen_.window.buttonsChanged = [this] { ButtonsChanged(); };
    screen_.window.end = [this](int result) { done(result); };
}

QPushButton* CCalibrationDlg::Button(const char* text, const char* name, const Rect& place) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setGeometry(place.left, place.top, place.Width(), place.Height());
    b->setAutoDefault(false);
    return b;
}

void CCalibrationDlg::ButtonsChanged() {
    const bool enabled = screen_.ButtonsEnabled();
    for (QPushButton* b : {zero_, advanced_, close_}) b->setEnabled(enabled);
}

void CCalibrationDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtDc dc(painter);
    screen_.Paint(dc);
}

// Escape and the window's close box arrive here. The base class is not called, so the dialog stays
// open until the screen calls window.end.
void CCalibrationDlg::reject() {
    screen_.OnCancel();
}

int RunCalibrationDlg(CalibrationScreen& screen, QWidget* parent) {
    QRect area(0, 0, 1024, 768);
    if (const QScreen* display =
            parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())
        area = display->availableGeometry();
    CCalibrationDlg dialog(screen, area, parent);
    return dialog.exec();
}

}  // namespace qv
