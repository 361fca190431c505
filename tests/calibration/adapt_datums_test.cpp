/*
 * Checks how stored datums are carried over when the wear-bar position or the orientation changes.
 * Turns are compared with a table of expected signs and swaps and with a reference worked out from
 * the sensor places, so a mistake in one would show against the other. Wear-bar moves are checked
 * by the share each position contributes, and the last test joins both changes to fix their order.
 */
#include "calibration/adapt_datums.h"

#include <gtest/gtest.h>

#include "model/sensor_places.h"

namespace qv {
namespace {

GaugeCalibration Datums(double h, double v, std::int16_t wearBars, std::int16_t orientation,
                        double w = 0.0) {
    GaugeCalibration c;
    c.horizontalDatum = h;
    c.verticalDatum = v;
    c.calibratedWearBars = wearBars;
    c.calibratedOrientation = orientation;
    c.wearBarCompensation = w;
    return c;
}

// Reference: the offsets of the physical pairs (Sensor 1 − Sensor 3,
// Sensor 2 − Sensor 4) found from (h, v) in orientation a, and seen again
// from orientation d.
std::pair<double, double> Reference(double h, double v, int a, int d) {
    // Per orientation, h and v as ±p13 or ±p24: sensor voltages p13 on 1, p24 on 2, 0 on 3 and 4.
    const auto matrix = [](int o) {
        // Leaving sensors 3 and 4 at zero loses nothing, because a datum holds only the difference
        // across each opposite pair.
        const auto volt = [](int sensor, double p13, double p24) {
            return sensor == 1 ? p13 : sensor == 2 ? p24 : 0.0;
        };
        // A datum pair is (left − right, top − bottom).
        const auto pair = [&](double p13, double p24) {
            const auto at = [&](int place) { return volt(SensorAt(o, place), p13, p24); };
            return std::pair{at(1) - at(3), at(0) - at(2)};
        };
        // Putting one volt on sensor 1 alone and then on sensor 2 alone gives the two columns of
        // the matrix.
        const auto [h13, v13] = pair(1, 0);
        const auto [h24, v24] = pair(0, 1);
        return std::array<double, 4>{h13, h24, v13, v24};
    };
    const auto A = matrix(a);
    const auto D = matrix(d);
    // A is a signed permutation, so its inverse is its transpose.
    const double p13 = A[0] * h + A[2] * v;
    const double p24 = A[1] * h + A[3] * v;
    return {D[0] * p13 + D[1] * p24, D[2] * p13 + D[3] * p24};
}

TEST(AdaptDatumsTest, EveryOrientationChangeKeepsEachSensorPair) {
    // The two values differ in size and sign, so a wrong swap or a wrong sign cannot give the
    // right result by chance.
    const double h = 0.3, v = -0.2;
    struct Case {
        std::int16_t from, to;
        double h, v;
    };
    const Case cases[] = {
        {0, 1, -h, v}, {1, 0, -h, v}, {0, 2, v, -h}, {0, 3, v, h}, {1, 2, v, h},
        {1, 3, v, -h}, {2, 0, -v, h}, {2, 1, v, h},  {3, 0, v, h}, {3, 1, -v, h},
        {2, 3, h, -v}, {3, 2, h, -v}, {0, 0, h, v},  {2, 2, h, v},
    };
    for (const auto& c : cases) {
        GaugeCalibration cal = Datums(h, v, 1, c.from);
        AdaptDatums(cal, 1, c.to);
        // Exact comparison works because, without compensation, a turn only swaps and negates the
        // values.
        EXPECT_EQ(cal.horizontalDatum, c.h) << c.from << "->" << c.to;
        EXPECT_EQ(cal.verticalDatum, c.v) << c.from << "->" << c.to;
        EXPECT_EQ(cal.calibratedOrientation, c.to);
        const auto [rh, rv] = Reference(h, v, c.from, c.to);
        EXPECT_EQ(rh, c.h) << "reference " << c.from << "->" << c.to;
        EXPECT_EQ(rv, c.v) << "reference " << c.from << "->" << c.to;
    }
}

TEST(AdaptDatumsTest, WearBarMovesRemoveTheOldShareAndAddTheNew) {
    const float g = 0.159f;
    const double w = -1.0605;
    struct Case {
        std::int16_t from, to;
        double dh, dv;
    };
    // The horizontal and vertical shares are 0 and 1 at position 0, 0.5769 and 0.7384 at 1, and
    // 0.5 and 0.866 at 2. A datum holds minus g times w times the horizontal share, and plus that
    // product for the vertical one.
    const Case cases[] = {
        {0, 2, -0.5 * g * w, -g * w + 0.866 * g * w},  // ≈ +0.08431, +0.02260
        {0, 1, -0.5769 * g * w, -g * w + 0.7384 * g * w},
        {2, 0, 0.5 * g * w, -0.866 * g * w + g * w},
        {1, 5, 0.5769 * g * w, -0.7384 * g * w},  // no share outside 0..2
    };
    for (const auto& c : cases) {
        GaugeCalibration cal = Datums(0.01, 0.02, c.from, 0, w);
        cal.punchGain = g;
        AdaptDatums(cal, c.to, 0);
        EXPECT_NEAR(cal.horizontalDatum, 0.01 + c.dh, 1e-12) << c.from << "->" << c.to;
        EXPECT_NEAR(cal.verticalDatum, 0.02 + c.dv, 1e-12) << c.from << "->" << c.to;
        EXPECT_EQ(cal.calibratedWearBars, c.to);
    }
    GaugeCalibration cal = Datums(0.0, 0.0, 0, 0, w);
    cal.punchGain = g;
    AdaptDatums(cal, 2, 0);
    EXPECT_NEAR(cal.horizontalDatum, 0.08431, 1e-5);
    EXPECT_NEAR(cal.verticalDatum, 0.02260, 1e-5);
}

TEST(AdaptDatumsTest, WorkedOrientationExampleAndNoChangeWhenAlreadyThere) {
    GaugeCalibration cal = Datums(0.3, -0.2, 0, 0);
    AdaptDatums(cal, 0, 2);
    EXPECT_EQ(cal.horizontalDatum, -0.2);
    EXPECT_EQ(cal.verticalDatum, -0.3);

    // With a compensation of -1 in force, the exact comparison also shows that nothing is left
    // over when position and orientation stay the same.
    GaugeCalibration same = Datums(0.3, -0.2, 1, 3, -1.0);
    AdaptDatums(same, 1, 3);
    EXPECT_EQ(same.horizontalDatum, 0.3);
    EXPECT_EQ(same.verticalDatum, -0.2);
}

TEST(AdaptDatumsTest, CompensationIsTakenOutBeforeTurningAndPutBackAfter) {
    const double w = -0.6 * 0.707;
    GaugeCalibration cal = Datums(0.3, -0.2, 1, 0, w);
    const double g = cal.punchGain;
    AdaptDatums(cal, 2, 2);
    // The shares of position 1 are taken out first, then the turn from 0 to 2 maps h and v to v
    // and -h, and only then are the shares of position 2 added. Turning first would put the old
    // shares on the wrong axis.
    const double h1 = 0.3 + g * w * 0.5769, v1 = -0.2 - g * w * 0.7384;
    EXPECT_NEAR(cal.horizontalDatum, v1 - g * w * 0.5, 1e-15);
    EXPECT_NEAR(cal.verticalDatum, -h1 + g * w * 0.866, 1e-15);
}

}  // namespace
}  // namespace qv
