#include "trend/qt/trend_render.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/qt/qt_dc.h"

namespace qv {

QImage RenderTrendImage(const TrendPage& page, Size size) {
    QImage image(std::max(1, size.cx), std::max(1, size.cy), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtDc dc(painter);
    DrawTrendPage(dc, page, Rect{0, 0, size.cx, size.cy}, ScreenPalette());
    return image;
}

void PaintTrendPage(QPainter& painter, int pageWidth, int pageHeight, const TrendPage& page) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QtDc dc(painter);
    dc.SetIsotropicMapping(
        Point{0, 0}, kTrendPageSize, Point{pageWidth / 16, pageHeight / 12},
        Size{static_cast<int>(0.91 * pageWidth), static_cast<int>(0.91 * pageHeight)});
    DrawTrendPage(dc, page, Rect{0, 0, kTrendPageSize.cx, kTrendPageSize.cy}, PrintPalette());
    dc.ResetMapping();
}

std::optional<QByteArray> TrendPdf(const TrendPage& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setTitle("Quorvane trend");
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        PaintTrendPage(painter, writer.width(), writer.height(), page);
        if (!painter.end()) return std::nullopt;
    }
    return bytes;
}

}  // namespace qv
