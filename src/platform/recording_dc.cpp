/*
 * Stores drawing calls as data instead of pixels. Each record copies the pen and brush, or the
 * font, colours and alignment, in force at the time of the call, so later setters leave it
 * unchanged. Texts and shapes go to separate lists, so the order between a text and a shape is not
 * kept. An image made here has its own recording, which DrawImage copies into the target.
 */
#include "platform/recording_dc.h"

namespace qv {

namespace {

class RecordingImage final : public OffscreenImage {
  public:
    explicit RecordingImage(Size size) : size_(size) {}
    Dc& Surface() override { return dc_; }
    Size Extent() const override { return size_; }
    const RecordingDc& Recording() const { return dc_; }

  private:
    RecordingDc dc_;
    Size size_;
};

}  // namespace

std::vector<std::string> RecordingDc::TextStrings() const {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const auto& t : texts) out.push_back(t.text);
    return out;
}

// The match is exact, and the pointer refers into `texts`: recording another text may invalidate
// it.
const RecordedText* RecordingDc::FindText(std::string_view text) const {
    for (const auto& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

void RecordingDc::LineTo(Point p) {
    shapes.push_back({ShapeKind::Line, {cursor_, p}, pen_, brush_, {}});
    // The end becomes the next start, so successive calls chain into a path.
    cursor_ = p;
}

void RecordingDc::Polyline(std::span<const Point> points) {
    shapes.push_back({ShapeKind::Polyline, {points.begin(), points.end()}, pen_, brush_, {}});
}

void RecordingDc::Polygon(std::span<const Point> points) {
    shapes.push_back({ShapeKind::Polygon, {points.begin(), points.end()}, pen_, brush_, {}});
}

void RecordingDc::Rectangle(const Rect& r) {
    shapes.push_back(
        {ShapeKind::Rectangle, {{r.left, r.top}, {r.right, r.bottom}}, pen_, brush_, {}});
}

void RecordingDc::Ellipse(const Rect& r) {
    shapes.push_back(
        {ShapeKind::Ellipse, {{r.left, r.top}, {r.right, r.bottom}}, pen_, brush_, {}});
}

void RecordingDc::FillRect(const Rect& r, Color color) {
    shapes.push_back(
        {ShapeKind::FillRect, {{r.left, r.top}, {r.right, r.bottom}}, pen_, brush_, color});
}

void RecordingDc::SetPixel(Point p, Color color) {
    shapes.push_back({ShapeKind::Pixel, {p}, pen_, brush_, color});
}

void RecordingDc::TextOut(Point p, std::string_view utf8) {
    // The empty box and zero format mark a text without a rectangle.
    texts.push_back({p, std::string(utf8), font_, textColor_, align_, bkMode_, bkColor_, {}, 0});
}

Size RecordingDc::TextExtent(std::string_view utf8) {
    int chars = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;  // count code points
    // Multiplying before halving rounds once: three characters at height 15 give 45 / 2 = 22. A
    // two-byte letter counts as one.
    return {chars * font_.height / 2, font_.height};
}

int RecordingDc::DrawText(std::string_view utf8, const Rect& r, unsigned format) {
    texts.push_back({{r.left, r.top},
                     std::string(utf8),
                     font_,
                     textColor_,
                     align_,
                     bkMode_,
                     bkColor_,
                     r,
                     format});
    // Lines come from the total width, rounded up: 25 characters at height 20 are 250 wide, so a
    // box of 100 takes 349 / 100 = 3 lines and the answer is 60. Newlines add nothing, and empty
    // text still counts as one line.
    const int width = TextExtent(utf8).cx;
    const int lines =
        (format & kFormatWordBreak) && r.Width() > 0 ? (width + r.Width() - 1) / r.Width() : 1;
    return (lines < 1 ? 1 : lines) * font_.height;
}

std::unique_ptr<OffscreenImage> RecordingDc::CreateImage(Size size) {
    return std::make_unique<RecordingImage>(size);
}

void RecordingDc::DrawImage(Point topLeft, OffscreenImage& image) {
    shapes.push_back({ShapeKind::Image,
                      {topLeft, {topLeft.x + image.Extent().cx, topLeft.y + image.Extent().cy}},
                      pen_,
                      brush_,
                      {}});
    // What the image holds counts as drawn here, moved to where it lands, so a
    // test sees the texts and shapes of a prepared image like any others.
    const auto* recorded = dynamic_cast<const RecordingImage*>(&image);
    // An image of another kind leaves just its Image shape.
    if (recorded == nullptr) return;
    const auto moved = [topLeft](Point p) { return Point{p.x + topLeft.x, p.y + topLeft.y}; };
    // Iterating by value leaves the image's own recording untouched, so it can be drawn again
    // elsewhere. A text at (5, 5) in an image drawn at (100, 40) lands at (105, 45).
    for (RecordedText t : recorded->Recording().texts) {
        t.pos = moved(t.pos);
        // An empty box stays empty; shifting it would make a TextOut record look like one from
        // DrawText.
        if (t.box != Rect{})
            t.box = {t.box.left + topLeft.x, t.box.top + topLeft.y, t.box.right + topLeft.x,
                     t.box.bottom + topLeft.y};
        texts.push_back(std::move(t));
    }
    for (RecordedShape sh : recorded->Recording().shapes) {
        for (Point& p : sh.points) p = moved(p);
        shapes.push_back(std::move(sh));
    }
}

}  // namespace qv
