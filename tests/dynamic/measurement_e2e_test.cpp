// Whole dynamic measurements against the simulated bodymaker under the
// virtual clock, on both paths, in Auto and Manual capture, at both gauge
// positions, fast and with the low-speed option, and on the USB path with a
// user interface so slow that the board's ring is polled about a ring
// length apart.

#include <gtest/gtest.h>

#include <string>

#include "measurement_fixture.h"

namespace qv {
namespace {

struct Case {
    bool usb;
    bool autoCapture;
    int position;      // 1 or 2
    int cpm;           // 400, or 120 with the low-speed option; 250–350 at the PC card's die end
    int uiTurnMs = 0;  // how long each turn of the user interface takes
};

HardwareConfig Machine(const Case& c, bool quiet) {
    return test::MachineAt(c.position, c.cpm, quiet);
}

class MeasurementMatrix : public ::testing::TestWithParam<Case> {};

TEST_P(MeasurementMatrix, QuietMachineGivesItsOffsets) {
    const Case c = GetParam();
    const HardwareConfig hw = Machine(c, true);
    test::MeasurementRig m(hw, c.usb, c.autoCapture);
    m.BusyUserInterface(c.uiTurnMs);
    const MeasureOutcome out = m.Run(c.position, 12);
    ASSERT_TRUE(out.refused.empty()) << out.refused;
    EXPECT_EQ(out.strokesCaptured, 12);
    const MeasurementRecord& r = m.Record();
    EXPECT_EQ(r.StrokeCount, 20);
    EXPECT_EQ(r.GaugePositionIndex, c.position - 1) << "chosen or recognised";
    for (int b = 0; b < 4; ++b) {
        EXPECT_NEAR(r.BlockMean[b][0], hw.toolpackH, 0.05) << "block " << b;
        EXPECT_NEAR(r.BlockMean[b][1], hw.toolpackV, 0.05) << "block " << b;
    }
    ASSERT_EQ(r.DomingMeasured, 1);
    for (int first : {0, 2}) {
        EXPECT_NEAR(r.DomeStationMisalignment[first], hw.domeH, 0.3);
        EXPECT_NEAR(r.DomeStationMisalignment[first + 1], hw.domeV, 0.3);
    }
    EXPECT_NEAR(r.SpeedCpm, c.cpm, 1);
    const GaugePosition& p = m.app.setup.Positions[c.position - 1];
    const float middle = (p.ZoneFrom + p.ZoneTo) / 2.0f;
    EXPECT_GT(r.ForwardWindowStart, p.ZoneFrom);
    EXPECT_LT(r.ForwardWindowStart, r.ForwardWindowEnd);
    EXPECT_LT(r.ForwardWindowEnd, middle);
    EXPECT_GT(r.ReturnWindowStart, middle);
    EXPECT_LT(r.ReturnWindowStart, r.ReturnWindowEnd);
    EXPECT_LT(r.ReturnWindowEnd, p.ZoneTo);
}

TEST_P(MeasurementMatrix, NoiseAndScatterStayClose) {
    const Case c = GetParam();
    test::MeasurementRig quiet(Machine(c, true), c.usb, c.autoCapture);
    quiet.BusyUserInterface(c.uiTurnMs);
    ASSERT_TRUE(quiet.Run(c.position, 12).refused.empty());
    MeasurementRecord runs[2];
    for (int seed : {1, 2}) {
        HardwareConfig hw = Machine(c, false);
        // The wobble within a stroke moves the short domer windows apart.
        hw.vibrationThou = 0;
        hw.seed = static_cast<std::uint64_t>(seed);
        test::MeasurementRig m(hw, c.usb, c.autoCapture);
        m.BusyUserInterface(c.uiTurnMs);
        const MeasureOutcome out = m.Run(c.position, 12);
        ASSERT_EQ(out.strokesCaptured, 12) << "seed " << seed;
        runs[seed - 1] = m.Record();
        for (int b = 0; b < 4; ++b) {
            EXPECT_NEAR(runs[seed - 1].BlockMean[b][0], hw.toolpackH, 0.2)
                << "seed " << seed << " block " << b;
            EXPECT_NEAR(runs[seed - 1].BlockMean[b][1], hw.toolpackV, 0.2)
                << "seed " << seed << " block " << b;
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(runs[seed - 1].DomeStationMisalignment[i],
                        quiet.Record().DomeStationMisalignment[i], 0.2)
                << "seed " << seed << " dome " << i;
    }
    for (int b = 0; b < 4; ++b)
        for (int e = 0; e < 2; ++e)
            EXPECT_NEAR(runs[0].BlockMean[b][e], runs[1].BlockMean[b][e], 0.2)
                << "block " << b << " element " << e;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(runs[0].DomeStationMisalignment[i], runs[1].DomeStationMisalignment[i], 0.2);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (bool usb : {true, false})
        for (bool autoCapture : {true, false})
            for (int position : {1, 2})
                for (int cpm : {400, 120}) cases.push_back({usb, autoCapture, position, cpm});
    // The PC card's triggered blocks at the die end, where the nose taper
    // meets the trigger: the speeds around the default.
    for (bool autoCapture : {true, false})
        for (int cpm : {250, 260, 350}) cases.push_back({false, autoCapture, 2, cpm});
    // Two turns may come between polls: half the ring's 794 ms of the fast
    // scan, 1984 ms of the low-speed scan.
    for (bool autoCapture : {true, false})
        for (int position : {1, 2})
            for (int cpm : {400, 120})
                cases.push_back({true, autoCapture, position, cpm, cpm == 120 ? 980 : 390});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Paths, MeasurementMatrix, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             return std::string(c.usb ? "usb" : "pccard") +
                                    (c.autoCapture ? "_auto" : "_manual") + "_pos" +
                                    std::to_string(c.position) + "_" + std::to_string(c.cpm) +
                                    "cpm" + (c.uiTurnMs ? "_busy_ui" : "");
                         });

}  // namespace
}  // namespace qv
