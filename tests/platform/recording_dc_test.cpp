/*
 * Checks that drawing an image on a RecordingDc replays the image's own texts and lines, shifted
 * to where it lands.
 */
#include "platform/recording_dc.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(RecordingDcTest, AnImageDrawnShowsItsContentWhereItLands) {
    RecordingDc dc;
    auto image = dc.CreateImage({100, 50});
    image->Surface().TextOut({10, 5}, "10 thou");
    image->Surface().MoveTo({0, 0});
    image->Surface().LineTo({20, 30});
    dc.DrawImage({200, 300}, *image);
    dc.DrawImage({400, 300}, *image);

    ASSERT_EQ(dc.texts.size(), 2u);
    EXPECT_EQ(dc.texts[0].text, "10 thou");
    // The text at (10, 5) in an image drawn at (200, 300) lands at (210, 305).
    EXPECT_EQ(dc.texts[0].pos, (Point{210, 305}));
    EXPECT_EQ(dc.texts[1].pos, (Point{410, 305}));
    // Two draws with two shapes each: the image itself, then its line.
    ASSERT_EQ(dc.shapes.size(), 4u);
    EXPECT_EQ(dc.shapes[0].kind, ShapeKind::Image);
    EXPECT_EQ(dc.shapes[1].points, (std::vector<Point>{{200, 300}, {220, 330}}));
}

}  // namespace
}  // namespace qv
