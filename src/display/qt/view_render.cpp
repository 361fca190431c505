#include "display/qt/view_render.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "display/view_drawing.h"
#include "platform/qt/qt_dc.h"

namespace qv {

QImage RenderViewImage(const ViewInput& input, const DrawArea& area, const Settings& settings,
                       GraphState& state) {
    QImage image(std::max(1, area.drawWidth), std::max(1, area.drawHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtDc dc(painter);
    OnDraw(dc, MakeViewPaint(area, settings, false), input, state);
    return image;
}

void PaintViewPage(QPainter& painter, int pageWidth, int pageHeight, const ViewInput& input,
                   const DrawArea& area, const Settings& settings, GraphState& state) {
    QtDc dc(painter);
    dc.SetIsotropicMapping(
        Point{0, 0}, Size{area.drawWidth + 1, area.drawHeight - 8},
        Point{pageWidth / 16, pageHeight / 12},
        Size{static_cast<int>(0.91 * pageWidth), static_cast<int>(0.91 * pageHeight)});
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The page shows the layout only: the background stops at the drawing area.
    DrawArea page = area;
    page.screenWidth = area.drawWidth + 3;
    page.screenHeight = area.drawHeight + 81;
    OnDraw(dc, MakeViewPaint(page, settings, true), input, state);
    dc.ResetMapping();
}

bool WriteViewPdf(const std::string& path, const ViewInput& input, const DrawArea& area,
                  const Settings& settings, GraphState& state) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(600);
    writer.setTitle("Quorvane");
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    PaintViewPage(painter, writer.width(), writer.height(), input, area, settings, state);
    return painter.end();
}

}  // namespace qv
