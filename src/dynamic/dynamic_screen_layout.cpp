/*
 * Works out the screen's geometry and its setting-dependent texts without touching a window or
 * keeping state between calls. Almost every vertical distance is a multiple of the line height,
 * which follows from the window height, so the layout grows and shrinks as a whole. The target
 * gets the space left between the note and the explanation.
 */
#include "dynamic/dynamic_screen_layout.h"

#include <algorithm>
#include <cstdio>

namespace qv {

DynamicLayout ComputeDynamicLayout(int width, int height) {
    DynamicLayout l;
    l.width = width;
    l.height = height;
    // A window 768 high gives a font height of 17 and a line height of 17 + 4 = 21; the clamp
    // keeps the text between 13 and 24 pixels.
    l.fontHeight = std::clamp(height / 44, 13, 24);
    l.lineHeight = l.fontHeight + l.fontHeight / 4;
    const int lh = l.lineHeight;
    l.row1 = lh * 6 / 16;
    l.row2 = lh * 26 / 16;
    l.leftColumn = static_cast<int>(0.069 * width);
    l.rightColumn = static_cast<int>(0.725 * width);
    l.valueOffset = static_cast<int>(0.3 * lh);
    l.headerLine = 3 * lh;
    l.noteY = l.headerLine + lh / 3;
    l.stopButton = Rect{static_cast<int>(0.12195121951219513 * width) - 90, 5 * lh, 0, 0};
    l.stopButton.right = l.stopButton.left + 180;
    l.stopButton.bottom = l.stopButton.top + 50;
    l.autoStopY = l.stopButton.top + 60;

    // The target fills the height between the header and the three lines of
    // explanation, as a square centred in the window.
    l.explanationY = height - 4 * lh;
    const int top = l.noteY + lh + lh / 2;
    // At 1024 by 768 the height leaves 684 - 10 - 101 = 573, but half the width is 512, so the
    // side is 512 and the radius 256 - 17 = 239. The floor of two lines keeps the radius positive
    // in a tiny window: it is then a quarter of the font height.
    const int side = std::max(2 * lh, std::min(l.explanationY - lh / 2 - top, width / 2));
    l.target = Rect{(width - side) / 2, top, (width - side) / 2 + side, top + side};
    l.targetRadius = side / 2 - l.fontHeight;

    const int cx = (l.target.left + l.target.right) / 2;
    const int cy = (l.target.top + l.target.bottom) / 2;
    l.sideLabelY = cy - lh;
    l.leftSideX = cx - l.targetRadius - 4 * lh;
    l.rightSideX = cx + l.targetRadius + 4 * lh;
    return l;
}

Rect DynamicScreenRect(const Rect& v) {
    return Rect{v.left, v.top, v.left + v.Width() + 2, v.top + v.Height() - 7};
}

std::string LowSpeedNote(int fastBodymaker, int hardwareType) {
    if (fastBodymaker != 0) return {};
    return hardwareType == 1 ? "Low Speed Measurement Option"
                             : "Low Speed (60 - 160 CPM) Measurement Option";
}

SideLabels SideLabelsFor(int bodymakerType) {
    if (bodymakerType == 3) return {"Left", "Right"};
    return {"Trimmer", "Operator"};
}

const std::vector<std::string>& ExplanationLines() {
    static const std::vector<std::string> lines = {
        "The display shows the alignment of the punch sleeve, relative to the tool-pack "
        "centre-line, as it passes",
        "through the gauge ring on the forward stroke. Each stroke is shown as a different "
        "coloured trace. The",
        "start of each trace is indicated by a dot and is the point where the punch nose enters "
        "the gauge ring.",
    };
    return lines;
}

std::vector<std::string> AutoStopLines(int autoStop, int autoStopSeconds) {
    if (autoStop == 0) return {};
    char text[48];
    std::snprintf(text, sizeof text, "Autostop in %d seconds", autoStopSeconds);
    return {text, "after 1st stroke"};
}

std::string FormatRunDuration(long long milliseconds) {
    // A negative duration shows as 0:00; 125000 ms gives 125 seconds and the text 2:05.
    const long long seconds = std::max(0LL, milliseconds / 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%.2lld", seconds / 60, seconds % 60);
    return text;
}

TargetScale DynamicTargetScale(int radiusThou, bool metric, float alarmForwardStroke) {
    TargetScale s;
    const bool small = radiusThou <= 10;
    // The rings stop short of the radius itself, where the disk's edge lies: radius 10 gets 2, 4,
    // 6 and 8, and with thou units 4 and 8 take the second pen.
    for (int k = 2; k < radiusThou; k += 2)
        s.rings.push_back({static_cast<float>(k), small && !metric && k % 4 == 0});
    const int step = small ? 2 : 4;
    for (int k = step; k <= radiusThou; k += step) {
        // Only the outermost label carries the unit. Positions stay in thou even when the text is
        // metric: radius 10 ends in 250 µm, placed at 10.
        const bool last = k + step > radiusThou;
        std::string text = std::to_string(metric ? 25 * k : k);
        if (last) text += metric ? " µm" : " thou";
        s.labels.push_back({static_cast<float>(k), std::move(text), last});
    }
    // Held to the radius so that the alarm circle stays on the disk: a limit of 12 is drawn at 10
    // on the small scale and at 12 on the large one.
    s.alarmThou = alarmForwardStroke < static_cast<float>(radiusThou)
                      ? alarmForwardStroke
                      : static_cast<float>(radiusThou);
    return s;
}

}  // namespace qv
