#pragma once
// A GDI-like drawing surface. Every piece of drawing code (graphs, report,
// target plots, arrows) takes a Dc& and the data it draws; the same code then
// paints a window, an image, a printer page, a PDF, or a RecordingDc in tests.
//
// Coordinates are logical pixels, y downwards. Text is placed by its
// reference point as chosen with SetTextAlign (default: top-left of the text
// cell). Fonts are chosen by cell height in pixels and weight (400 normal,
// 700 bold).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace qv {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Color, Color) = default;
};
constexpr Color Rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b)};
}

struct Point {
    int x = 0, y = 0;
    friend bool operator==(Point, Point) = default;
};
struct Size {
    int cx = 0, cy = 0;
    friend bool operator==(Size, Size) = default;
};
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, Null };
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Color color{};
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    bool hollow = false;  // a null brush: shapes are outlined only
    Color color{255, 255, 255};
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string face = "Arial";
    int height = 16;   // cell height in pixels
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// Text alignment flags, combined with |: one horizontal, one vertical.
enum TextAlign : unsigned {
    kAlignLeft = 0,
    kAlignRight = 2,
    kAlignCenter = 6,
    kAlignTop = 0,
    kAlignBottom = 8,
    kAlignBaseline = 24,
};

// DrawText format flags.
enum TextFormat : unsigned {
    kFormatLeft = 0,
    kFormatCenter = 1,
    kFormatRight = 2,
    kFormatWordBreak = 16,
};

enum class BkMode { Transparent, Opaque };

class Dc;

// An off-screen image that can be drawn into and then copied onto a Dc.
class OffscreenImage {
  public:
    virtual ~OffscreenImage() = default;
    virtual Dc& Surface() = 0;
    virtual Size Extent() const = 0;
};

class Dc {
  public:
    virtual ~Dc() = default;

    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetFont(const Font& font) = 0;
    virtual void SetTextColor(Color color) = 0;
    virtual void SetBkColor(Color color) = 0;
    virtual void SetBkMode(BkMode mode) = 0;
    virtual void SetTextAlign(unsigned flags) = 0;

    virtual void MoveTo(Point p) = 0;
    virtual void LineTo(Point p) = 0;
    virtual void Polyline(std::span<const Point> points) = 0;
    // Filled with the brush, outlined with the pen.
    virtual void Polygon(std::span<const Point> points) = 0;
    virtual void Rectangle(const Rect& r) = 0;
    virtual void Ellipse(const Rect& r) = 0;
    // Fills without outline.
    virtual void FillRect(const Rect& r, Color color) = 0;
    virtual void SetPixel(Point p, Color color) = 0;

    virtual void TextOut(Point p, std::string_view utf8) = 0;
    virtual Size TextExtent(std::string_view utf8) = 0;
    // Draws text inside r (word-wrapped with kFormatWordBreak); returns the
    // height of the text drawn.
    virtual int DrawText(std::string_view utf8, const Rect& r, unsigned format) = 0;

    // Isotropic mapping: the logical window (origin, extent) maps onto the
    // device viewport with one scale for both axes. Reset returns to 1:1.
    virtual void SetIsotropicMapping(Point windowOrigin, Size windowExtent, Point viewportOrigin,
                                     Size viewportExtent) = 0;
    virtual void ResetMapping() = 0;

    virtual std::unique_ptr<OffscreenImage> CreateImage(Size size) = 0;
    virtual void DrawImage(Point topLeft, OffscreenImage& image) = 0;
};

}  // namespace qv
