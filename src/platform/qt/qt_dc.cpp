/*
 * Carries out GDI-style drawing calls with a QPainter. QtDc keeps the pen, brush, font and mapping
 * in the painter it was given, and the cursor, text colours and alignment in its own members. Text
 * and single pixels borrow the painter's pen and put it back afterwards. CreateImage makes an
 * offscreen image with a painter and QtDc of its own, its resolution taken from the mapping in
 * force at that moment, so the mapping has to be set first. DrawImage then copies the image at its
 * logical size.
 */
#include "platform/qt/qt_dc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/float_to_int.h"

namespace qv {

namespace {

QColor ToQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QPolygon ToQPolygon(std::span<const Point> points) {
    QPolygon poly(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        poly.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    return poly;
}

// GDI rectangles exclude their right and bottom edges.
QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// An image `scale` device pixels per logical pixel, so that one drawn for a
// printer keeps the printer's resolution; its extent stays logical.
class QtImage final : public OffscreenImage {
  public:
    // An extent of 100 x 50 at scale 2.5 gives 250 x 125 pixels, while the painter's scaling lets
    // callers go on drawing in 100 x 50 units. At least one pixel each way is kept, because a
    // painter cannot begin on a null image.
    QtImage(Size size, double scale, QPainter::RenderHints hints)
        : image_(std::max(1, static_cast<int>(std::ceil(size.cx * scale))),
                 std::max(1, static_cast<int>(std::ceil(size.cy * scale))), QImage::Format_RGB32),
          size_(size) {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        // Drawn as the surface it is copied onto draws.
        painter_.setRenderHints(hints);
        if (scale > 1.0) painter_.scale(scale, scale);
        dc_ = std::make_unique<QtDc>(painter_);
    }
    // A finished picture, e.g. of a window.
    QtImage(QImage image, Size size) : image_(std::move(image)), size_(size) {}
    Dc& Surface() override {
        // A finished picture gets its painter when something is first drawn on it; one that is
        // just copied out never needs it.
        if (!dc_) {
            painter_.begin(&image_);
            dc_ = std::make_unique<QtDc>(painter_);
        }
        return *dc_;
    }
    Size Extent() const override { return size_; }
    // The raster engine paints straight into the image, so it can be copied
    // out while its painter is still active.
    const QImage& Image() const { return image_; }

  private:
    // The image is declared before the painter so that it is destroyed after it; a painter must
    // not outlive the device it paints on.
    QImage image_;
    QPainter painter_;
    std::unique_ptr<QtDc> dc_;
    Size size_;
};

// Device pixels of an image drawn under the painter's mapping (and on a
// high-density display), held to a size the printer and the PDF writer
// handle well.
double ImageScale(const QPainter& painter, Size size) {
    constexpr double kMostPixels = 40e6;
    const double density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The length of the transformed x unit gives the scale whatever the sign or rotation of the
    // mapping.
    const double scale = density * std::hypot(painter.transform().m11(), painter.transform().m12());
    const double area = std::max(1.0, static_cast<double>(size.cx) * size.cy);
    // For 1000 x 1000 units the limit is sqrt(40), so a scale of 8 is held to about 6.3. The inner
    // max keeps the upper bound from falling below 1 for a huge image, which std::clamp does not
    // allow.
    return std::clamp(scale, 1.0, std::max(1.0, std::sqrt(kMostPixels / area)));
}

}  // namespace

QFont ToQFont(const Font& font) {
    QString face = QString::fromStdString(font.face);
    // A GDI cell height includes the internal leading; the em size is about
    // 87 % of it for these faces, 13 of 16 for the "System" font.
    const double em = face == "System" ? 0.8125 : 0.87;
    if (face == "Arial" || face == "MS Sans Serif" || face == "Microsoft Sans Serif" ||
        face == "Times New Roman" || face == "System" || face.isEmpty())
        face = "Liberation Sans";
    QFont f(face);
    // The sign of the height is dropped, and the result is kept at 1 or more because Qt rejects a
    // pixel size of 0.
    f.setPixelSize(std::max(1, RoundSaturated(std::abs(font.height) * em)));
    f.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The painter's pen, brush and font are overwritten here. It is held by reference, so it must
// outlive this object.
QtDc::QtDc(QPainter& painter) : painter_(painter) {
    painter_.setPen(QPen(Qt::black));
    painter_.setBrush(Qt::white);
    painter_.setFont(ToQFont(Font{}));
}

void QtDc::SetPen(const Pen& pen) {
    if (pen.style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen p(ToQColor(pen.color));
    // Qt draws a pen of width 0 one pixel wide whatever the mapping; a width of 1 scales with it.
    p.setWidth(pen.width < 1 ? 1 : pen.width);
    // Qt's default square cap would lengthen lines and dashes by half the pen width at each end.
    p.setCapStyle(Qt::FlatCap);
    switch (pen.style) {
        case PenStyle::Dash:
            p.setStyle(Qt::DashLine);
            break;
        case PenStyle::Dot:
            p.setStyle(Qt::DotLine);
            break;
        case PenStyle::DashDot:
            p.setStyle(Qt::DashDotLine);
            break;
        default:
            p.setStyle(Qt::SolidLine);
            break;
    }
    painter_.setPen(p);
}

void QtDc::SetBrush(const Brush& brush) {
    painter_.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.color)));
}

void QtDc::SetFont(const Font& font) {
    painter_.setFont(ToQFont(font));
}

// The end point becomes the new cursor, so successive calls draw a connected line.
void QtDc::LineTo(Point p) {
    painter_.drawLine(cursor_.x, cursor_.y, p.x, p.y);
    cursor_ = p;
}

void QtDc::Polyline(std::span<const Point> points) {
    painter_.drawPolyline(ToQPolygon(points));
}

void QtDc::Polygon(std::span<const Point> points) {
    painter_.drawPolygon(ToQPolygon(points));
}

void QtDc::Rectangle(const Rect& r) {
    // Qt's outline reaches one pixel beyond the width it is given. For left 0 and right 10 a width
    // of 9 covers pixels 0 to 9, leaving out the right edge as GDI does.
    painter_.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

void QtDc::Ellipse(const Rect& r) {
    painter_.drawEllipse(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

void QtDc::FillRect(const Rect& r, Color color) {
    painter_.fillRect(ToQRect(r), ToQColor(color));
}

void QtDc::SetPixel(Point p, Color color) {
    const QPen saved = painter_.pen();
    painter_.setPen(ToQColor(color));
    painter_.drawPoint(p.x, p.y);
    painter_.setPen(saved);
}

void QtDc::TextOut(Point p, std::string_view utf8) {
    const QString text = ToQString(utf8);
    const QFontMetrics fm(painter_.font());
    const int width = fm.horizontalAdvance(text);
    int x = p.x;
    // The whole mask is compared, and centre is tested before right, so flags that share bits are
    // not confused. With x = 100 and a width of 40 the text starts at 80 when centred and at 60
    // when right-aligned.
    if ((align_ & kAlignCenter) == kAlignCenter)
        x -= width / 2;
    else if (align_ & kAlignRight)
        x -= width;
    // Qt places text by its baseline. For y = 50, ascent 12 and descent 3 the baseline is 62 for
    // top, 47 for bottom and 50 for baseline alignment.
    int baseline = p.y + fm.ascent();
    if ((align_ & kAlignBaseline) == kAlignBaseline)
        baseline = p.y;
    else if (align_ & kAlignBottom)
        baseline = p.y - fm.descent();
    // The background is filled before the text is drawn, or it would cover it.
    if (bkMode_ == BkMode::Opaque)
        painter_.fillRect(QRect(x, baseline - fm.ascent(), width, fm.height()), ToQColor(bkColor_));
    const QPen saved = painter_.pen();
    painter_.setPen(ToQColor(textColor_));
    painter_.drawText(x, baseline, text);
    painter_.setPen(saved);
}

Size QtDc::TextExtent(std::string_view utf8) {
    const QFontMetrics fm(painter_.font());
    return {fm.horizontalAdvance(ToQString(utf8)), fm.height()};
}

int QtDc::DrawText(std::string_view utf8, const Rect& r, unsigned format) {
    int flags = Qt::AlignTop;
    if (format & kFormatCenter)
        flags |= Qt::AlignHCenter;
    else if (format & kFormatRight)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (format & kFormatWordBreak) flags |= Qt::TextWordWrap;
    const QRect box = ToQRect(r);
    const QPen saved = painter_.pen();
    painter_.setPen(ToQColor(textColor_));
    QRect used;
    painter_.drawText(box, flags, ToQString(utf8), &used);
    painter_.setPen(saved);
    // The height is that of the text as laid out, wrapped lines included, not that of the
    // rectangle.
    return used.height();
}

void QtDc::SetIsotropicMapping(Point windowOrigin, Size windowExtent, Point viewportOrigin,
                               Size viewportExtent) {
    // A zero extent would divide by zero; the mapping in force is kept.
    if (windowExtent.cx == 0 || windowExtent.cy == 0) return;
    const double sx = static_cast<double>(viewportExtent.cx) / windowExtent.cx;
    const double sy = static_cast<double>(viewportExtent.cy) / windowExtent.cy;
    // The smaller ratio serves both axes, so shapes keep their proportions, and each axis keeps
    // its own direction. A 1000 x 1000 window on a 500 x -300 viewport gives 0.5 and -0.3, hence
    // scales of 0.3 and -0.3.
    const double s = std::min(std::abs(sx), std::abs(sy));
    QTransform t;
    t.translate(viewportOrigin.x, viewportOrigin.y);
    t.scale(sx < 0 ? -s : s, sy < 0 ? -s : s);
    // The translation added last acts on a point first: window origin off, then scale, then
    // viewport origin on.
    t.translate(-windowOrigin.x, -windowOrigin.y);
    painter_.setTransform(t);
}

void QtDc::ResetMapping() {
    painter_.resetTransform();
}

std::unique_ptr<OffscreenImage> QtDc::CreateImage(Size size) {
    return std::make_unique<QtImage>(size, ImageScale(painter_, size), painter_.renderHints());
}

void QtDc::DrawImage(Point topLeft, OffscreenImage& image) {
    auto* qt = dynamic_cast<QtImage*>(&image);
    // An image of another implementation has no QImage to copy, so nothing is drawn.
    if (qt == nullptr) return;
    const Size e = image.Extent();
    // Equal sizes are copied without a target rectangle; otherwise the denser pixels are fitted
    // into the logical extent, such as 250 x 125 into 100 x 50.
    if (qt->Image().size() == QSize(e.cx, e.cy))
        painter_.drawImage(topLeft.x, topLeft.y, qt->Image());
    else
        painter_.drawImage(QRectF(topLeft.x, topLeft.y, e.cx, e.cy), qt->Image());
}

std::unique_ptr<OffscreenImage> ImageOfPicture(QImage picture, Size extent) {
    return std::make_unique<QtImage>(std::move(picture), extent);
}

}  // namespace qv
