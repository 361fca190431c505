#pragma once
// The report's cursor: it writes paragraphs and continuation lines down the
// page at the left margin and keeps the current line position.

#include <string>
#include <string_view>

#include "platform/dc.h"

namespace qv {

inline constexpr int kReportMargin = 15;
inline constexpr int kParagraphStep = 42;
inline constexpr int kLineStep = 22;
// Lines that would run into the buttons are left out below these positions.
inline constexpr int kReportCutOff = 556;
inline constexpr int kReportLateCutOff = 600;

class ReportWriter {
  public:
    // `top` is where content position 0 lands on the device (−scroll position
    // on the screen, 0 on paper).
    ReportWriter(Dc& dc, int top, bool printing) : dc_(dc), top_(top), printing_(printing) {}

    Dc& dc() { return dc_; }
    bool Printing() const { return printing_; }
    // Current line position in content coordinates (independent of scrolling).
    int Y() const { return y_; }
    void SetY(int y) { y_ = y; }
    int Top() const { return top_; }
    // True while the current line lies above `limit` (+30 when printing if asked).
    bool Above(int limit, bool printOffset = false) const {
        return y_ < limit + (printOffset && printing_ ? 30 : 0);
    }

    void Paragraph(std::string_view text) { Write(kParagraphStep, text); }
    void Line(std::string_view text) { Write(kLineStep, text); }
    // Draws at the current content position without moving the cursor.
    void TextAt(int x, int y, std::string_view text) { dc_.TextOut({x, top_ + y}, text); }

  private:
    void Write(int step, std::string_view text) {
        y_ += step;
        TextAt(kReportMargin, y_, text);
    }

    Dc& dc_;
    int top_;
    bool printing_;
    int y_ = 0;
};

}  // namespace qv
