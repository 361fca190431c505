#pragma once
// The colours of the main view's graphs, one set for the screen and one for
// the printed page.

#include "platform/dc.h"

namespace qv {

struct GraphPalette {
    Color frame{100, 100, 100};      // frames, titles, axis captions, zero lines
    Color secondary{150, 150, 150};  // secondary labels, grid lines, scale rings, leaders
    Color value{0, 0, 180};          // header values, summary captions
    Color disk{0, 255, 255};         // round-plot disks, view-option and running-condition boxes
    Color strip{255, 255, 0};        // summary strip
    Color positionName{255, 255, 0};
    Color withinLimit{0, 255, 0};  // alarm disks and bands
    Color domerBand{190, 255, 0};
    Color figureOkBox{0, 255, 0};
    Color figureOkText{0, 0, 255};
    Color figureOverBox{255, 0, 0};
    Color figureOverText{255, 255, 255};
    Color figureOutline{0, 0, 180};
    Color emptyView{236, 234, 214};
    Color background{255, 255, 255};
    Color tooltip{255, 255, 200};
};

inline GraphPalette ScreenPalette() {
    return GraphPalette{};
}

inline GraphPalette PrintPalette() {
    GraphPalette p;
    p.disk = Rgb(200, 255, 255);
    p.strip = Rgb(255, 255, 80);
    p.withinLimit = Rgb(140, 255, 140);
    p.domerBand = Rgb(190, 255, 120);
    p.figureOkBox = Rgb(140, 255, 140);
    p.figureOkText = Rgb(0, 0, 0);
    p.figureOverBox = Rgb(255, 120, 120);
    p.figureOverText = Rgb(0, 0, 0);
    p.figureOutline = Rgb(0, 0, 0);
    return p;
}

}  // namespace qv
