// The simulated bodymaker as the program sees it: raw scans taken through
// the kit calls on both hardware paths.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "acquisition/card_search.h"
#include "acquisition/presence.h"
#include "acquisition/scan_collection.h"
#include "acquisition/signal_conversion.h"
#include "hardware/hardware_rig.h"
#include "platform/scripted_ui.h"

namespace qv {
namespace {

// The clock is declared ahead of acq, so it is built first and destroyed last, and a rig handed to
// acq may refer to it for as long as the bench lives.
struct Bench {
    VirtualClock clock;
    ScriptedUi ui;
    AcquisitionState acq;
    explicit Bench(const HardwareConfig& config) {
        UseRig(acq, std::make_unique<HardwareRig>(config, clock));
    }
};

// Crank degrees of the first complete covered run among the scans.
double CoveredDegrees(const std::vector<ScanSample>& scans, RawFormat format, double cpm,
                      double scanRate) {
    const auto thresholds = MakePresenceThresholds(9.5f);
    std::size_t i = 0;
    while (i < scans.size() && IsCovered(scans[i], format, thresholds))
        ++i;  // a run cut at the start
    while (i < scans.size() && !IsCovered(scans[i], format, thresholds)) ++i;
    // The covered scans at the start and the gap after them have been skipped, so the run counted
    // from here has its real beginning.
    const std::size_t entry = i;
    while (i < scans.size() && IsCovered(scans[i], format, thresholds)) ++i;
    // Reaching the end means that the run was cut off or that none was found. The check fails, but
    // a number is still returned.
    EXPECT_LT(i, scans.size()) << "no complete covered run";
    // A stroke is 360 degrees, so cpm strokes a minute turn the crank cpm * 6 degrees a second. At
    // 100 cpm and 5000 scans a second one scan spans 0.12 degrees, and 1833 scans make about 220.
    return static_cast<double>(i - entry) / scanRate * cpm * 6.0;
}

// A failed collection is reported and gives an empty vector, so a caller that needs a sample takes
// it with at(0), which throws when there is none.
std::vector<ScanSample> UsbScans(Bench& b, int count) {
    const auto scans = CollectUsbScans(b.acq, b.clock, b.ui, 0, true, count);
    EXPECT_TRUE(scans);
    std::vector<ScanSample> raw;
    for (const auto& s : scans.value_or(std::vector<TimedScan>{})) raw.push_back(s.raw);
    return raw;
}

// A triggered block that starts just before an entry (the trigger word falls).
std::vector<ScanSample> CardStroke(Bench& b) {
    b.acq.CardUseMode = 1;
    EXPECT_TRUE(CreateCard(b.acq, b.clock, true, 9.5f));
    AllocateBlockBuffer(b.acq);
    DaqCard& card = *b.acq.card;
    for (int tries = 0; tries < 4; ++tries) {
        card.Arm(100);
        EXPECT_EQ(card.WaitForBlock({}), BlockWait::Complete);
        card.ReadBlock(b.acq.BlockBuffer);
        // Word 96 lies four words before word 100, and the mask compares their low 12 bits alone.
        // A block without the fall is dropped and the card armed again, up to four blocks in
        // total.
        if ((b.acq.BlockBuffer[100] & 0x0FFF) < (b.acq.BlockBuffer[96] & 0x0FFF))
            return ScansOfBlock(b.acq.BlockBuffer);
    }
    ADD_FAILURE() << "no entry-triggered block";
    return {};
}

TEST(SimulatedAcquisitionTest, CoveredIntervalIsTheZoneWidthOnBothPaths) {
    for (const double cpm : {100.0, 400.0}) {
        for (const double zone : {220.0, 146.0}) {
            HardwareConfig c;
            c.speedCpm = cpm;
            c.zoneWidthDeg = zone;
            c.sleeveEndDeg = zone > 200 ? 101 : 140;
            c.domeEntryDeg = 168;
            Bench usb(c), card(c);
            // USB: 5000 scans per second; two strokes of scans.
            const int strokeScans = static_cast<int>(60.0 / cpm * 5000);
            // Two strokes hold a complete run wherever the collection starts: at worst a cut
            // 220-degree run, a 140-degree gap and a full 220-degree run take 580 of the 720
            // degrees. The tolerance of 1 degree is about two scans at 400 cpm, where a scan spans
            // 0.48 degrees.
            EXPECT_NEAR(
                CoveredDegrees(UsbScans(usb, 2 * strokeScans + 10), RawFormat::Usb, cpm, 5000),
                zone, 1.0)
                << cpm << " cpm, USB";
            EXPECT_NEAR(CoveredDegrees(CardStroke(card), RawFormat::PcCard, cpm, 5000), zone, 1.0)
                << cpm << " cpm, PC card";
        }
    }
}

// Mean vertical difference (orientation 0: ch0 − ch1) in volts.
double MeanVertical(const std::vector<ScanSample>& scans, RawFormat format) {
    double sum = 0;
    for (const auto& s : scans) sum += ScanDifferences(s, 0)->dV;
    // An offset common to both channels cancels in the difference, so scaling the mean count is
    // enough. No scans would give 0 / 0, a NaN that fails the caller's EXPECT_NEAR.
    return sum / static_cast<double>(scans.size()) * VoltsPerCount(format);
}

// With the machine stopped and both movements zero, noise is what is left to vary between scans,
// so their mean can be held against a fixed voltage.
HardwareConfig StoppedWithVerticalOffset(double noise) {
    HardwareConfig c;
    c.state = MachineState::Stopped;
    c.stoppedAngleDeg = 90;
    c.toolpackH = 0;
    c.toolpackV = 2.0;
    c.movementH = c.movementV = 0;
    c.noiseVolts = noise;
    return c;
}

std::vector<ScanSample> CardScans(Bench& b, int count) {
    const auto scans = CollectCardScans(b.acq, b.clock, b.ui, true, count);
    EXPECT_TRUE(scans);
    std::vector<ScanSample> raw;
    for (const auto& s : scans.value_or(std::vector<TimedScan>{})) raw.push_back(s.raw);
    return raw;
}

TEST(SimulatedAcquisitionTest, StoppedMachineShowsTwiceTheGainForTwoThou) {
    const HardwareConfig c = StoppedWithVerticalOffset(0.004);
    Bench usb(c), card(c);
    // The factor 2 is the toolpackV set in StoppedWithVerticalOffset and has to change with it.
    const double expected = 2 * c.punchGain;
    // 400 scans: the mean of the noise is well below a millivolt.
    EXPECT_NEAR(MeanVertical(UsbScans(usb, 400), RawFormat::Usb), expected, 0.002);
    EXPECT_NEAR(MeanVertical(CardScans(card, 400), RawFormat::PcCard), expected, 0.003);
}

// The noise is zero, so one scan from each path is enough to compare them.
TEST(SimulatedAcquisitionTest, BothPathsDecodeToTheSameVolts) {
    HardwareConfig c = StoppedWithVerticalOffset(0.0);
    c.toolpackH = -3.0;
    c.datumV = 0.2;
    Bench usb(c), card(c);
    const ScanSample u = UsbScans(usb, 1).at(0), p = CardScans(card, 1).at(0);
    float usbVolts = 0;
    for (int ch = 0; ch < kChannels; ++ch) {
        usb.acq.library->cbToEngUnits(0, 1, u[ch], &usbVolts);
        EXPECT_NEAR(usbVolts, PcCardVolts(p[ch]), kPcCardVoltsPerCount) << "ch" << ch;
    }
    // And the channels are the sensors as wired: ch0 S1 top, ch1 S3 bottom.
    EXPECT_GT(PcCardVolts(p[0]), PcCardVolts(p[1]));
}

TEST(SimulatedAcquisitionTest, SameSeedGivesTheSameSamples) {
    HardwareConfig c;
    Bench a(c), b(c);
    EXPECT_EQ(UsbScans(a, 3000), UsbScans(b, 3000));
    Bench d(c), e(c);
    EXPECT_EQ(CardStroke(d), CardStroke(e));
    // A new bench is needed here, because one that has already collected need not carry on from
    // the same point.
    Bench first(c);
    c.seed = 7;
    Bench other(c);
    EXPECT_NE(UsbScans(first, 3000), UsbScans(other, 3000));
}

}  // namespace
}  // namespace qv
