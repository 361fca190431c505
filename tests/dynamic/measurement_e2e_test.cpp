// Whole dynamic measurements against the simulated bodymaker under the
// virtual clock, on both paths, in Auto and Manual capture, at both gauge
// positions, fast and with the low-speed option, and on the USB path with a
// user interface so slow that the board's ring is polled about a ring
// length apart; and machines that move, drift or hold the ram off the
// centre, whose motion the record must carry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "measurement_fixture.h"
#include "record/stroke_statistics.h"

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

// A machine that moves: the sleeve through the tool-pack, the return stroke
// apart from the forward one, a drift over the run, the ram off the centre.
enum class Motion { Movement, ReturnShift, Drift, RamOffset };

struct MotionCase {
    bool usb;
    bool autoCapture;
    int position;
    Motion motion;
};

class MotionMatrix : public ::testing::TestWithParam<MotionCase> {};

TEST_P(MotionMatrix, TheRecordCarriesWhatTheMachineDoes) {
    const MotionCase c = GetParam();
    const int cpm = 400;
    HardwareConfig hw = test::MachineAt(c.position, cpm, true);
    switch (c.motion) {
        case Motion::Movement:
            hw.movementH = 2.0;
            hw.movementV = -1.0;
            break;
        case Motion::ReturnShift:
            hw.returnShiftH = 1.5;
            hw.returnShiftV = -0.7;
            break;
        case Motion::Drift:
            hw.movementH = 2.0;  // a forward range, so the return blocks carry the drift figure
            hw.driftV = 30.0;    // thou per minute
            break;
        case Motion::RamOffset:
            hw.ramH = 2.5;
            hw.ramV = -1.8;
            break;
    }
    test::MeasurementRig m(hw, c.usb, c.autoCapture);
    ASSERT_EQ(m.Run(c.position, 12).strokesCaptured, 12);
    const MeasurementRecord& r = m.Record();
    const RunFigures f = ComputeRunFigures(r, true, kDomeScaleBeforeDrawing);
    switch (c.motion) {
        case Motion::Movement: {
            // The sleeve moves from the zone entry to the sleeve end, 40° later.
            const float entry = 180.0f - static_cast<float>(hw.zoneWidthDeg) / 2;
            const auto along = [entry](float angle) {
                return std::clamp((angle - entry) / 40.0f, 0.0f, 1.0f);
            };
            const float moved = along(r.ForwardWindowEnd) - along(r.ForwardWindowStart);
            // FitChange is the line at the first point minus the line at the last.
            EXPECT_NEAR(f.FitChange[0], -2.0f * moved, 0.1);
            EXPECT_NEAR(f.FitChange[1], 1.0f * moved, 0.1);
            break;
        }
        case Motion::ReturnShift:
            EXPECT_NEAR(f.ForwardReturnShift[0], 1.5, 0.05);
            EXPECT_NEAR(f.ForwardReturnShift[1], -0.7, 0.05);
            break;
        case Motion::Drift: {
            // The last five strokes come at least seven strokes after the first five.
            const float least = 30.0f * 7 / cpm;
            EXPECT_GT(f.Drift[1], 0.8f * least);
            EXPECT_LT(f.Drift[1], 4.0f * least);
            EXPECT_NEAR(f.Drift[0], 0.0, 0.05);
            break;
        }
        case Motion::RamOffset: {
            ASSERT_EQ(r.DomingMeasured, 1);
            // Doming points between the sleeve end and the dome station read the ram's offset.
            const float sleeveEnd = 180.0f - static_cast<float>(hw.zoneWidthDeg) / 2 + 40;
            const float spacing = (r.DomingWindowEnd - r.DomingWindowStart) / 31;
            int read = 0;
            for (int j = 0; j < 32; ++j) {
                const float angle = r.DomingWindowStart + j * spacing;
                if (angle < sleeveEnd + 2 || angle > hw.domeEntryDeg - 2) continue;
                ++read;
                EXPECT_NEAR(r.FirstDomingProfile[j][0], 2.5, 0.05) << j;
                EXPECT_NEAR(r.LastDomingProfile[j][1], -1.8, 0.05) << j;
            }
            EXPECT_GT(read, 0);
            break;
        }
    }
}

std::vector<MotionCase> MotionCases() {
    std::vector<MotionCase> cases;
    for (bool usb : {true, false})
        for (bool autoCapture : {true, false})
            for (int position : {1, 2})
                for (Motion motion :
                     {Motion::Movement, Motion::ReturnShift, Motion::Drift, Motion::RamOffset})
                    cases.push_back({usb, autoCapture, position, motion});
    return cases;
}

std::string MotionCaseName(const ::testing::TestParamInfo<MotionCase>& info) {
    const MotionCase& c = info.param;
    const char* const motions[] = {"movement", "return_shift", "drift", "ram_offset"};
    return std::string(c.usb ? "usb" : "pccard") + (c.autoCapture ? "_auto" : "_manual") + "_pos" +
           std::to_string(c.position) + "_" + motions[static_cast<int>(c.motion)];
}

INSTANTIATE_TEST_SUITE_P(Paths, MotionMatrix, ::testing::ValuesIn(MotionCases()), MotionCaseName);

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
