// Learning the measurement zone from one burst of a bodymaker running
// without cans.

#include <gtest/gtest.h>

#include <vector>

#include "dynamic/zone_analysis.h"

namespace qv {
namespace {

double CardVolts(std::uint16_t v) {
    return v * 10.0 / 4096;
}

// A PC card burst of 4096 scans, oldest first: strokes of `period` samples,
// each covered for `length` samples (sleeve at 2 V, the ram between
// `ramFrom` and `length − ramFrom` at 4.3 V), nothing in front at `idle`
// volts otherwise. `phase` places the newest scan inside the cycle.
std::vector<ScanSample> Burst(int length, int period, int ramFrom, int phase, double idle = 9.9) {
    std::vector<ScanSample> scans(4096);
    auto counts = [](double v) { return static_cast<std::uint16_t>(v / 10 * 4095); };
    for (int i = 0; i < 4096; ++i) {
        const int t = ((i * 4 + phase) % period + period) % period;  // samples into the cycle
        double v = idle;
        if (t < length) v = (t >= ramFrom && t < length - ramFrom) ? 4.3 : 2.0;
        scans[static_cast<std::size_t>(i)].fill(counts(v));
    }
    return scans;
}

TEST(ZoneWidth, RoundedEvenAndPlausible) {
    EXPECT_EQ(ZoneWidthOf(5500, 9000), 220);
    EXPECT_EQ(ZoneWidthOf(1500, 9000), std::nullopt) << "60 is refused";
    EXPECT_EQ(ZoneWidthOf(1550, 9000), 62);
    EXPECT_EQ(ZoneWidthOf(7500, 9000), std::nullopt);
    EXPECT_EQ(ZoneWidthOf(7450, 9000), 298);
    EXPECT_EQ(ZoneWidthOf(100, 0), std::nullopt);
}

TEST(ZoneAnalysis, LearnsWidthThresholdAndRatio) {
    const auto z =
        AnalyseZoneBurst(Burst(5500, 9000, 1000, 2000), RawFormat::PcCard, false, CardVolts);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->ZoneWidth, 220);
    EXPECT_NEAR(z->zoneLength, 5500, 8);
    EXPECT_NEAR(z->period, 9000, 8);
    EXPECT_FLOAT_EQ(z->InRangeVolts, 9.5f) << "9.9 V less 0.2 V is capped";
    // Ram from 1000 to 4500 of a 5500 zone: it starts 1750 before the middle.
    EXPECT_NEAR(z->RecognitionRatio, 2.0 * 1750 / 5500, 0.01);

    const auto low =
        AnalyseZoneBurst(Burst(5500, 9000, 1000, 2000, 9.0), RawFormat::PcCard, false, CardVolts);
    ASSERT_TRUE(low);
    EXPECT_NEAR(low->InRangeVolts, 8.8 - 10.0 / 4096, 0.003);
}

TEST(ZoneAnalysis, FailsWithoutACompleteStroke) {
    std::vector<ScanSample> idle(4096);
    for (auto& s : idle) s.fill(4000);
    EXPECT_FALSE(AnalyseZoneBurst(idle, RawFormat::PcCard, false, CardVolts)) << "machine stopped";
    // A slow machine: the burst holds one exit but not the stroke before.
    EXPECT_FALSE(
        AnalyseZoneBurst(Burst(9000, 16000, 1000, 6000), RawFormat::PcCard, false, CardVolts));
}

TEST(ZoneAnalysis, SpecialCaptureStepsOverShortGaps) {
    std::vector<ScanSample> scans = Burst(5500, 9000, 1000, 2000);
    // A 200-sample uncovered gap in the middle of each zone's ram region.
    for (int i = 0; i < 4096; ++i) {
        const int t = (i * 4 + 2000) % 9000;
        if (t >= 2700 && t < 2900) scans[static_cast<std::size_t>(i)].fill(4000);
    }
    const auto plain = AnalyseZoneBurst(scans, RawFormat::PcCard, false, CardVolts);
    EXPECT_TRUE(!plain || plain->ZoneWidth != 220);
    const auto special = AnalyseZoneBurst(scans, RawFormat::PcCard, true, CardVolts);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->ZoneWidth, 220);
}

TEST(BurstScans, AlignsPcCardWordsOnTheLastTag) {
    std::vector<std::uint16_t> words;
    for (int i = 0; i < 11; ++i)
        words.push_back(static_cast<std::uint16_t>(((i + 2) % 4) << 12 | i));
    // Tags 2 3 0 1 2 3 0 1 2 3 0: the last ch3 is word 9, complete scans 2..5 and 6..9.
    const auto scans = BurstScans(words, RawFormat::PcCard);
    ASSERT_EQ(scans.size(), 2u);
    EXPECT_EQ(scans[0], (ScanSample{2, 3, 4, 5}));
    EXPECT_EQ(scans[1], (ScanSample{6, 7, 8, 9}));
}

}  // namespace
}  // namespace qv
