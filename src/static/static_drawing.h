#pragma once
// The drawing shared by the live static screen, the viewer and the printed
// page: the 10-thou target with its alarm disc, rings and labels, the side
// arrow of a horizontal bodymaker, the "VIEW FROM ABOVE" box and the
// four-way arrow of a vertical one, and the gauge orientation pictures.

#include <array>
#include <string>

#include "platform/dc.h"

namespace qv {

inline constexpr Color kStaticBackground = Rgb(255, 255, 0);
inline constexpr Color kStaticLineColor = Rgb(100, 100, 100);
inline constexpr Color kStaticValueColor = Rgb(0, 0, 180);
inline constexpr Color kStaticGrey = Rgb(150, 150, 150);
inline constexpr Color kStaticGreen = Rgb(0, 255, 0);
inline constexpr Color kPrintedPlotColor = Rgb(200, 255, 255);
inline constexpr Color kPrintedGreen = Rgb(140, 255, 140);
inline constexpr Color kWhite = Rgb(255, 255, 255);

struct StaticTargetPaint {
    Point centre;
    int radius = 100;         // R: 10 thou
    int greyRadius = 0;       // the grey disc around the plot; 0 none
    bool plotFilled = false;  // the plot itself filled with plotColor
    Color plotColor = kStaticBackground;
    Color alarmColor = kStaticGreen;
    float alarmLimit = 1.0f;  // AlarmStaticToolpack, thou
    bool metric = false;
    Font labelFont{"Arial", 14, 400};
};

// The green disc's radius: R × limit / 10 below 10 thou, else R.
int AlarmDiscRadius(int radius, float alarmLimit);
// The ring labels at 2, 4, 6, 8 and 10 thou ("50" ... "250" metric).
std::string RingLabel(int thou, bool metric);

void DrawStaticTarget(Dc& dc, const StaticTargetPaint& p);

struct SideLabelTexts {
    const char* left;   // "TRIMMER" on the screens, "Trimmer" printed
    const char* right;  // "OPERATOR" / "Operator"
    const char* side;   // "SIDE" / "Side"
};
inline constexpr SideLabelTexts kScreenSideLabels{"TRIMMER", "OPERATOR", "SIDE"};
inline constexpr SideLabelTexts kPrintedSideLabels{"Trimmer", "Operator", "Side"};

// A double-headed arrow at y from left to right, the trimmer-side words
// centred on leftLabelX and the operator-side words on rightLabelX, their
// first line at labelY and the second a line lower.
struct SideArrow {
    int y = 0, left = 0, right = 0;
    int leftLabelX = 0, rightLabelX = 0, labelY = 0, lineHeight = 14;
    int head = 8;  // arrow-head length
};
void DrawSideArrow(Dc& dc, const SideArrow& a, const SideLabelTexts& texts, const Font& font,
                   Color color);

// "VIEW" / "FROM" / "ABOVE" centred in a box.
void DrawViewFromAbove(Dc& dc, const Rect& box, const Font& font, Color color);

// Arrows up, down, left and right from `centre`, `arm` pixels long,
// labelled "BACK", "FRONT", "LEFT" and "RIGHT".
void DrawFourWayArrow(Dc& dc, Point centre, int arm, const Font& font, Color color);

// The sensor numbers at the top, left, bottom and right of the ring.
std::array<int, 4> SensorsAtPlaces(int orientation);

// The gauge ring seen from the operator (from above for a vertical
// bodymaker): the four sensors placed by orientation and, for a horizontal
// bodymaker, the wear bars it rests on.
void DrawGaugeOrientation(Dc& dc, const Rect& box, int bodymakerType, int orientation,
                          int wearBarPosition, const Font& font);

}  // namespace qv
