// The dome-station misalignment from the DOMING points of a record.

#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "dynamic/dome_station.h"

namespace qv {
namespace {

// The first argument is the zone length in degrees, 290 − 70 = 220 in the tests below, and the
// second scales the result in proportion. A zone of zero still gives a finite factor.
TEST(DomeCompensation, CrankGeometryFactor) {
    EXPECT_NEAR(DomeCompensation(220, 1.0), 2.2808, 5e-4);
    EXPECT_NEAR(DomeCompensation(220, 2.0), 4.5616, 1e-3);
    EXPECT_NEAR(DomeCompensation(0, 1.0), 0.95, 1e-12);
}

// The four angles are the start and end of the before-domer window, then those of the in-domer
// window. The other arguments are the ends of the doming window that the record covers.
TEST(FitDomerWindows, PulledInsideOrNotAvailable) {
    const DomerWindows w{164, 167, 181, 191};
    auto inside = FitDomerWindows(w, 124, 244);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->b0, 164);
    EXPECT_EQ(inside->i1, 191);

    auto pulled = FitDomerWindows(w, 130, 188);
    ASSERT_TRUE(pulled);
    EXPECT_EQ(pulled->i1, 188);
    // An end at 188 shortens the in-domer window, but one at 184 yields no windows, although 181
    // still lies before it.
    EXPECT_FALSE(FitDomerWindows(w, 130, 184));

    // The 32 points over 165…205 are 40/31 = 1.29° apart, so the limit is 163.71. A start at 163
    // is pulled up to it. The window 160…163 ends before it and is refused.
    const double g = 165 - 40.0 / 31;  // a point before the first of 165…205
    auto early = FitDomerWindows({163, 166, 181, 191}, 165, 205);
    ASSERT_TRUE(early);
    EXPECT_DOUBLE_EQ(early->b0, g);
    EXPECT_FALSE(FitDomerWindows({160, 163, 181, 191}, 165, 205));
}

// A record whose DOMING points read `before` up to 175° and `before − jump`
// beyond, over the window 124…244 of 32 points.
MeasurementRecord DomingRecord(int strokeCount, Alignment before, Alignment jump) {
    // Both blocks are filled whatever strokeCount says, so a test that needs an empty last block
    // must clear it. The forward start 77 and return end 283 serve the recalculation, which
    // derives its zone from them.
    MeasurementRecord r;
    r.GaugePositionIndex = 0;
    r.StrokeCount = static_cast<std::int16_t>(strokeCount);
    r.DomingMeasured = 1;
    r.DomingWindowStart = 124;
    r.DomingWindowEnd = 244;
    r.ForwardWindowStart = 77;
    r.ReturnWindowEnd = 283;
    for (DomingBlock* block : {&r.FirstDoming, &r.LastDoming})
        for (auto& stroke : *block)
            for (int j = 0; j < kDomingPoints; ++j) {
                // The points are 120/31 = 3.87° apart: the point at 174.3° still reads `before`,
                // the next at 178.2° has jumped. The step thus falls between the before-domer
                // window ending at 167 and the in-domer window starting at 181.
                const bool in = 124 + j * 120.0 / 31 > 175;
                stroke[j] = {before[0] - (in ? jump[0] : 0), before[1] - (in ? jump[1] : 0)};
            }
    return r;
}

TEST(ComputeDomeStation, JumpTimesCompensation) {
    SetupFile setup;
    setup.Positions[0].ZoneFrom = 70;
    setup.Positions[0].ZoneTo = 290;
    MeasurementRecord r = DomingRecord(20, {1.0f, -2.0f}, {0.5f, -1.0f});
    ComputeDomeStation(r, setup, false);
    const double k = DomeCompensation(220, 1.0);
    EXPECT_NEAR(r.DomeStationMisalignment[0], 0.5 * k, 1e-5);
    EXPECT_NEAR(r.DomeStationMisalignment[1], -1.0 * k, 1e-5);
    EXPECT_NEAR(r.DomeStationMisalignment[2], 0.5 * k, 1e-5);
    EXPECT_FLOAT_EQ(r.BeforeDomerMean[0], 1.0f) << "nearest point to 165.5: the window holds none";
    EXPECT_FLOAT_EQ(r.InDomerMean[1], -1.0f);
    EXPECT_EQ(r.BeforeDomerStart, 164);
    EXPECT_EQ(r.InDomerEnd, 191);
    // The strokes read alike inside the domer, so there is no spread to report.
    EXPECT_EQ(r.DomeStationFigure1, 0);

    MeasurementRecord ten = DomingRecord(10, {1.0f, 0.0f}, {0.5f, 0.0f});
    // Zeroed points would compute to a misalignment of 0, which looks like perfect alignment. With
    // ten strokes the last block must give the not-available value instead, while its means are
    // plain zeros.
    ten.LastDoming = {};
    ComputeDomeStation(ten, setup, false);
    EXPECT_NEAR(ten.DomeStationMisalignment[0], 0.5 * k, 1e-5);
    EXPECT_EQ(ten.DomeStationMisalignment[2], kDomeNotAvailable);
    EXPECT_EQ(ten.BeforeDomerMean[2], 0.0f);
    EXPECT_EQ(ten.InDomerMean[3], 0.0f);
}

TEST(ComputeDomeStation, InDomerSpreadAndInterpolation) {
    SetupFile setup;
    setup.Positions[0].ZoneFrom = 70;
    setup.Positions[0].ZoneTo = 290;
    MeasurementRecord r = DomingRecord(20, {0, 0}, {0, 0});
    // A ramp in the horizontal element: value = angle − 181 inside the domer.
    for (auto& stroke : r.FirstDoming)
        for (int j = 0; j < kDomingPoints; ++j)
            stroke[j][0] = static_cast<float>(124 + j * 120.0 / 31 - 181);
    // The stored points inside 181…191 lie at 182.06, 185.94 and 189.81, a spread of 7.74.
    // Including the interpolated ends makes it 10.
    ComputeDomeStation(r, setup, false);
    // Interpolated ends 0 and 10, inside points symmetric: the reading is the middle.
    const double k = DomeCompensation(220, 1.0);
    EXPECT_NEAR(r.InDomerReadings[0][0][0], 5.0, 0.35);
    // Half the spread times the compensation, rounded: 10 × 2.2808 × 0.5 + 0.5 = 11.9, cut to 11.
    // Without the interpolated ends the figure would be 9.
    EXPECT_EQ(r.DomeStationFigure1, static_cast<int>(10.0 * k * 0.5 + 0.5));
}

// The horizontal elements 0 and 2 carry the not-available mark. The vertical ones may hold old
// contents, so a reader must test the horizontal element of a pair before using either.
TEST(ComputeDomeStation, NotAvailable) {
    SetupFile setup;
    setup.Positions[1].ZoneFrom = 107;
    setup.Positions[1].ZoneTo = 253;
    MeasurementRecord none = DomingRecord(20, {1, 1}, {1, 1});
    none.DomingMeasured = 0;
    none.DomeStationMisalignment[1] = 7.0f;
    ComputeDomeStation(none, setup, false);
    EXPECT_EQ(none.DomeStationMisalignment[0], kDomeNotAvailable);
    EXPECT_EQ(none.DomeStationMisalignment[2], kDomeNotAvailable);
    EXPECT_EQ(none.DomeStationMisalignment[1], 7.0f) << "other outputs keep their contents";

    MeasurementRecord narrow = DomingRecord(20, {1, 1}, {1, 1});
    // The same end that FitDomerWindows refuses above.
    narrow.DomingWindowEnd = 184;
    ComputeDomeStation(narrow, setup, false);
    EXPECT_EQ(narrow.DomeStationMisalignment[0], kDomeNotAvailable);
    EXPECT_EQ(narrow.InDomerEnd, 191) << "window angles stay written";

    // A damaged set-up's compensation factor gives no result, not a figure of NaN.
    for (const float factor :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Recalculation is requested here, the path on which the factor of the set-up reaches the
        // result.
        SetupFile damaged = setup;
        damaged.CompensationFactor = factor;
        MeasurementRecord r = DomingRecord(20, {1, 1}, {1, 1});
        ComputeDomeStation(r, damaged, true);
        EXPECT_EQ(r.DomeStationMisalignment[0], kDomeNotAvailable) << factor;
        EXPECT_EQ(r.DomeStationMisalignment[2], kDomeNotAvailable) << factor;
    }
    // A spread too large for the 16-bit figure is no figure.
    MeasurementRecord wild = DomingRecord(20, {0, 0}, {0, 0});
    // Point 16 lies at 185.9°, inside the in-domer window, so the huge value enters the spread.
    for (auto& stroke : wild.FirstDoming) stroke[16][0] = 1e9f;
    ComputeDomeStation(wild, setup, false);
    EXPECT_EQ(wild.DomeStationFigure1, kDomeFigureNotAvailable);
}

// The positions of the set-up are left unfilled: the zone is rebuilt by widening the record's
// windows by 7° at both ends, 77 − 7 = 70 to 283 + 7 = 290. The disabled flag is copied to the
// record but does not stop an explicit recalculation.
TEST(ComputeDomeStation, RecalculationTakesZoneFromTheWindows) {
    SetupFile setup;
    setup.DomeMeasurementDisabled = 1;
    setup.CompensationFactor = 2.0f;
    MeasurementRecord r = DomingRecord(20, {1, 0}, {1, 0});
    ComputeDomeStation(r, setup, true);
    EXPECT_NEAR(r.DomeStationMisalignment[0], DomeCompensation(283 + 7 - 70, 2.0), 1e-5);
    EXPECT_EQ(r.DomeMeasurementDisabled, 1);
}

}  // namespace
}  // namespace qv
