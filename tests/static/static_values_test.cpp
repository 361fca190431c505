// The texts of static readings on the live screen, in the viewer's table and
// in the delete list.

#include "static/static_values.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(StaticValuesTest, LiveBoxes) {
    struct Case {
        double thou;
        bool metric;
        const char* text;
    };
    const Case cases[] = {
        {0.05, false, "ZERO"},       {-0.1, false, "-0.1 thou"},   {2.04, false, "2.0 thou"},
        {-0.099, false, "ZERO"},     {0.039, true, "ZERO"},        {-0.04, true, "-1 \xC2\xB5m"},
        {1.2, true, "30 \xC2\xB5m"}, {-12.5, false, "-12.5 thou"},
    };
    for (const Case& c : cases) EXPECT_EQ(LiveValueText(c.thou, c.metric), c.text) << c.thou;

    // A limit of 2.0 thou: 2.0 is within it, 2.05 beyond either way.
    EXPECT_FALSE(BeyondStaticLimit(2.0, 2.0f));
    EXPECT_TRUE(BeyondStaticLimit(2.05, 2.0f));
    EXPECT_TRUE(BeyondStaticLimit(-2.05, 2.0f));
}

StaticPoint At(float r, float h, const char* time = "08:15") {
    StaticPoint p;
    SetText(p.time, time);
    p.rawVertical = r;
    p.horizontal = h;
    return p;
}

TEST(StaticValuesTest, TableColumns) {
    struct Case {
        float r, h;
        bool metric;
        const char *total, *vertical, *horizontal;
    };
    const Case cases[] = {
        {-2.0f, 0.0f, false, "2.0", "2.0", "ZERO"},    {0.0f, 12.0f, false, "12.0", "ZERO", "12.0"},
        {-0.03f, 0.0f, true, "ZERO", "ZERO", "ZERO"},   // 0.75 µm truncates to 0
        {0.05f, 0.05f, false, "ZERO", "ZERO", "ZERO"},  // total 0.07
        {0.08f, 0.08f, false, "0.1", "ZERO", "ZERO"},   // total 0.113
        {1.0f, -0.5f, true, "27", "-25", "-12"},
    };
    for (const Case& c : cases) {
        const StaticPointTexts t = PointTexts(At(c.r, c.h), c.metric);
        EXPECT_EQ(t.total, c.total) << c.r << ", " << c.h;
        EXPECT_EQ(t.vertical, c.vertical) << c.r << ", " << c.h;
        EXPECT_EQ(t.horizontal, c.horizontal) << c.r << ", " << c.h;
        EXPECT_EQ(t.time, "08:15");
    }
}

TEST(StaticValuesTest, DeleteRowsPadEachColumnToItsStop) {
    // A font of 4 pixels a character: the stops 81, 144, 213 and 279 fall
    // at characters 21, 36, 54 and 70.
    const auto width = [](std::string_view s) { return static_cast<int>(s.size()) * 4; };
    const std::string row = DeleteListRow(At(-2.0f, -1.5f), 1, false, width);
    EXPECT_EQ(row.substr(0, 8), "     1st");
    EXPECT_EQ(row.substr(21, 4), " 2.5");  // total with its leading space
    EXPECT_EQ(row.substr(36, 4), " 2.0");  // positive vertical: a blank for the sign
    EXPECT_EQ(row.substr(54, 4), "-1.5");  // negative: none
    EXPECT_EQ(row.substr(70), "08:15");
    EXPECT_EQ(row.find_first_not_of(' ', 8), 22u);

    const std::string metric = DeleteListRow(At(0.01f, 0.0f, ""), 5, true, width);
    EXPECT_EQ(metric.substr(0, 9), " Stripper");
    EXPECT_EQ(metric.substr(21, 4), "ZERO");
    EXPECT_EQ(metric.substr(36, 4), "ZERO");

    // A font that measures nothing still ends.
    EXPECT_FALSE(DeleteListRow(At(1, 1), 0, false, [](std::string_view) { return 0; }).empty());
}

}  // namespace
}  // namespace qv
