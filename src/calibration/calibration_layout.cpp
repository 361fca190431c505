/*
 * Works out the whole calibration screen from the client width and height, with no other input.
 * The height sets the font, the font sets the line and box heights, and these decide how much room
 * is left for the disc. Boxes, names and frames are then placed relative to the disc or to each
 * other, so the assignments must stay in this order.
 */
#include "calibration/calibration_layout.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

// The right and bottom edges are counted from the left and top, so odd sizes stay exact: cx 100
// and w 5 give 98 to 103.
Rect Centred(int cx, int cy, int w, int h) {
    return Rect{cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
}

}  // namespace

CalibrationLayout ComputeCalibrationLayout(int width, int height) {
    CalibrationLayout l;
    l.width = std::max(width, 1);
    l.height = std::max(height, 1);
    const int w = l.width, h = l.height;
    // A height of 960 gives a font of 20 and a line of 25; at 480 the lower limit of 12 applies.
    l.fontHeight = std::clamp(h / 48, 12, 24);
    l.lineHeight = l.fontHeight + l.fontHeight / 4;

    const int buttonX = Round(0.805 * w);
    l.zeroButton = Centred(buttonX, Round(0.66 * h), 224, 36);
    l.advancedButton = Centred(buttonX, Round(0.748 * h), 224, 36);
    l.closeButton = Centred(buttonX, Round(0.836 * h), 224, 36);

    l.methodLines = {Round(0.02 * w), Round(0.015 * h)};
    const int top = l.methodLines.y + 3 * l.lineHeight + l.lineHeight / 2;
    const int boxH = l.fontHeight + 8;
    const int boxW = 5 * l.fontHeight;
    // Room around the disc for a name and a box above and below it.
    const int around = 2 * (boxH + l.lineHeight + 6);
    // The smaller of the free height and the free width decides. At 1280 × 960, top is 101 and
    // around is 118, so the height allows 370 and the width (768 - 200) / 2 = 284; the radius is
    // 284.
    l.discRadius = std::max(20, std::min((h - top - around) / 2, (Round(0.6 * w) - 2 * boxW) / 2));
    l.ringCentre = {Round(0.31 * w), top + around / 2 + l.discRadius};
    l.plotRadius = std::max(10, Round(l.discRadius * 0.82));

    const Point c = l.ringCentre;
    const int d = l.discRadius;
    l.voltageBox[0] = Centred(c.x, c.y - d - 6 - boxH / 2, boxW, boxH);
    l.voltageBox[2] = Centred(c.x, c.y + d + 6 + boxH / 2, boxW, boxH);
    l.voltageBox[1] = Centred(c.x - d - 6 - boxW / 2, c.y, boxW, boxH);
    l.voltageBox[3] = Centred(c.x + d + 6 + boxW / 2, c.y, boxW, boxH);
    l.sensorName[0] = {c.x, l.voltageBox[0].top - l.lineHeight};
    // The bottom name goes below its box, because above it there is only the gap of 6 pixels to
    // the disc.
    l.sensorName[2] = {c.x, l.voltageBox[2].bottom + 2};
    l.sensorName[1] = {(l.voltageBox[1].left + l.voltageBox[1].right) / 2,
                       l.voltageBox[1].top - l.lineHeight};
    l.sensorName[3] = {(l.voltageBox[3].left + l.voltageBox[3].right) / 2,
                       l.voltageBox[3].top - l.lineHeight};

    const int frameLeft = Round(0.63 * w);
    const int frameRight = Round(0.985 * w);
    l.setupLabelX = frameLeft + l.fontHeight;
    l.setupValueX = frameLeft + Round(0.42 * (frameRight - frameLeft));
    // The extra half line sets the heading apart from the three rows: with a line of 25 the
    // offsets from top are 12, 49, 74 and 99.
    for (int i = 0; i < 4; ++i)
        l.setupRows[i] = top + l.lineHeight / 2 + i * l.lineHeight + (i > 0 ? l.lineHeight / 2 : 0);
    l.pictureRadius = std::max(12, Round(0.05 * h));
    l.orientationPicture = {l.setupValueX + l.pictureRadius,
                            l.setupRows[3] + l.pictureRadius + l.lineHeight / 2};
    l.setupFrame = {frameLeft, top, frameRight,
                    l.orientationPicture.y + l.pictureRadius + l.lineHeight / 2};
    // Hangs from the bottom of the set-up frame, so a larger picture or font moves it and its two
    // boxes down.
    l.readingFrame = {frameLeft, l.setupFrame.bottom + l.lineHeight, frameRight,
                      l.setupFrame.bottom + l.lineHeight + 4 * l.lineHeight + 2 * boxH};
    const int valueW = 8 * l.fontHeight;
    const int valueX = frameLeft + Round(0.55 * (frameRight - frameLeft));
    l.verticalBox = {valueX, l.readingFrame.top + 2 * l.lineHeight, valueX + valueW,
                     l.readingFrame.top + 2 * l.lineHeight + boxH};
    l.horizontalBox = {valueX, l.verticalBox.bottom + l.lineHeight / 2, valueX + valueW,
                       l.verticalBox.bottom + l.lineHeight / 2 + boxH};

    // Follows the close button, not the reading frame above it.
    l.statusArea = {frameLeft, l.closeButton.bottom + 8, frameRight,
                    l.closeButton.bottom + 8 + 2 * l.lineHeight + 24};
    l.progressFrame = Centred(buttonX, l.statusArea.top + l.lineHeight + 14, 194, 20);
    return l;
}

}  // namespace qv
