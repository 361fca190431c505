#pragma once
// Where everything of the dynamic measurement screen goes, and the fixed
// texts that depend on the settings: pure functions of the window size and
// the settings.

#include <string>
#include <vector>

#include "platform/dc.h"

namespace qv {

struct DynamicLayout {
    int width = 0, height = 0;
    int lineHeight = 0;
    int fontHeight = 0;
    int row1 = 0, row2 = 0;  // y of the two text rows
    int leftColumn = 0, rightColumn = 0;
    int valueOffset = 0;   // gap between a label and its value
    int headerLine = 0;    // y of the line under the header
    int noteY = 0;         // the low-speed note, centred
    Rect stopButton;       // "STOP MEASUREMENT"
    int autoStopY = 0;     // first auto-stop line, centred under the button
    Rect target;           // the area of the two background images and the trace surface
    int targetRadius = 0;  // pixels, in target coordinates about its centre
    int explanationY = 0;  // the first of the three lines below the target
    int sideLabelY = 0;    // "Trimmer" / "Operator"; "Side" one line lower
    int leftSideX = 0, rightSideX = 0;
};

DynamicLayout ComputeDynamicLayout(int width, int height);

// The modal screen's window over the main view: at the view's origin, the
// view's width + 2 and height − 7.
Rect DynamicScreenRect(const Rect& mainView);

// The centred note under the header when FastBodymaker is 0, by hardware path
// (HardwareType 1 USB, 0 PC card); empty otherwise.
std::string LowSpeedNote(int fastBodymaker, int hardwareType);

// "Trimmer" / "Operator", or "Left" / "Right" for a vertical bodymaker (type 3).
struct SideLabels {
    const char* left;
    const char* right;
};
SideLabels SideLabelsFor(int bodymakerType);

// The three lines below the target.
const std::vector<std::string>& ExplanationLines();

// The two lines under the stop button when AutoStop is on; none otherwise.
std::vector<std::string> AutoStopLines(int autoStop, int autoStopSeconds);

// "%d:%.2d" of whole seconds.
std::string FormatRunDuration(long long milliseconds);

// The scale of a background image of radius r thou (10 or 20).
struct TargetRing {
    float thou = 0.0f;
    bool secondPen = false;
};
struct TargetLabel {
    float thou = 0.0f;  // height up the vertical axis
    std::string text;   // the last one carries the unit
    bool last = false;
};
struct TargetScale {
    std::vector<TargetRing> rings;
    std::vector<TargetLabel> labels;
    float alarmThou = 0.0f;  // radius of the forward-stroke alarm circle
};
// metric: Units 0 (µm, thou × 25).
TargetScale DynamicTargetScale(int radiusThou, bool metric, float alarmForwardStroke);

}  // namespace qv
