/*
 * Begins, draws and ends a document on a printer, an in-memory PDF or an image. StartDoc starts
 * the shared painter and builds the Dc over it, so PageDc may be used only after StartDoc has
 * succeeded and before EndDoc. Results are texts, empty for success. The two file kinds touch the
 * disk only in EndDoc.
 */
#include "platform/qt/qt_print_document.h"

#include <QPrinter>

#include "platform/qt/encoded_file.h"

namespace qv {

namespace {

std::string WriteBytes(const std::string& path, const QByteArray& bytes) {
    return WriteEncodedFile(path, bytes).error;
}

}  // namespace

bool PainterDocument::Begin(QPaintDevice& device) {
    if (!painter_.begin(&device)) return false;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    dc_.emplace(painter_);
    return true;
}

bool PainterDocument::Finish() {
    // The Dc refers to the painter, so it goes before painting ends.
    dc_.reset();
    return painter_.end();
}

std::string QtPrinterDocument::StartDoc(const std::string& name) {
    printer_.setDocName(QString::fromStdString(name));
    if (!Begin(printer_)) return "The printer could not start the document.";
    return {};
}

Size QtPrinterDocument::PageExtent() const {
    return Size{printer_.width(), printer_.height()};
}

std::string QtPrinterDocument::EndDoc() {
    if (!Finish()) return "The printer could not finish the document.";
    return {};
}

PdfFileDocument::PdfFileDocument(std::string path, const QPageLayout& layout, int resolution)
    : path_(std::move(path)), layout_(layout), resolution_(resolution) {}

std::string PdfFileDocument::StartDoc(const std::string& name) {
    buffer_.setData(QByteArray());
    if (!buffer_.open(QIODevice::WriteOnly)) return "The PDF file could not be started.";
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setPageLayout(layout_);
    writer_->setResolution(resolution_);
    writer_->setTitle(QString::fromStdString(name));
    writer_->setCreator("Quorvane");
    if (!Begin(*writer_)) return "The PDF file could not be started.";
    return {};
}

// Zero before StartDoc has made the writer and again after EndDoc.
Size PdfFileDocument::PageExtent() const {
    return writer_ ? Size{writer_->width(), writer_->height()} : Size{};
}

std::string PdfFileDocument::EndDoc() {
    const bool ended = Finish();
    // The writer outputs into the buffer, so it is destroyed before the buffer closes. The bytes
    // stay readable after the close.
    writer_.reset();
    buffer_.close();
    if (!ended) return "The PDF file could not be finished.";
    return WriteBytes(path_, buffer_.data());
}

PngPageDocument::PngPageDocument(std::string path, const QPageLayout& layout, int resolution)
    : path_(std::move(path)) {
    QSize page = layout.pageSize().sizePixels(resolution);
    // Page sizes come upright: Letter at 300 dpi is 2550 by 3300, turned to 3300 by 2550. The
    // margins come off afterwards, since the layout gives them for the turned page.
    if (layout.orientation() == QPageLayout::Landscape) page.transpose();
    const QMargins margins = layout.marginsPixels(resolution);
    image_ =
        QImage(std::max(1, page.width() - margins.left() - margins.right()),
               std::max(1, page.height() - margins.top() - margins.bottom()), QImage::Format_RGB32);
    // Dots per inch become dots per metre: 300 / 0.0254 gives 11811.
    image_.setDotsPerMeterX(static_cast<int>(resolution / 0.0254));
    image_.setDotsPerMeterY(static_cast<int>(resolution / 0.0254));
}

std::string PngPageDocument::StartDoc(const std::string&) {
    // A new QImage holds undefined pixels, so the paper is painted first.
    image_.fill(Qt::white);
    if (!Begin(image_)) return "The picture could not be started.";
    return {};
}

std::string PngPageDocument::EndDoc() {
    Finish();
    const QByteArray bytes = EncodePng(image_);
    if (bytes.isEmpty()) return "The picture could not be made.";
    return WriteBytes(path_, bytes);
}

}  // namespace qv
