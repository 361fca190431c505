// The single-position report: grades at and just past each threshold, the
// causes and notes by bodymaker, the advice, and what it leaves in the outcome.

#include <gtest/gtest.h>

#include "analysis/report_fixture.h"

namespace qv::test {
namespace {

DrawnReport Report(const MeasurementRecord& r, float worst = 0) {
    DrawnReport d;
    Draw(d, SingleSource(r, worst), ReportPaint{});
    return d;
}

const std::string kCaution = "CAUTION:  This report has been compiled using the data from only one gauge position.";

TEST(ExpertReportSingle, SoundRunIsGoodThroughout) {
    const DrawnReport d = Report(SoundRun());
    EXPECT_EQ(d.Body(), (std::vector<std::string>{kCaution, "Toolpack alignment at REDRAW is GOOD.",
                                                  "Dome station alignment is GOOD."}));
    EXPECT_EQ(d.outcome.Mode, 0);
    EXPECT_TRUE(d.outcome.ToolpackGood);
    EXPECT_TRUE(d.outcome.DomeGood);
    EXPECT_EQ(d.outcome.FaultCount, 0);
    EXPECT_EQ(d.outcome.InDomerVibration, -1);
    EXPECT_FLOAT_EQ(d.outcome.DomeAdjust[0], 1.0f);
}

}  // namespace
}  // namespace qv::test
