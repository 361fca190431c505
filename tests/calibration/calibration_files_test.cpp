/*
 * Checks the byte layouts of the small calibration files by encoding values and decoding them
 * back, and by handing the decoders shortened input. Each decoder returns an optional, so input
 * that is too short gives an empty result instead of partial values. Datum bytes come in two
 * layouts, which only their length tells apart.
 */
#include "calibration/calibration_files.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Builds the 18-byte layout by hand: two 8-byte doubles and a 16-bit code, with no separate
// orientation.
Bytes OldDatum(double h, double v, std::int16_t code) {
    ByteWriter w;
    w.f64(h);
    w.f64(v);
    w.i16(code);
    return w.take();
}

TEST(CalibrationFilesTest, OldDatumCodeGivesWearBarsAndOrientation) {
    struct Case {
        std::int16_t code, wearBars;
        std::optional<std::int16_t> orientation;
    };
    // Codes 2 and 3 both mean two wear bars and differ in orientation, 1 or 0. A code outside 0 to
    // 3, such as 7 or -2, is kept as the wear bar value and gives no orientation.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {3, 2, 0}, {7, 7, {}}, {-2, -2, {}}};
    for (const auto& c : cases) {
        const auto d = DecodeDatum(OldDatum(0.25, -0.5, c.code));
        ASSERT_TRUE(d) << c.code;
        EXPECT_EQ(d->horizontalDatum, 0.25);
        EXPECT_EQ(d->verticalDatum, -0.5);
        EXPECT_EQ(d->calibratedWearBars, c.wearBars) << c.code;
        EXPECT_EQ(d->calibratedOrientation, c.orientation) << c.code;
    }
}

TEST(CalibrationFilesTest, DatumLengthsDecideTheLayout) {
    const Bytes current = EncodeDatum(0.125, 3.5, 1, 3);
    ASSERT_EQ(current.size(), kDatumFileSize);
    const auto d = DecodeDatum(current);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->horizontalDatum, 0.125);
    EXPECT_EQ(d->verticalDatum, 3.5);
    EXPECT_EQ(d->calibratedWearBars, 1);
    EXPECT_EQ(d->calibratedOrientation, 3);

    // Too short for either layout, or one byte into the orientation.
    for (const std::size_t cut : {0u, 8u, 17u, 19u})
        EXPECT_FALSE(DecodeDatum(std::span(current).first(cut))) << cut;
}

TEST(CalibrationFilesTest, SmallFilesReadBackWhatWasWritten) {
    const CompensationFile c{0.2, -0.1, -1.0605};
    const Bytes bytes = EncodeCompensation(c);
    ASSERT_EQ(bytes.size(), 24u);
    const auto read = DecodeCompensation(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fixtureHorizontal, 0.2);
    EXPECT_EQ(read->fixtureVertical, -0.1);
    EXPECT_EQ(read->wearBarCompensation, -1.0605);
    EXPECT_FALSE(DecodeCompensation(std::span(bytes).first(23)));

    // An empty optional never equals a number, so a failed decode fails this comparison too.
    EXPECT_EQ(DecodeGain(EncodeGain(0.159f)), 0.159f);
    EXPECT_EQ(EncodeGain(0.159f).size(), 4u);
    EXPECT_FALSE(DecodeGain(Bytes{1, 2, 3}));
    EXPECT_EQ(DecodeLastZero(EncodeLastZero(1'780'000'000)), 1'780'000'000);
    EXPECT_FALSE(DecodeLastZero(Bytes{}));
}

}  // namespace
}  // namespace qv
