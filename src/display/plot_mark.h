#pragma once
// The mark of a reading on a 10-thou target plot, as the static and
// calibration screens and the static viewer draw it: a cross at the point
// inside the plot, an arrow just inside the rim pointing at it outside.
// Displayed vertical is positive upwards.

#include <array>

#include "platform/dc.h"

namespace qv {

struct PlotMarkStyle {
    int crossLines;        // parallel lines each way
    int crossLength;       // pixels
    int shaftInset;        // the shaft starts at 0.984 (R − shaftInset)
    int headInset;         // the head's side corners lie at 0.984 (R − headInset)...
    int headHalfWidth;     // ...this far either side of the shaft
    double moveThreshold;  // thou a cross must move before it is redrawn
    double turnThreshold;  // radians an arrow must turn before it is redrawn
    double turnWrap;       // a turn of this much or more counts as none
};

inline constexpr PlotMarkStyle kStaticMarkStyle{3, 19, 32, 16, 8, 0.05, 0.005, 6.278};
inline constexpr PlotMarkStyle kCalibrationMarkStyle{1, 15, 24, 12, 6, 0.06, 0.006, 6.277};

// Readings with h² + v² below this are crosses (the cross stays inside the plot).
inline constexpr double kCrossLimitSquared = 91.12;
// Where the rim arrow's ends lie, as a share of their distance from the centre.
inline constexpr double kRimArrowShare = 0.984;

struct PlotMark {
    bool arrow = false;
    Point at{};                    // cross: its centre
    Point shaftFrom{}, shaftTo{};  // arrow: the shaft, its tip at shaftTo
    std::array<Point, 3> head{};   // arrow: tip, then the two side corners
};

// The mark of (h, v) thou on a plot of radius `radius` pixels (10 thou)
// centred at `centre`; `arrowAt` is the squared magnitude from which the
// mark becomes an arrow.
PlotMark PlotMarkFor(double h, double v, Point centre, int radius, const PlotMarkStyle& style,
                     double arrowAt = kCrossLimitSquared);

// Draws the mark in `color` (pen of width 1; the arrow's head filled).
void DrawPlotMark(Dc& dc, const PlotMark& mark, const PlotMarkStyle& style, Color color);

// When the live mark is redrawn: a cross once it moved past the style's
// threshold on either axis, an arrow once it was a cross or turned past the
// threshold. Remembers the point last drawn.
class PlotMarkTracker {
  public:
    explicit PlotMarkTracker(const PlotMarkStyle& style) : style_(&style) {}
    // True when (h, v) must be drawn; then it becomes the point last drawn.
    bool Update(double h, double v);
    // Nothing drawn: the next reading is drawn whatever it is.
    void Reset();
    double LastH() const { return lastH_; }
    double LastV() const { return lastV_; }

  private:
    const PlotMarkStyle* style_;
    double lastH_ = 100.0, lastV_ = 100.0;
    bool drawn_ = false;
};

// The live mark of a screen's plot: shown at the point last drawn, moved as
// its tracker says, taken away while there is no reading.
class LivePlotMark {
  public:
    explicit LivePlotMark(const PlotMarkStyle& style) : style_(&style), tracker_(style) {}
    // A reading of (h, v) thou, or none: true when the plot must be redrawn.
    bool Update(bool noReading, double h, double v);
    // Nothing shown: the next reading is drawn whatever it is.
    void Clear();
    bool Shown() const { return shown_; }
    // Draws the mark, if one is shown, on a plot of radius `radius` pixels centred at `centre`.
    void Draw(Dc& dc, Point centre, int radius, Color color) const;

  private:
    const PlotMarkStyle* style_;
    PlotMarkTracker tracker_;
    bool shown_ = false;
};

}  // namespace qv
