/*
 * Checks how sensor voltages are judged, first one sensor at a time, then as a set of four, and
 * how the result is put into words. The single-sensor classes feed the fault test, while the live
 * screen's status depends on the sums of opposite sensors and on a power-off level. The dialog
 * tests go through a scripted UI that records what was shown, and they depend on the mapping from
 * channel order to sensor numbers.
 */
#include "acquisition/sensor_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "acquisition/sensor_fault_dlg.h"
#include "platform/scripted_ui.h"

namespace qv {
namespace {

TEST(SensorCheck, ClassifiesByVoltageBands) {
    struct Case {
        double volts;
        SensorClass expected;
    };
    // The values sit on and beside each band edge: 0.1, 0.5, 9.0 and 9.9 V themselves are all
    // marginal. NaN must be out of range, although every ordered comparison with it is false.
    const Case cases[] = {
        {-0.3, SensorClass::OutOfRange},
        {0.05, SensorClass::OutOfRange},
        {0.1, SensorClass::Marginal},
        {0.5, SensorClass::Marginal},
        {0.51, SensorClass::Good},
        {5.0, SensorClass::Good},
        {8.99, SensorClass::Good},
        {9.0, SensorClass::Marginal},
        {9.5, SensorClass::Marginal},
        {9.9, SensorClass::Marginal},
        {9.95, SensorClass::OutOfRange},
        {10.0, SensorClass::OutOfRange},
        {std::numeric_limits<double>::quiet_NaN(), SensorClass::OutOfRange},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifySensor(c.volts), c.expected) << c.volts;
}

TEST(SensorCheck, FaultNeedsOneOutOfRangeAndTwoGood) {
    struct Case {
        std::array<double, 4> volts;
        bool fault;
    };
    // Marginal sensors count for neither side. With 9.95, 5.0, 9.5 and 9.95 V two are out of range
    // but only the 5.0 V one is good, so there is no fault; 0.05 and 0.3 V beside two at 5.0 V is
    // one.
    const Case cases[] = {
        {{0.05, 0.05, 0.05, 0.05}, false},  // powered off
        {{9.95, 5.0, 5.0, 9.95}, true},
        {{9.95, 5.0, 9.5, 9.95}, false},  // only one good
        {{0.0, 5.0, 5.0, 5.0}, true},
        {{9.95, 9.95, 9.95, 9.95}, false},  // nothing in front of any sensor
        {{5.0, 5.0, 5.0, 9.9}, false},      // none out of range
        {{0.05, 0.3, 5.0, 5.0}, true},
    };
    for (const Case& c : cases) {
        std::array<double, 4> v = c.volts;
        // next_permutation stops after the highest order, so the loop must start from the sorted
        // one to visit them all. Equal voltages are not repeated: 0.0 with three times 5.0 gives
        // four orders.
        std::sort(v.begin(), v.end());
        do {  // the same answer for every order of the channels
            EXPECT_EQ(SensorFaultTest(v), c.fault)
                << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
        } while (std::next_permutation(v.begin(), v.end()));
    }
}

TEST(SensorCheck, ReadingStatusOfALiveScreen) {
    struct Case {
        double top, left, bottom, right;
        ReadingState expected;
    };
    // No reading needs both pair sums above 19 V. At 9.5 + 9.5 the vertical pair is exactly 19 and
    // the screen stays valid, even though the horizontal pair sums to 19.6. One sensor at 0.2 V is
    // enough to leave the power-off state.
    const Case cases[] = {
        {0.05, 0.05, 0.05, 0.05, ReadingState::PowerOff},
        {0.19, 0.19, 0.19, 0.2, ReadingState::Valid},
        {9.8, 9.8, 9.8, 9.8, ReadingState::NoReading},
        {9.5, 9.8, 9.5, 9.8, ReadingState::Valid},  // top + bottom exactly 2 × 9.5
        {9.8, 1.0, 9.8, 9.8, ReadingState::Valid},  // the horizontal pair sees metal
        {2.0, 9.9, 3.0, 9.9, ReadingState::Valid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadingStatus(c.top, c.left, c.bottom, c.right, 9.5f), c.expected)
            << c.top << " " << c.left;
    EXPECT_STREQ(ReadingStatusText(ReadingState::PowerOff), "Power Off");
    EXPECT_STREQ(ReadingStatusText(ReadingState::NoReading), "No Reading");
}

TEST(SensorFaultDlg, NamesTheSensorsOutOfRangeInTheirOwnNumbers) {
    // ch0..ch3 are Sensors 1, 3, 2, 4.
    EXPECT_EQ(OutOfRangeText({5.0, 5.0, 10.0, 0.02}),
              "Out of range: Sensor 2 (10.00 V), Sensor 4 (0.02 V).");
    EXPECT_EQ(OutOfRangeText({9.95, 5.0, 5.0, 5.0}), "Out of range: Sensor 1 (9.95 V).");
    EXPECT_EQ(OutOfRangeText({5.0, 5.0, 5.0, 5.0}), "");
    ScriptedUi ui;
    // The zero is on ch1, which must be reported as Sensor 3, not Sensor 2.
    ShowSensorFault(ui, {5.0, 0.0, 5.0, 5.0});
    EXPECT_EQ(ui.Last(231)->texts.back(), "Out of range: Sensor 3 (0.00 V).");
}

TEST(SensorFaultDlg, ShowsTheFourParagraphsAndOk) {
    ScriptedUi ui;
    // With all four sensors in range there is no out-of-range line, so the box must hold exactly
    // the four fixed paragraphs.
    ShowSensorFault(ui, {5.0, 5.0, 5.0, 5.0});
    const auto* shown = ui.Last(231);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->caption, "Sensor Fault");
    EXPECT_EQ(shown->buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(shown->texts, (std::vector<std::string>{
                                "The readings from the sensors suggests that there may be a fault.",
                                "The fault could be a damaged cable or in the connector, possibly "
                                "caused by coolant contamination.",
                                "Each sensor can be checked by placing a metal object, such as a "
                                "screwdriver blade, in front of the "
                                "sensing face and observing the voltage reading as given on the "
                                "Calibration or Static Measurement "
                                "page.",
                                "It should be 10V (or very close) when nothing is in front of the "
                                "sensor, but decrease to about 0 "
                                "to 1V when the metal object is held against the sensor face.",
                            }));
}

}  // namespace
}  // namespace qv
