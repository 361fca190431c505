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

class QtPrinterDocument final : public PrintDocument {
  public:
    explicit QtPrinterDocument(QPrinter& printer) : printer_(printer) {}
    std::string StartDoc(const std::string& name) override;
    Dc& PageDc() override { return *dc_; }
    Size PageExtent() const override;
    void EndPage() override {}
    std::string EndDoc() override;

  private:
    QPrinter& printer_;
    QPainter painter_;
    std::optional<QtDc> dc_;
};

// A PDF of the page, its bytes kept in memory and written to `path` in one
// atomic write when the document ends.
class PdfFileDocument final : public PrintDocument {
  public:
    PdfFileDocument(std::string path, const QPageLayout& layout, int resolution = 600);
    std::string StartDoc(const std::string& name) override;
    Dc& PageDc() override { return *dc_; }
    Size PageExtent() const override;
    void EndPage() override {}
    std::string EndDoc() override;

  private:
    std::string path_;
    QPageLayout layout_;
    int resolution_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::optional<QtDc> dc_;
};

// A PNG picture of the page at `resolution` dots per inch.
class PngPageDocument final : public PrintDocument {
  public:
    PngPageDocument(std::string path, const QPageLayout& layout, int resolution = 300);
    std::string StartDoc(const std::string& name) override;
    Dc& PageDc() override { return *dc_; }
    Size PageExtent() const override { return Size{image_.width(), image_.height()}; }
    void EndPage() override {}
    std::string EndDoc() override;

  private:
    std::string path_;
    QImage image_;
    QPainter painter_;
    std::optional<QtDc> dc_;
};

}  // namespace qv
