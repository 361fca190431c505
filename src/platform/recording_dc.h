#pragma once
// A Dc that records every call, for tests: texts with position, font,
// colours and alignment; shapes with their points, pen and brush.
// Text extents follow a fixed rule (each character half the font height
// wide, the font height tall) so layouts are repeatable.

#include <string>
#include <vector>

#include "platform/dc.h"

namespace qv {

struct RecordedText {
    Point pos;
    std::string text;
    Font font;
    Color color;
    unsigned align = 0;
    BkMode bkMode = BkMode::Opaque;
    Color bkColor{255, 255, 255};
    Rect box{};           // for DrawText, the rectangle; else empty
    unsigned format = 0;  // for DrawText
};

enum class ShapeKind { Line, Polyline, Polygon, Rectangle, Ellipse, FillRect, Pixel, Image };

struct RecordedShape {
    ShapeKind kind = ShapeKind::Line;
    std::vector<Point>
        points;  // Line: from, to; Rectangle/Ellipse/FillRect: top-left, bottom-right
    Pen pen;
    Brush brush;
    Color fill{};  // FillRect and Pixel colour
};

struct RecordedMapping {
    Point windowOrigin;
    Size windowExtent;
    Point viewportOrigin;
    Size viewportExtent;
    friend bool operator==(const RecordedMapping&, const RecordedMapping&) = default;
};

class RecordingDc final : public Dc {
  public:
    std::vector<RecordedText> texts;
    std::vector<RecordedShape> shapes;
    std::vector<RecordedMapping> mappings;  // each isotropic mapping set
    int mappingResets = 0;

    // The texts alone, in drawing order.
    std::vector<std::string> TextStrings() const;
    // The first recorded text equal to `text`, or nullptr.
    const RecordedText* FindText(std::string_view text) const;

    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    const Font& CurrentFont() const { return font_; }

    void SetPen(const Pen& pen) override { pen_ = pen; }
    void SetBrush(const Brush& brush) override { brush_ = brush; }
    void SetFont(const Font& font) override { font_ = font; }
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

    // Coordinates are recorded as given: logical units under a mapping.
    void SetIsotropicMapping(Point windowOrigin, Size windowExtent, Point viewportOrigin,
                             Size viewportExtent) override {
        mappings.push_back({windowOrigin, windowExtent, viewportOrigin, viewportExtent});
    }
    void ResetMapping() override { ++mappingResets; }

    std::unique_ptr<OffscreenImage> CreateImage(Size size) override;
    void DrawImage(Point topLeft, OffscreenImage& image) override;

  private:
    Pen pen_;
    Brush brush_;
    Font font_;
    Color textColor_{};
    Color bkColor_{255, 255, 255};
    BkMode bkMode_ = BkMode::Opaque;
    unsigned align_ = 0;
    Point cursor_;
};

}  // namespace qv
