#pragma once
// Where the calibration screen puts its parts for a client size: the three
// buttons at the right, the gauge ring with its target plot and sensor boxes
// at the left, the set-up and gauge-reading frames and the status area.

#include "platform/dc.h"

namespace qv {

struct CalibrationLayout {
    int width = 0, height = 0;
    int fontHeight = 16;
    int lineHeight = 20;
    Rect zeroButton, advancedButton, closeButton;  // 224 × 36 each
    Point ringCentre;
    int discRadius = 0;   // the grey disc of the gauge ring
    int plotRadius = 0;   // R: 10 thou
    Rect voltageBox[4];   // top, left, bottom, right
    Point sensorName[4];  // centre-top of each sensor's name
    Point methodLines;    // top-left of the three lines of the zeroing method
    Rect setupFrame, readingFrame;
    int setupRows[4] = {};  // tops of "Set-Up Settings", "Gauge Ring:", "Gain Calibration:",
                            // "Gauge Orientation:"
    int setupLabelX = 0, setupValueX = 0;
    Point orientationPicture;  // centre of the picture of the ring
    int pictureRadius = 0;
    Rect verticalBox, horizontalBox;
    Rect statusArea;
    Rect progressFrame;  // 194 pixels wide: 192 inside
};

CalibrationLayout ComputeCalibrationLayout(int width, int height);

}  // namespace qv
