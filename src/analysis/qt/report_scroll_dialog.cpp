/*
 * Provides a fixed-size window whose 700-pixel page slides behind it on a low display. The
 * constructor takes its size from ReportDialogGeometryOf and adds a scroll bar only if that asks
 * for one. The bar's actions pass through OnScrollAction, which replaces Qt's own step with
 * ScrollPositionAfter, and the resulting value moves the content widget up. Children and painting
 * both sit on that widget, so neither has to allow for the scroll position.
 */
#include "analysis/qt/report_scroll_dialog.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cstdlib>

namespace qv {

namespace {

// The content is 700 pixels high; the window frame takes this much of the
// window size.
constexpr int kContentHeight = 700;
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 30;
constexpr int kScrollBarWidth = 14;

}  // namespace

class ReportContent final : public QWidget {
  public:
    using QWidget::QWidget;
    // Stays empty for a page made of widgets alone; paintEvent then leaves just the white
    // background.
    std::function<void(QPainter&)> paint;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, 646, 700), Qt::white);
        if (paint) paint(painter);
    }
};

ReportScrollDialog::ReportScrollDialog(const QString& caption, const ScreenGeometry& screen,
                                       QWidget* parent)
    : QDialog(parent), geometry_(ReportDialogGeometryOf(screen.ScreenWidth, screen.ScreenHeight)) {
    setWindowTitle(caption);
    QFont font = this->font();
    font.setPixelSize(12);
    setFont(font);
    // The geometry includes the frame, while setFixedSize counts only the client area.
    const int clientWidth = geometry_.width - kFrameWidth;
    const int clientHeight = geometry_.height - kFrameHeight;
    setFixedSize(clientWidth, clientHeight);
    move(geometry_.x, geometry_.y);

    // Both layouts leave the page the same width: 610 − 6 = 604 without a bar, 624 − 6 − 14 = 604
    // with one.
    const int contentWidth = clientWidth - (geometry_.scrolls ? kScrollBarWidth : 0);
    content_ = new ReportContent(this);
    // A display 743 pixels high gives a client area of 743 − 4 − 30 = 709, so the content grows
    // past 700 to fill it.
    content_->setGeometry(0, 0, contentWidth, std::max(kContentHeight, clientHeight));
    // scrollBar_ stays null in this case, which wheelEvent and ScrollPosition test for.
    if (!geometry_.scrolls) return;

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setGeometry(contentWidth, 0, kScrollBarWidth, clientHeight);
    scrollBar_->setRange(0, geometry_.scrollMax);
    scrollBar_->setPageStep(geometry_.page);
    scrollBar_->setSingleStep(std::max(1, geometry_.lineStep));
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &ReportScrollDialog::OnScrollAction);
    connect(scrollBar_, &QScrollBar::valueChanged, this,
            [this](int position) { content_->move(0, -position); });
}

// Qt emits actionTriggered after proposing a slider position but before changing the value, so
// value() is still the old position here and sliderPosition() the proposed one. The position set
// at the end overrides the proposal and becomes the value.
void ReportScrollDialog::OnScrollAction(int action) {
    const int position = scrollBar_->value();
    ScrollAction a = ScrollAction::Thumb;
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            a = ScrollAction::LineDown;
            break;
        case QAbstractSlider::SliderSingleStepSub:
            a = ScrollAction::LineUp;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            a = ScrollAction::PageDown;
            break;
        case QAbstractSlider::SliderPageStepSub:
            a = ScrollAction::PageUp;
            break;
        // Going to either end is the same as a page step, since ScrollPositionAfter takes a page
        // step all the way.
        case QAbstractSlider::SliderToMinimum:
            a = ScrollAction::PageUp;
            break;
        case QAbstractSlider::SliderToMaximum:
            a = ScrollAction::PageDown;
            break;
        default:
            break;
    }
    scrollBar_->setSliderPosition(
        ScrollPositionAfter(a, position, scrollBar_->sliderPosition(), geometry_));
}

void ReportScrollDialog::wheelEvent(QWheelEvent* event) {
    if (!scrollBar_) return QDialog::wheelEvent(event);
    // One wheel notch is 120 units, negative towards the user: −240 gives two steps down, each
    // passing through OnScrollAction like a click on the bar's arrow.
    const int steps = -event->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(steps); ++i)
        scrollBar_->triggerAction(steps > 0 ? QAbstractSlider::SliderSingleStepAdd
                                            : QAbstractSlider::SliderSingleStepSub);
    event->accept();
}

QWidget* ReportScrollDialog::Content() {
    return content_;
}

int ReportScrollDialog::ScrollPosition() const {
    return scrollBar_ ? scrollBar_->value() : 0;
}

void ReportScrollDialog::SetPainter(std::function<void(QPainter&)> paint) {
    content_->paint = std::move(paint);
}

QPushButton* ReportButton(QWidget* parent, const char* text, int x, int y, int w, int h) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setGeometry(x, y, w, h);
    return b;
}

namespace {

// Opens a split button's menu from the keyboard: Alt+Down or F4, as a combo
// box opens its list.
class MenuKeys final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F4 &&
            !(key->key() == Qt::Key_Down && key->modifiers().testFlag(Qt::AltModifier)))
            return false;
        // The filter is installed on a tool button alone, which makes the cast valid.
        static_cast<QToolButton*>(watched)->showMenu();
        return true;
    }
};

}  // namespace

QToolButton* PrintButton(QWidget* parent, int x, int y, int w, int h, std::function<void()> print,
                         std::function<void()> exportPdf) {
    auto* b = new QToolButton(parent);
    b->setText("Print");
    b->setGeometry(x, y, w, h);
    b->setFocusPolicy(Qt::StrongFocus);
    // In this mode the arrow opens the menu by itself and clicked comes from the rest of the
    // button, so printing and exporting stay apart.
    b->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(b);
    QObject::connect(menu->addAction("Export PDF..."), &QAction::triggered, b,
                     std::move(exportPdf));
    b->setMenu(menu);
    b->installEventFilter(new MenuKeys(b));
    QObject::connect(b, &QToolButton::clicked, b, std::move(print));
    return b;
}

}  // namespace qv
