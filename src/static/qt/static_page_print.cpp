/*
 * Draws the one static page on a printer, in a PDF or in a PNG picture through the same drawing
 * routine, DrawOn, which scales it to the size in device pixels it is given. File output is built
 * completely in memory and handed to the atomic write at the end, so a rendering that fails does
 * not touch the target. The export dialog goes through WriteStaticPage as well and shows the error
 * text it returns.
 */
#include "static/qt/static_page_print.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/files.h"
#include "platform/qt/qt_dc.h"
#include "static/static_viewer_paint.h"

namespace qv {

namespace {

// Both resolutions are in dots per inch; at 150 an A4 page is about 1240 by 1754 pixels.
constexpr int kPdfResolution = 600;
constexpr int kPngResolution = 150;

// The mapping has to be set before the page is drawn, since it fits the page to this device's
// width and height.
void DrawOn(QPainter& painter, int width, int height, const StaticViewData& data) {
    QtDc dc(painter);
    MapStaticPage(dc, width, height);
    DrawStaticPage(dc, data);
}

// With zero margins the writer's width and height cover the whole sheet, so the PDF and the
// picture are laid out on the same area.
QPageLayout A4Portrait() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

std::string WriteBytes(const std::string& path, const QByteArray& bytes) {
    const FileResult written =
        WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
    return written.error;
}

}  // namespace

std::string WriteStaticPage(const std::string& path, const StaticViewData& data) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (QString::fromStdString(path).endsWith(".pdf", Qt::CaseInsensitive)) {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(A4Portrait());
        writer.setResolution(kPdfResolution);
        writer.setTitle(kStaticPrintJob);
        QPainter painter;
        if (!painter.begin(&writer)) return "The PDF could not be started.";
        DrawOn(painter, writer.width(), writer.height(), data);
        // Ending the painter completes the PDF in the buffer; the bytes must not be taken before
        // that.
        painter.end();
    } else {
        const QRect page = A4Portrait().fullRectPixels(kPngResolution);
        QImage image(page.size(), QImage::Format_RGB32);
        // A new QImage has undefined contents, so the paper colour is filled in first.
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            DrawOn(painter, image.width(), image.height(), data);
        }
        if (!image.save(&buffer, "PNG")) return "The picture could not be made.";
    }
    return WriteBytes(path, buffer.data());
}

void PrintStaticPage(QWidget* parent, const StaticViewData& data) {
    QPrinter printer;
    printer.setDocName(kStaticPrintJob);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        QMessageBox::warning(parent, "Print", "The printer could not be started.");
        return;
    }
    // Read after the dialog, which may have changed paper, orientation or resolution. The
    // printable rectangle is used because the painter's origin lies at its corner, not at the
    // paper's edge.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    DrawOn(painter, area.width(), area.height(), data);
    painter.end();
}

void ExportStaticPagePdf(QWidget* parent, const StaticViewData& data) {
    QString path =
        QFileDialog::getSaveFileName(parent, "Export PDF", QString(), "PDF files (*.pdf)");
    if (path.isEmpty()) return;
    // WriteStaticPage picks the format from the suffix, so a name typed without it would get PNG
    // data.
    if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
    const std::string error = WriteStaticPage(path.toStdString(), data);
    if (!error.empty()) QMessageBox::warning(parent, "Export PDF", QString::fromStdString(error));
}

}  // namespace qv
