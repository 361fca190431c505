#pragma once
// The target of the dynamic measurement screen: the disk with its axes,
// scale rings, the forward-stroke alarm circle and the scale labels, drawn
// into one of the two background images.

#include "display/graph_palette.h"
#include "display/round_plot.h"
#include "dynamic/dynamic_screen_layout.h"
#include "platform/dc.h"

namespace qv {

struct TargetPaint {
    Size extent;     // of the image
    RoundPlot plot;  // centre and radius in the image; scale = the display radius in thou
    TargetScale scale;
    int fontHeight = 14;
    Color background{255, 255, 255};  // of the image around the disk
    GraphPalette palette = ScreenPalette();
};

inline constexpr Color kAlarmCircleColor = Rgb(0, 150, 0);
inline constexpr Color kLastLabelColor = Rgb(0, 0, 180);

void DrawDynamicTarget(Dc& dc, const TargetPaint& p);

}  // namespace qv
