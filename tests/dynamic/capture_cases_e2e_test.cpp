// The capture's special cases against the simulated bodymaker: doming and
// its override, stroke counts, gaps inside the zone, a dead sensor and a
// board that stops delivering.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "acquisition/hardware_not_detected_dlg.h"
#include "acquisition/sensor_fault_dlg.h"
#include "measurement_fixture.h"

namespace qv {
namespace {

// Runs whole captures against a simulated machine and checks the record they leave, or the reason
// they ended. A test describes the machine in a HardwareConfig, builds a rig from it, changes the
// set-up if needed and then calls Run with a position, a stroke count and, where the strokes may
// never come, a limit in seconds. The set-up has to be complete before Run. Tests on this fixture
// run once for each value of its parameter, over USB and over the PC card; the slow-poll test
// stands apart and uses USB.
class EachPath : public ::testing::TestWithParam<bool> {};  // true: USB

TEST_P(EachPath, RamBarelyEnteringGivesNoDomingUnlessOverridden) {
    HardwareConfig hw = test::MachineAt(2, 400, true);
    hw.sleeveEndDeg = 178;  // the ram shows for 4° around front dead centre
    test::MeasurementRig plain(hw, GetParam(), true);
    ASSERT_EQ(plain.Run(2, 12).strokesCaptured, 12);
    EXPECT_EQ(plain.Record().DomingMeasured, 0);
    EXPECT_EQ(plain.Record().DomeStationMisalignment[0], kDomeNotAvailable);

    test::MeasurementRig overridden(hw, GetParam(), true);
    // This setting is the one difference between the two rigs, so the doming result of the second
    // comes from the override.
    overridden.app.setup.DomingOverride = 1;
    ASSERT_EQ(overridden.Run(2, 12).strokesCaptured, 12);
    const MeasurementRecord& r = overridden.Record();
    EXPECT_EQ(r.DomingMeasured, 1);
    // Override window over position 2's zone: from 'JUST BEFORE DOMER' − 1 (163°).
    EXPECT_NEAR(r.DomingWindowStart, 163 + (r.DomingWindowEnd - 163) / 63, 0.5);
    EXPECT_GE(r.DomingWindowEnd, 181 + 15 - 1);
    EXPECT_NE(r.DomingWindowEnd, r.DomingWindowStart);
}

TEST_P(EachPath, StrokeCountsFollowTheStore) {
    struct Row {
        bool autoCapture;
        int strokes;
        int count;
        // The record counts two for each captured stroke, up to 20: 1 gives 2, 7 gives 14, and 13
        // gives 20 instead of 26. The view option follows the count, with first and last strokes
        // already chosen at 14.
        int viewOption;
    } rows[] = {{false, 1, 2, kFirstFiveStrokes},
                {true, 7, 14, kFirstAndLastFiveStrokes},
                {true, 13, 20, kFirstAndLastFiveStrokes}};
    for (const Row& row : rows) {
        test::MeasurementRig m(test::MachineAt(1, 400, true), GetParam(), row.autoCapture);
        if (!row.autoCapture) m.app.setup.Positions[0].ForwardEnd = 98;
        ASSERT_EQ(m.Run(1, row.strokes).strokesCaptured, row.strokes);
        EXPECT_EQ(m.Record().StrokeCount, row.count) << row.strokes << " strokes";
        EXPECT_EQ(m.app.document.state.ViewOption, row.viewOption) << row.strokes << " strokes";
    }
}

TEST_P(EachPath, SpecialCaptureBridgesAGapInTheZone) {
    HardwareConfig hw = test::MachineAt(1, 400, true);
    hw.rangeGapFromDeg = 212;
    // 400 cpm is 2400° a second, so 36° last 15 ms, which is 300 samples.
    hw.rangeGapDeg = 36;  // 300 samples at 400 cpm and 20000 samples per second
    test::MeasurementRig split(hw, GetParam(), true);
    // The time limit ends the run, as the stroke count is not reached; 5 s at 400 cpm would
    // otherwise give 33 strokes.
    EXPECT_EQ(split.Run(1, 12, 5).strokesCaptured, 0)
        << "each half of the zone is implausible alone";

    test::MeasurementRig bridged(hw, GetParam(), true);
    bridged.app.setup.SpecialDataCapture = 1;
    ASSERT_EQ(bridged.Run(1, 12).strokesCaptured, 12);
    const MeasurementRecord& r = bridged.Record();
    EXPECT_EQ(r.GaugePositionIndex, 0);
    // The gap ends at 212 + 36 = 248, so an end beyond 280 shows that the part after it was taken
    // in.
    EXPECT_GT(r.ReturnWindowEnd, 280) << "the zone runs to its true exit";
    EXPECT_NEAR(r.BlockMean[0][0], hw.toolpackH, 0.05);
    EXPECT_NEAR(r.BlockMean[3][1], hw.toolpackV, 0.05);
}

TEST_P(EachPath, AReversedManualWindowRejectsEveryStroke) {
    for (const char* part : {"forward", "return", "doming"}) {
        SCOPED_TRACE(part);
        // Automatic capture is off, so the windows of the set-up are the ones in use.
        test::MeasurementRig m(test::MachineAt(1, 400, true), GetParam(), false);
        GaugePosition& p = m.app.setup.Positions[0];
        if (part[0] == 'f') std::swap(p.ForwardStart, p.ForwardEnd);
        if (part[0] == 'r') std::swap(p.ReturnStart, p.ReturnEnd);
        if (part[0] == 'd') std::swap(p.DomingStart, p.DomingEnd);
        // Three seconds at 400 cpm hold 20 strokes, enough for the 12 asked for had they not been
        // rejected.
        EXPECT_EQ(m.Run(1, 12, 3).strokesCaptured, 0);
        EXPECT_TRUE(m.Record().IsEmpty()) << "no stroke of zeros or stale points";
    }
}

TEST_P(EachPath, TheDefaultSetUpRecoversTheDomeStationWithinTwoPerCent) {
    for (int position : {1, 2}) {
        SCOPED_TRACE(position);
        const HardwareConfig hw = test::MachineAt(position, 250, true);
        test::MeasurementRig m(hw, GetParam(), true);  // the default set-up's Auto capture
        ASSERT_EQ(m.Run(position, 12).strokesCaptured, 12);
        const MeasurementRecord& r = m.Record();
        EXPECT_EQ(r.GaugePositionIndex, position - 1);
        // Entries 0 and 1 are the horizontal and vertical result of the first strokes, 2 and 3
        // those of the last.
        for (int first : {0, 2}) {
            EXPECT_NEAR(r.DomeStationMisalignment[first], hw.domeH, 0.02 * hw.domeH);
            EXPECT_NEAR(r.DomeStationMisalignment[first + 1], hw.domeV, 0.02 * hw.domeV);
        }
    }
}

TEST_P(EachPath, DriftCountsFromTheStartOfTheCaptureNotOfTheProgram) {
    HardwareConfig hw = test::MachineAt(1, 400, true);
    hw.driftH = 1.0;  // thou per minute
    test::MeasurementRig m(hw, GetParam(), true);
    // Counted from here, the drift would reach 60 thou before the first stroke.
    m.clock.Sleep(60 * 60 * 1000);  // the program has been open for an hour
    ASSERT_EQ(m.Run(1, 12).strokesCaptured, 12);
    const MeasurementRecord& first = m.Record();
    // The first strokes come within a second of arming: well under 0.05 thou of drift.
    EXPECT_NEAR(first.BlockMean[0][0], hw.toolpackH, 0.05);
    // Copied as a number, because the second run fills the record again. Twelve strokes take 1.8
    // s, or 0.03 thou of drift, so drift carried over from the first run would exceed the
    // tolerance of 0.01 below.
    const float firstMean = first.BlockMean[0][0];
    ASSERT_EQ(m.Run(1, 12).strokesCaptured, 12);
    EXPECT_NEAR(m.Record().BlockMean[0][0], firstMean, 0.01) << "a second run reads the same";
}

TEST(SlowPolls, TheRingKeepsEveryStrokeWhenTheUserInterfaceIsSlow) {
    struct Row {
        int position;
        int cpm;
        std::vector<int> turnsMs;
    };
    // The fast scan's ring holds 794 ms, the low-speed scan's 1984 ms; two
    // turns may come between polls, so the longest turns leave a ring length.
    const Row rows[] = {
        {1, 250, {0, 100, 250, 390}}, {2, 400, {0, 100, 250, 390}}, {1, 120, {0, 500, 980}}};
    for (const Row& row : rows)
        for (int turnMs : row.turnsMs)
            for (bool special : {false, true}) {
                SCOPED_TRACE(testing::Message() << row.cpm << " cpm, turns of " << turnMs
                                                << " ms, special capture " << special);
                test::MeasurementRig m(test::MachineAt(row.position, row.cpm, false), true, true);
                m.app.setup.SpecialDataCapture = special;
                m.BusyUserInterface(turnMs);
                const double seconds = 12;
                // A stroke count of 0 sets no target, so the run lasts for the given time.
                const MeasureOutcome out = m.Run(1, 0, seconds);
                // 12 s give 50 strokes at 250 cpm, 80 at 400 and 24 at 120; one more or less
                // allows for strokes cut off at either end.
                const int inRun = static_cast<int>(seconds * row.cpm / 60);
                EXPECT_GE(out.strokesCaptured, inRun - 1);
                EXPECT_LE(out.strokesCaptured, inRun + 1);
                EXPECT_NEAR(m.Record().SpeedCpm, row.cpm, 1);
            }
}

TEST_P(EachPath, DeadSensorOnTheFirstStrokeEndsTheCapture) {
    HardwareConfig hw = test::MachineAt(1, 400, true);
    hw.sensorFault = {2, true};
    test::MeasurementRig m(hw, GetParam(), true);
    const MeasureOutcome out = m.Run(1, 12);
    EXPECT_EQ(out.end, CaptureEnd::SensorFault);
    EXPECT_EQ(out.strokesCaptured, 0);
    const ScriptedUi::Shown* box = m.ui.Last(kSensorFaultDialogId);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption, "Sensor Fault");
    // rfind from position 0 returns 0 just when the text begins with these words, so what follows
    // the bracket is left open.
    EXPECT_EQ(box->texts.back().rfind("Out of range: Sensor 2 (", 0), 0u) << box->texts.back();
    EXPECT_TRUE(m.Record().IsEmpty()) << "nothing recorded";
}

TEST_P(EachPath, StalledBoardKeepsTheStrokesSoFar) {
    HardwareConfig hw = test::MachineAt(1, 400, true);
    // The board goes silent after 3 s, about 20 strokes at 400 cpm, while the run may last 60 s.
    // Ending in under 20 s shows that the stall stopped it and not the time limit.
    hw.stallAfterS = 3;
    test::MeasurementRig m(hw, GetParam(), true);
    const MeasureOutcome out = m.Run(1, 0, 60);
    EXPECT_EQ(out.end, CaptureEnd::Stalled);
    EXPECT_NE(m.ui.Last(kHardwareNotDetectedDialogId), nullptr);
    EXPECT_GT(out.strokesCaptured, 3);
    EXPECT_EQ(m.Record().StrokeCount, out.strokeCount);
    EXPECT_GT(m.Record().StrokeCount, 6);
    EXPECT_LT(out.runMs, 20000);
}

INSTANTIATE_TEST_SUITE_P(Paths, EachPath, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // GoogleTest adds this to the test name, so it must be unique and
                             // made of letters, digits or underscores.
                             return info.param ? "usb" : "pccard";
                         });

}  // namespace
}  // namespace qv
