// The measurement-zone reset against the simulated bodymaker, and Auto
// capture recognising the position by what it learned.

#include <gtest/gtest.h>

#include <memory>

#include "dynamic/zone_reset.h"
#include "measurement_fixture.h"
#include "model/field_text.h"

namespace qv {
namespace {

class ZoneReset : public ::testing::TestWithParam<bool> {};  // true: USB

// The first loop learns both positions and the second measures on each machine again. They stay
// separate because recognition needs both ratios in place; in a single loop position 2 would still
// have 0 when position 1 is measured.
TEST_P(ZoneReset, LearnsEachPositionAndAutoCaptureRecognisesIt) {
    const HardwareConfig machines[2] = {test::MachineAt(1, 300, false),
                                        test::MachineAt(2, 300, false)};
    test::MeasurementRig m(machines[0], GetParam(), true);
    SetupFile& setup = m.app.setup;
    // Cleared so that a later match can rest only on ratios learned in this test.
    setup.Positions[0].RecognitionRatio = setup.Positions[1].RecognitionRatio = 0;
    // An offset shifts the zone away from being centred on 180: with a width of 146 it would run
    // from 111 to 257.
    setup.Positions[1].ZoneOffset = 4;
    for (int p = 0; p < 2; ++p) {
        UseRig(m.app.acquisition, std::make_unique<HardwareRig>(machines[p], m.clock));
        m.app.acquisition.CardPresent = false;
        // Half a second at 300 cpm is two and a half strokes.
        m.clock.Advance(500'000);  // the machine runs for a moment
        ASSERT_TRUE(ResetMeasurementZone(m.app, p, setup)) << "position " << p + 1;
        const GaugePosition& g = setup.Positions[p];
        EXPECT_NEAR(g.ZoneWidth, machines[p].zoneWidthDeg, 2);
        EXPECT_EQ(g.ZoneWidth % 2, 0);
        EXPECT_EQ(g.ZoneFrom, g.ZoneOffset + 180 - g.ZoneWidth / 2);
        EXPECT_EQ(g.ZoneTo, g.ZoneFrom + g.ZoneWidth);
        const ScriptedUi::Shown* box = m.ui.Last(kZoneResetDialogId);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->texts[1], p == 0 ? "1st IRON" : "3rd IRON");
    }
    EXPECT_NEAR(setup.InRangeVolts, 9.5, 0.3);
    // The stable ram region starts where the sleeve hands over to the ram.
    for (int p = 0; p < 2; ++p) {
        // The ratio is the distance from the sleeve's end to the middle of the zone at 180,
        // divided by half the zone width. A sleeve ending at 125 in a 220 degree zone would give 2
        // * 55 / 220 = 0.5.
        const double ram = 2 * (180 - SleeveEndDeg(machines[p])) / machines[p].zoneWidthDeg;
        EXPECT_NEAR(setup.Positions[p].RecognitionRatio, ram, 0.03) << "position " << p + 1;
    }

    for (int p = 0; p < 2; ++p) {
        UseRig(m.app.acquisition, std::make_unique<HardwareRig>(machines[p], m.clock));
        m.app.acquisition.CardPresent = false;
        ASSERT_EQ(m.Run(1, 6).strokesCaptured, 6);
        // The set-up is not told which machine is fitted, so the index in the record shows which
        // position was recognised.
        EXPECT_EQ(m.Record().GaugePositionIndex, p);
    }
}

TEST_P(ZoneReset, StoppedMachineStoresNothing) {
    HardwareConfig hw = test::MachineAt(1, 300, false);
    hw.state = MachineState::Stopped;
    test::MeasurementRig m(hw, GetParam(), true);
    // A copy, taken before the reset, because the reset works on m.app.setup itself.
    const SetupFile before = m.app.setup;
    EXPECT_FALSE(ResetMeasurementZone(m.app, 0, m.app.setup));
    ASSERT_NE(m.ui.Last(kZoneNotResetDialogId), nullptr);
    EXPECT_EQ(m.ui.Last(kZoneResetDialogId), nullptr);
    EXPECT_EQ(m.app.setup.Positions[0].ZoneWidth, before.Positions[0].ZoneWidth);
    // InRangeVolts belongs to the whole set-up rather than to one position, so a failed reset that
    // changed it would affect both.
    EXPECT_EQ(m.app.setup.InRangeVolts, before.InRangeVolts);
}

TEST(ZoneFieldText, ThreeWideWithTwoSpacesEachSide) {
    EXPECT_EQ(ZoneFieldText(70, 290), "  70  to  290");
}

INSTANTIATE_TEST_SUITE_P(Paths, ZoneReset, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // GoogleTest puts this text into the test name, so it must be unique
                             // for each parameter and hold only letters, digits or underscores.
                             return info.param ? "usb" : "pccard";
                         });

}  // namespace
}  // namespace qv
