#pragma once
// Where everything of the live static screen and of the viewer lies, from
// the window's client size: the plot at the left, its grey disc, the
// voltage boxes around it, the settings block, the value boxes and the
// buttons at the right.

#include <array>

#include "platform/dc.h"
#include "static/static_drawing.h"

namespace qv {

// The semibold font of the two value boxes, by the client height.
int ValueFontHeight(int clientHeight);

struct StaticScreenLayout {
    int width = 0, height = 0;
    Point centre;        // of the plot
    int radius = 0;      // R: 10 thou
    int greyRadius = 0;  // 0.425 × the client height
    int labelFont = 14, headingFont = 16, valueFont = 32;
    // Voltage boxes: top, left, bottom, right; the sensor names beside them.
    std::array<Rect, 4> voltageBoxes{};
    std::array<Point, 4> sensorNames{};  // top-left of each name
    SideArrow sideArrow;                 // horizontal bodymaker
    Rect viewFromAbove;                  // vertical bodymaker
    Point fourWayArrow;
    int fourWayArm = 30;
    Rect settings;                    // the "Set-Up Settings" block
    Rect picture;                     // the gauge orientation picture in it
    std::array<Point, 2> headings{};  // centres: vertical, horizontal
    std::array<Rect, 2> valueBoxes{};
    std::array<Rect, 3> buttons{};  // SAVE, OPEN, CLOSE
    // The viewer's DELETE PT., PRINT, Export PDF..., OPEN, CLOSE (84 × 35).
    std::array<Rect, 5> viewerButtons{};
};

StaticScreenLayout ComputeStaticScreenLayout(int width, int height);

}  // namespace qv
