#include "static/static_screen_layout.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int Scaled(double share, int of) {
    return static_cast<int>(std::lround(share * of));
}

Rect Centred(Point c, int w, int h) {
    return Rect{c.x - w / 2, c.y - h / 2, c.x - w / 2 + w, c.y - h / 2 + h};
}

}  // namespace

int ValueFontHeight(int h) {
    if (h < 529) return 32;
    if (h < 620) return 36;
    if (h < 730) return 40;
    if (h < 900) return 45;
    if (h < 1100) return 50;
    return 60;
}

StaticScreenLayout ComputeStaticScreenLayout(int w, int h) {
    StaticScreenLayout l;
    l.width = w;
    l.height = h;
    l.labelFont = std::max(12, Scaled(0.02, h));
    l.headingFont = std::max(14, Scaled(0.026, h));
    l.valueFont = ValueFontHeight(h);

    l.greyRadius = Scaled(0.425, h);
    l.radius = Scaled(0.30, h);
    l.centre = Point{Scaled(0.03, w) + l.greyRadius, Scaled(0.45, h)};
    const Point c = l.centre;

    // The voltage boxes sit in the grey ring, half-way between the plot's
    // rim and the grey disc's edge.
    const int ring = (l.radius + l.greyRadius) / 2;
    const int boxW = l.labelFont * 5, boxH = l.labelFont * 3 / 2;
    const std::array<Point, 4> at = {Point{c.x, c.y - ring}, Point{c.x - ring, c.y},
                                     Point{c.x, c.y + ring}, Point{c.x + ring, c.y}};
    for (std::size_t i = 0; i < 4; ++i) {
        l.voltageBoxes[i] = Centred(at[i], boxW, boxH);
        const Rect& b = l.voltageBoxes[i];
        // Top and bottom names to the right of their boxes, left and right
        // names above theirs.
        l.sensorNames[i] = (i % 2 == 0) ? Point{b.right + l.labelFont / 2, b.top + boxH / 4}
                                        : Point{b.left, b.top - l.labelFont * 5 / 4};
    }

    // Under the plot: the side arrow; a vertical bodymaker has its box at the
    // top left and the four-way arrow at the bottom left instead.
    const int below = c.y + l.greyRadius;
    l.sideArrow.y = below + (h - below) / 3;
    l.sideArrow.left = c.x - l.radius;
    l.sideArrow.right = c.x + l.radius;
    l.sideArrow.leftLabelX = l.sideArrow.left - l.labelFont * 4;
    l.sideArrow.rightLabelX = l.sideArrow.right + l.labelFont * 4;
    l.sideArrow.labelY = l.sideArrow.y - l.labelFont;
    l.sideArrow.lineHeight = l.labelFont + 2;
    l.sideArrow.head = std::max(8, l.labelFont * 2 / 3);
    const int boxSide = l.labelFont * 5;
    l.viewFromAbove = Rect{l.labelFont / 2, l.labelFont / 2, l.labelFont / 2 + boxSide,
                           l.labelFont / 2 + boxSide};
    l.fourWayArm = std::max(20, Scaled(0.045, h));
    l.fourWayArrow = Point{l.labelFont * 4 + l.fourWayArm, h - l.labelFont * 2 - l.fourWayArm};

    // The right-hand column.
    const int left = c.x + l.greyRadius + Scaled(0.03, w);
    const int right = w - Scaled(0.02, w);
    const int columnW = std::max(100, right - left);
    const int middle = left + columnW / 2;
    l.settings = Rect{left, Scaled(0.03, h), left + columnW, Scaled(0.33, h)};
    const int pictureSide = l.settings.Height() * 6 / 10;
    l.picture = Rect{l.settings.right - pictureSide - l.labelFont,
                     l.settings.bottom - pictureSide - l.labelFont / 2,
                     l.settings.right - l.labelFont, l.settings.bottom - l.labelFont / 2};

    const int valueW = std::min(columnW, l.valueFont * 8), valueH = l.valueFont * 2;
    l.headings[0] = Point{middle, Scaled(0.37, h)};
    l.valueBoxes[0] =
        Centred(Point{middle, l.headings[0].y + l.headingFont * 2 + valueH / 2}, valueW, valueH);
    l.headings[1] = Point{middle, l.valueBoxes[0].bottom + l.headingFont};
    l.valueBoxes[1] =
        Centred(Point{middle, l.headings[1].y + l.headingFont * 2 + valueH / 2}, valueW, valueH);

    const int buttonW = 100, buttonH = 36, gap = 16;
    const int buttonsLeft = middle - (3 * buttonW + 2 * gap) / 2;
    const int buttonsTop = std::max(l.valueBoxes[1].bottom + l.headingFont, h - buttonH * 2);
    for (int i = 0; i < 3; ++i)
        l.buttons[static_cast<std::size_t>(i)] =
            Rect{buttonsLeft + i * (buttonW + gap), buttonsTop,
                 buttonsLeft + i * (buttonW + gap) + buttonW, buttonsTop + buttonH};

    // The viewer's row at the bottom right; on a narrow window it would run
    // into "OPERATOR" / "SIDE", so it then sits above those labels.
    constexpr int kViewerW = 84, kViewerH = 35, kViewerGap = 8, kMargin = 16;
    const int rowLeft = w - 5 * kViewerW - 4 * kViewerGap - kMargin;
    const int labelRight = l.sideArrow.rightLabelX + l.labelFont * 3;
    int rowTop = h - kViewerH - kMargin;
    if (rowLeft < labelRight) rowTop = std::min(rowTop, l.sideArrow.labelY - kViewerH - kMargin);
    for (int i = 0; i < 5; ++i) {
        const int x = rowLeft + i * (kViewerW + kViewerGap);
        l.viewerButtons[static_cast<std::size_t>(i)] =
            Rect{x, rowTop, x + kViewerW, rowTop + kViewerH};
    }
    return l;
}

}  // namespace qv
