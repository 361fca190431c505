/*
 * Draws the main view without a window: the image goes straight through OnDraw, while the PDF file
 * goes through PrintView and so gets the page mapping and the printing paint.
 */
#include "display/qt/view_render.h"

#include <QPageLayout>
#include <QPageSize>

#include "display/print_view.h"
#include "display/view_drawing.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_print_document.h"

namespace qv {

QImage RenderViewImage(const ViewInput& input, const DrawArea& area, const Settings& settings,
                       GraphState& state) {
    // At least one pixel each way, because a QImage of zero size is null and QPainter cannot paint
    // on it.
    QImage image(std::max(1, area.drawWidth), std::max(1, area.drawHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtDc dc(painter);
    OnDraw(dc, MakeViewPaint(area, settings, false), input, state);
    return image;
}

std::string WriteViewPdf(const std::string& path, const ViewInput& input, const DrawArea& area,
                         const Settings& settings, GraphState& state) {
    PdfFileDocument pdf(
        path, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    PrintState print;
    return PrintView(pdf, print, input, area, settings, state);
}

}  // namespace qv
