#pragma once
// The Dc on a QPainter: windows, images, printer pages and PDFs.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/dc.h"

namespace qv {

// Face names the drawing code asks for ("Arial", "MS Sans Serif") mapped onto
// the fonts installed here, sized by cell height in pixels.
QFont ToQFont(const Font& font);

// A finished picture (e.g. of a window) as an image a Dc can draw, `extent`
// logical pixels large whatever its own resolution.
std::unique_ptr<OffscreenImage> ImageOfPicture(QImage picture, Size extent);

class QtDc final : public Dc {
  public:
    explicit QtDc(QPainter& painter);

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const Font& font) override;
    void SetTextColor(Color color) override { textColor_ = color; }
    void SetBkColor(Color color) override { bkColor_ = color; }
    void SetBkMode(BkMode mode) override { bkMode_ = mode; }
    void SetTextAlign(unsigned flags) override { align_ = flags; }

    void MoveTo(Point p) override { cursor_ = p; }
    void LineTo(Point p) override;
    void Polyline(std::span<const Point> points) override;
    void Polygon(std::span<const Point> points) override;
    void Rectangle(const Rect& r) override;
    void Ellipse(const Rect& r) override;
    void FillRect(const Rect& r, Color color) override;
    void SetPixel(Point p, Color color) override;

    void TextOut(Point p, std::string_view utf8) override;
    Size TextExtent(std::string_view utf8) override;
    int DrawText(std::string_view utf8, const Rect& r, unsigned format) override;

    void SetIsotropicMapping(Point windowOrigin, Size windowExtent, Point viewportOrigin,
                             Size viewportExtent) override;
    void ResetMapping() override;

    std::unique_ptr<OffscreenImage> CreateImage(Size size) override;
    void DrawImage(Point topLeft, OffscreenImage& image) override;

  private:
    QPainter& painter_;
    Color textColor_{};
    Color bkColor_{255, 255, 255};
    BkMode bkMode_ = BkMode::Opaque;
    unsigned align_ = 0;
    Point cursor_;
};

}  // namespace qv
