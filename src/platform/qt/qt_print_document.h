#pragma once
// The print documents of the program: a QPrinter (a printer chosen in the
// print dialog, or the print preview's), and pages written to a file, a PDF
// or a PNG picture of the page, through the atomic write.

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>
#include <string>

#include "platform/print_document.h"
#include "platform/qt/qt_dc.h"

class QPrinter;

namespace qv {

// A document drawn with one painter on a paint device, smoothed.
class PainterDocument : public PrintDocument {
  public:
    Dc& PageDc() override { return *dc_; }
    void EndPage() override {}

  protected:
    // Starts painting on `device`; false when it cannot be started.
    bool Begin(QPaintDevice& device);
    // Ends painting; false when the device could not finish.
    bool Finish();

  private:
    QPainter painter_;
    std::optional<QtDc> dc_;
};

class QtPrinterDocument final : public PainterDocument {
  public:
    explicit QtPrinterDocument(QPrinter& printer) : printer_(printer) {}
    std::string StartDoc(const std::string& name) override;
    Size PageExtent() const override;
    std::string EndDoc() override;

  private:
    QPrinter& printer_;
};

// A PDF of the page, its bytes kept in memory and written to `path` in one
// atomic write when the document ends.
class PdfFileDocument final : public PainterDocument {
  public:
    PdfFileDocument(std::string path, const QPageLayout& layout, int resolution = 600);
    std::string StartDoc(const std::string& name) override;
    Size PageExtent() const override;
    std::string EndDoc() override;

  private:
    std::string path_;
    QPageLayout layout_;
    int resolution_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
};

// A PNG picture of the page at `resolution` dots per inch.
class PngPageDocument final : public PainterDocument {
  public:
    PngPageDocument(std::string path, const QPageLayout& layout, int resolution = 300);
    std::string StartDoc(const std::string& name) override;
    Size PageExtent() const override { return Size{image_.width(), image_.height()}; }
    std::string EndDoc() override;

  private:
    std::string path_;
    QImage image_;
};

}  // namespace qv
