#include "display/view_drawing.h"

#include <gtest/gtest.h>

#include "platform/recording_dc.h"

namespace qv {
namespace {

TEST(ViewDrawing, EmptyViewFillsTheAreaInTheEmptyColour) {
    RecordingDc dc;
    GraphState state;
    state.drawnMarkers.push_back(DrawnMarker{});
    const DrawArea area{1280, 1004, 1277, 843, 20, 1};
    OnDraw(dc, MakeViewPaint(area, Settings{}, false), ViewInput{}, state);
    ASSERT_EQ(dc.shapes.size(), 1u);
    EXPECT_EQ(dc.shapes[0].kind, ShapeKind::FillRect);
    EXPECT_EQ(dc.shapes[0].fill, Rgb(236, 234, 214));
    EXPECT_EQ(dc.shapes[0].points[1], (Point{1277, 923}));
    EXPECT_TRUE(dc.texts.empty());
    EXPECT_TRUE(state.drawnMarkers.empty());
}

}  // namespace
}  // namespace qv
