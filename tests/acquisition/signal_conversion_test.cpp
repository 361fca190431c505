/*
 * Checks the way from raw scan words to alignment points. A scan of four channels is read from a
 * PC card block or a USB ring, reduced to a horizontal and a vertical difference by orientation,
 * and scaled with datums and gains for the punch sleeve or the ram. Resampling applies this to a
 * window of scans, either repeating scans or averaging runs of them to fill a fixed number of
 * points. Synthetic sources with a known code per scan let the tests compute the expected points
 * independently.
 */
#include "acquisition/signal_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv {
namespace {

// A PC card word: the channel number in bits 12-15 over the 12-bit value.
std::uint16_t Tagged(int channel, int value) {
    // The value must not exceed 4095, or it would spill into the channel bits. Channel 2 with 2100
    // gives 8192 + 2100 = 10292.
    return static_cast<std::uint16_t>(channel << 12 | value);
}

// Zero datums leave only the scaled difference, so expected values follow from counts and gain
// alone.
Conversion PlainConversion(RawFormat format, int orientation) {
    Conversion c;
    c.format = format;
    c.orientation = orientation;
    c.horizontalDatum = 0.0;
    c.verticalDatum = 0.0;
    c.punchGain = 0.159f;
    c.ramGain = 0.113f;
    return c;
}

TEST(SignalConversion, DifferencesFollowTheSensorPlacementOfEachOrientation) {
    // ch0 Sensor 1, ch1 Sensor 3, ch2 Sensor 2, ch3 Sensor 4.
    const ScanSample scan{3000, 1000, 2100, 2000};
    struct Case {
        int orientation;
        int dH, dV;
    };
    // Orientations 0 and 1 take the vertical from ch0 − ch1 = 2000 and the horizontal from ch2 and
    // ch3, with opposite signs: 2100 − 2000 = 100, then −100. Orientations 2 and 3 take the
    // horizontal from ch0 − ch1 and the vertical from ch3 − ch2 = −100, then ch2 − ch3 = 100.
    for (const Case c :
         {Case{0, 100, 2000}, Case{1, -100, 2000}, Case{2, 2000, -100}, Case{3, 2000, 100}}) {
        const auto d = ScanDifferences(scan, c.orientation);
        ASSERT_TRUE(d) << c.orientation;
        EXPECT_EQ(d->dH, c.dH) << c.orientation;
        EXPECT_EQ(d->dV, c.dV) << c.orientation;
    }
    // Anything outside 0 to 3 gives an empty result, so callers have to check before using the
    // differences.
    EXPECT_FALSE(ScanDifferences(scan, 4));
    EXPECT_FALSE(ScanDifferences(scan, -1));
}

TEST(SignalConversion, PcCardTagsAreMaskedAndUsbCountsKept) {
    const std::vector<std::uint16_t> card{3000, Tagged(1, 1000), Tagged(2, 2100), Tagged(3, 4095)};
    EXPECT_EQ(ReadScan(card, 0, RawFormat::PcCard), (ScanSample{3000, 1000, 2100, 4095}));
    // The tag is masked before scaling, so a full-scale value on channel 3 is 10 V and 2000 is
    // 2000 × 10 / 4095 = 4.884 V.
    EXPECT_NEAR(PcCardVolts(Tagged(3, 4095)), 10.0, 1e-12);
    EXPECT_NEAR(PcCardVolts(2000), 4.884004884, 1e-9);
    EXPECT_FALSE(ReadScan(card, 1, RawFormat::PcCard));  // runs past the block

    std::vector<std::uint16_t> ring(kUsbRingSamples, 32768);
    // The top four bits are set on purpose: masking them as on the PC card path would turn the
    // count into 0x123.
    ring[0] = 0xF123;
    EXPECT_EQ(ReadScan(ring, 0, RawFormat::Usb), (ScanSample{0xF123, 32768, 32768, 32768}));
    // A start index equal to the ring size is rejected and does not wrap to 0.
    EXPECT_FALSE(ReadScan(ring, kUsbRingSamples, RawFormat::Usb));
    EXPECT_FALSE(ReadScan(card, 0, RawFormat::Usb));  // not a whole ring
}

TEST(SignalConversion, ExampleScanGivesThirtyPointSevenThouVertical) {
    // ch0 − ch1 = 2000 counts is 4.884 V, and divided by the gain of 0.159 that gives 30.717. ch2
    // and ch3 are equal, so the horizontal element is exactly 0.
    const ScanSample scan{3000, 1000, 2000, 2000};
    for (int orientation : {0, 1}) {
        const auto d = ScanDifferences(scan, orientation);
        const Alignment a =
            ConvertPunchSleeve(d->dH, d->dV, PlainConversion(RawFormat::PcCard, orientation));
        EXPECT_EQ(a[0], 0.0f);
        EXPECT_NEAR(a[1], 30.72, 0.005);
    }
    // With ch2 raised the horizontal element changes sign between 0 and 1.
    const ScanSample raised{3000, 1000, 2100, 2000};
    const auto h0 = ConvertPunchSleeve(ScanDifferences(raised, 0)->dH, 0,
                                       PlainConversion(RawFormat::PcCard, 0));
    const auto h1 = ConvertPunchSleeve(ScanDifferences(raised, 1)->dH, 0,
                                       PlainConversion(RawFormat::PcCard, 1));
    EXPECT_GT(h0[0], 0.0f);
    // Exact equality can be asked for because the datum is 0: reversing the difference changes
    // only the sign of the result.
    EXPECT_EQ(h1[0], -h0[0]);
}

TEST(SignalConversion, ConvertersOnBothPathsMatchTheirFormulas) {
    struct Case {
        RawFormat format;
        GaugeTarget target;
        int dH, dV;
        double hDatum, vDatum;
        float punchGain, ramGain;
        double h, v;  // expected thou, worked out by hand
    };
    // In the second row −409 counts are −0.99878 V; less the datum of 0.1 and divided by 0.2 that
    // is −5.4939. In the first ram row 819 counts are 2 V, so 2 / 0.1 − 0.1 / 0.2 = 19.5; using
    // one gain for both terms would give a different value.
    const Case cases[] = {
        // PC card, punch sleeve: (dH·10/4095 − datum) / punchGain.
        {RawFormat::PcCard, GaugeTarget::PunchSleeve, 2000, 0, 0, 0, 0.159f, 0.113f, 30.717013,
         0.0},
        {RawFormat::PcCard, GaugeTarget::PunchSleeve, -409, 819, 0.1, -0.2, 0.2f, 0.1f, -5.493895,
         11.0},
        // USB, punch sleeve: 10/32768 V per count.
        {RawFormat::Usb, GaugeTarget::PunchSleeve, 3277, -6554, 0.0, 0.5, 0.25f, 0.1f, 4.0002441,
         -10.0004883},
        // Ram: difference over the ram gain, datum over the punch-sleeve gain.
        {RawFormat::PcCard, GaugeTarget::Ram, 819, -819, 0.1, 0.1, 0.2f, 0.1f, 19.5, -20.5},
        {RawFormat::Usb, GaugeTarget::Ram, 32768, 0, 1.0, -0.5, 0.25f, 0.5f, 16.0, 2.0},
    };
    for (const Case& c : cases) {
        Conversion conv = PlainConversion(c.format, 0);
        conv.horizontalDatum = c.hDatum;
        conv.verticalDatum = c.vDatum;
        conv.punchGain = c.punchGain;
        conv.ramGain = c.ramGain;
        const Alignment a = Convert(c.target, c.dH, c.dV, conv);
        // The tolerance has a fixed part for results near 0 and a relative part, since gains such
        // as 0.2f are not exact.
        EXPECT_NEAR(a[0], c.h, 1e-4 + 1e-6 * std::abs(c.h)) << c.dH;
        EXPECT_NEAR(a[1], c.v, 1e-4 + 1e-6 * std::abs(c.v)) << c.dV;
    }
}

// Each field is expected unchanged, including the sign of the negative datum; scaling is left to
// the converters.
TEST(SignalConversion, MakeConversionTakesTheCalibrationAsItStands) {
    GaugeCalibration cal;
    cal.horizontalDatum = 0.25;
    cal.verticalDatum = -0.125;
    cal.punchGain = 0.2f;
    cal.ramGain = 0.1f;
    const Conversion c = MakeConversion(RawFormat::Usb, 3, cal);
    EXPECT_EQ(c.format, RawFormat::Usb);
    EXPECT_EQ(c.orientation, 3);
    EXPECT_EQ(c.horizontalDatum, 0.25);
    EXPECT_EQ(c.verticalDatum, -0.125);
    EXPECT_EQ(c.punchGain, 0.2f);
    EXPECT_EQ(c.ramGain, 0.1f);
}

// Scan s of a test source has dH = code(s) and dV = −2·code(s) in orientation 0
// (ch0 − ch1 vertical, ch2 − ch3 horizontal), around a mid value of the path.
struct Source {
    RawFormat format;
    std::vector<std::uint16_t> samples;
    std::vector<int> code;  // per scan

    // The scan count sets the size for a PC card block only. A USB source always fills the whole
    // ring, because a buffer of any other size is refused, so those tests can pass 0.
    Source(RawFormat f, int scans, int (*codeOf)(int)) : format(f) {
        const int mid = f == RawFormat::PcCard ? 2000 : 32768;
        samples.resize(f == RawFormat::Usb ? kUsbRingSamples : static_cast<std::size_t>(4 * scans));
        for (int s = 0; s < static_cast<int>(samples.size()) / 4; ++s) {
            const int c = codeOf(s);
            code.push_back(c);
            // ch0 − ch1 is −2c and ch2 − ch3 is c. On the PC card path c must stay small enough to
            // keep 2000 ± c within 12 bits.
            const int values[4] = {mid - c, mid + c, mid + c, mid};
            for (int ch = 0; ch < 4; ++ch) {
                samples[static_cast<std::size_t>(4 * s + ch)] =
                    f == RawFormat::PcCard ? Tagged(ch, values[ch])
                                           : static_cast<std::uint16_t>(values[ch]);
            }
        }
    }
    // The point of a plain truncated mean of the codes of these scans.
    Alignment Expected(const std::vector<int>& scans, GaugeTarget target) const {
        long sum = 0;
        for (int s : scans) sum += code[static_cast<std::size_t>(s)];
        const auto mean = static_cast<int>(
            std::trunc(static_cast<double>(sum) / static_cast<double>(scans.size())));
        // The vertical mean is truncated by itself and not derived from the horizontal one. Codes
        // summing to 5 over 3 scans give 1 horizontally but −10 / 3 = −3 vertically, not −2.
        const auto meanV = static_cast<int>(
            std::trunc(static_cast<double>(-2 * sum) / static_cast<double>(scans.size())));
        return Convert(target, mean, meanV, PlainConversion(format, 0));
    }
};

// The code equals the scan number, so a converted point shows which scan it came from.
int Index(int s) {
    return s;
}
// Codes run from −11 to 11 and start −11, 3, −6. The mix of signs shows whether means are
// truncated toward zero or rounded down.
int Wobble(int s) {
    return (s * 37) % 23 - 11;
}  // negative and positive, uneven

std::vector<Alignment> Resample(const Source& src, int start, int end, int n, GaugeTarget target,
                                int orientation = 0) {
    // The points start at −99, so one that was never written can't pass for a result.
    std::vector<Alignment> points(static_cast<std::size_t>(n), Alignment{-99.0f, -99.0f});
    EXPECT_TRUE(ResampleWindow(src.samples, start, end, target,
                               PlainConversion(src.format, orientation), points));
    return points;
}

TEST(ResampleWindow, ShortWindowRepeatsScansFromFirstToLast) {
    const Source src(RawFormat::PcCard, 40, Index);
    // 10 scans from scan 3: point j is scan 3 + ⌊40j / 60⌋, point 15 the end scan.
    const auto points = Resample(src, 12, 52, 16, GaugeTarget::PunchSleeve);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(points[static_cast<std::size_t>(j)],
                  src.Expected({3 + j * 40 / 60}, GaugeTarget::PunchSleeve))
            << j;
    EXPECT_EQ(points[15], src.Expected({13}, GaugeTarget::PunchSleeve));
}

TEST(ResampleWindow, WindowOfExactlyOneScanPerPointAverages) {
    const Source src(RawFormat::PcCard, 40, Wobble);
    // Sixteen scans for sixteen points already belong to the averaging branch, each run being one
    // scan. The last point is scan 17; the short-window formula would have given scan 18.
    const auto points = Resample(src, 8, 8 + 64, 16, GaugeTarget::PunchSleeve);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(points[static_cast<std::size_t>(j)],
                  src.Expected({2 + j}, GaugeTarget::PunchSleeve))
            << j;
}

TEST(ResampleWindow, LongWindowTakesTruncatedMeansOfEachRun) {
    struct Case {
        RawFormat format;
        int scans, n;
        GaugeTarget target;
    };
    // None of the scan counts divides evenly by its number of points, so run lengths differ within
    // a window: 2 or 3 scans, 3 or 4, and 15 or 16.
    for (const Case c : {Case{RawFormat::PcCard, 37, 16, GaugeTarget::PunchSleeve},
                         Case{RawFormat::PcCard, 101, 32, GaugeTarget::Ram},
                         Case{RawFormat::Usb, 250, 16, GaugeTarget::PunchSleeve}}) {
        const Source src(c.format, 300, Wobble);
        const int start = 20;
        const auto points = Resample(src, start, start + 4 * c.scans, c.n, c.target);
        for (int j = 0; j < c.n; ++j) {
            std::vector<int> run;
            // With 37 scans and 16 points, run 3 goes from 111 / 16 = 6 up to but not including
            // 148 / 16 = 9. Adding the window's first scan, 5, makes it scans 11 to 13.
            for (int s = j * c.scans / c.n; s < (j + 1) * c.scans / c.n; ++s)
                run.push_back(start / 4 + s);
            ASSERT_FALSE(run.empty());
            EXPECT_EQ(points[static_cast<std::size_t>(j)], src.Expected(run, c.target))
                << c.scans << " " << j;
        }
    }
}

TEST(ResampleWindow, UsbRingWindowReadsWrappedScansInOrder) {
    const Source src(RawFormat::Usb, 0, Index);
    const int ringScans = kUsbRingSamples / 4;
    // The window begins five scans before the end of the ring, so its sixth scan is scan 0.
    const int start = kUsbRingSamples - 4 * 5;
    // 16 scans across the wrap (long branch) and 9 scans across it (short).
    const auto longPoints = Resample(src, start, 4 * 11, 16, GaugeTarget::PunchSleeve);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(longPoints[static_cast<std::size_t>(j)],
                  src.Expected({(ringScans - 5 + j) % ringScans}, GaugeTarget::PunchSleeve))
            << j;
    // Nine scans are 36 samples. Point 8 is still the last scan of the ring (288 / 60 = 4), point
    // 9 is scan 0, and point 15 is scan 4, the one at the end index.
    const auto shortPoints = Resample(src, start, 4 * 4, 16, GaugeTarget::Ram);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(shortPoints[static_cast<std::size_t>(j)],
                  src.Expected({(ringScans - 5 + j * 36 / 60) % ringScans}, GaugeTarget::Ram))
            << j;
}

TEST(ResampleWindow, LeavesThePointsUntouchedWhenItCannotConvert) {
    // The block holds 20 scans, or 80 samples, so scan 19 is the last one that can be read.
    const Source card(RawFormat::PcCard, 20, Index);
    const Source ring(RawFormat::Usb, 0, Index);
    struct Case {
        const Source* src;
        int start, end, orientation;
    };
    // An end before the start is an error on a block, whereas on the ring it means a window across
    // the wrap.
    for (const Case c :
         {Case{&card, 0, 40, 4},                           // no such orientation
          Case{&card, 0, 40, -1}, Case{&card, 40, 20, 0},  // end before start on a block
          Case{&card, 40, 80, 0},                          // the end scan lies beyond the block
          Case{&card, 0, 88, 0},                           // the runs run past the block
          Case{&ring, kUsbRingSamples, 40, 0},             // index outside the ring
          Case{&card, -4, 40, 0}}) {
        std::vector<Alignment> points(16, Alignment{-99.0f, -99.0f});
        EXPECT_FALSE(ResampleWindow(c.src->samples, c.start, c.end, GaugeTarget::PunchSleeve,
                                    PlainConversion(c.src->format, c.orientation), points))
            << c.start << " " << c.end;
        // A refused window must leave no partly written result, so every point is compared with
        // its starting value.
        for (const Alignment& p : points) EXPECT_EQ(p, (Alignment{-99.0f, -99.0f}));
    }
    // The last readable windows of the block do convert.
    std::vector<Alignment> points(16);
    EXPECT_TRUE(ResampleWindow(card.samples, 0, 76, GaugeTarget::PunchSleeve,
                               PlainConversion(RawFormat::PcCard, 0), points));
    // An end index of 80 is accepted here, though the window from 40 to 80 was refused. Twenty
    // scans are averaged and the end is exclusive, while ten scans take the short branch, which
    // reads the end scan too.
    EXPECT_TRUE(ResampleWindow(card.samples, 0, 80, GaugeTarget::PunchSleeve,
                               PlainConversion(RawFormat::PcCard, 0), points));
}

TEST(ResampleWindow, EveryOrientationUsesItsOwnPair) {
    const Source src(RawFormat::PcCard, 20, Index);
    for (int orientation = 0; orientation < 4; ++orientation) {
        // Sixteen scans for sixteen points make each run a single scan, so point j must equal scan
        // j converted directly, with no averaging in between.
        const auto points = Resample(src, 0, 64, 16, GaugeTarget::PunchSleeve, orientation);
        for (int j = 0; j < 16; ++j) {
            const auto scan =
                ReadScan(src.samples, static_cast<std::size_t>(4 * j), RawFormat::PcCard);
            const auto d = ScanDifferences(*scan, orientation);
            EXPECT_EQ(
                points[static_cast<std::size_t>(j)],
                ConvertPunchSleeve(d->dH, d->dV, PlainConversion(RawFormat::PcCard, orientation)));
        }
    }
}

}  // namespace
}  // namespace qv
