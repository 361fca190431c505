/*
 * Paints a trend page into an in-memory image with the screen palette.
 */
#include "trend/qt/trend_render.h"

#include <QPainter>

#include "platform/qt/qt_dc.h"

namespace qv {

QImage RenderTrendImage(const TrendPage& page, Size size) {
    // At least one pixel each way, as a QPainter cannot paint on an empty image.
    QImage image(std::max(1, size.cx), std::max(1, size.cy), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtDc dc(painter);
    DrawTrendPage(dc, page, Rect{0, 0, size.cx, size.cy}, ScreenPalette());
    return image;
}

}  // namespace qv
