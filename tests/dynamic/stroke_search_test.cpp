// The two stroke searches on hand-made signals: strokes of a fixed period,
// covered (2 V) from entry to exit, nothing in front (10 V) otherwise.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "acquisition/presence.h"
#include "dynamic/card_stroke_search.h"
#include "dynamic/stroke_windows.h"
#include "dynamic/usb_ring_mirror.h"
#include "dynamic/usb_stroke_search.h"

namespace qv {
namespace {

// Positions count single samples, with four channels interleaved, so one scan is four samples.
// With the defaults the zones cover 1000 to 3399, 5000 to 7399 and so on.
struct Signal {
    int period = 4000;  // samples
    int zone = 2400;    // covered samples from each entry
    int firstEntry = 1000;
    int gapFrom = -1, gapLength = 0;  // an uncovered stretch inside each zone, from its entry
    bool deadCh2 = false;

    bool Covered(long sample) const {
        // The second modulo keeps `t` from 0 to period - 1 for samples ahead of the first entry:
        // sample 968 gives -32, then 3968, which is uncovered.
        const long t = ((sample - firstEntry) % period + period) % period;
        // With the default gapFrom of -1 and length 0 this asks for t >= -1 and t < -1, which no
        // sample meets, so there is no gap.
        if (t >= gapFrom && t < gapFrom + gapLength) return false;
        return t < zone;
    }
    double Volts(long sample, int channel) const {
        if (channel == 2 && deadCh2) return 0.0;
        // Coverage is judged at the first sample of the scan, so the four channels change
        // together: samples 1001 to 1003 follow sample 1000.
        return Covered(sample - sample % 4) ? 2.0 : 10.0;
    }
};

std::vector<std::uint16_t> CardBlock(const Signal& s, long start) {
    std::vector<std::uint16_t> block(8192);
    for (int i = 0; i < 8192; ++i) {
        const long n = start + i;
        const int channel = static_cast<int>(n % 4);
        // A card word holds the 12-bit value with the channel number above it. 2 V becomes 819 and
        // 10 V becomes 4095; on channel 2 the covered word is 819 + 8192 = 9011.
        block[i] = static_cast<std::uint16_t>(static_cast<int>(s.Volts(n, channel) / 10 * 4095) |
                                              channel << 12);
    }
    return block;
}

const PresenceThresholds kThresholds = MakePresenceThresholds(9.5f);

// The block starts at sample 968, so the entry falls on word 32, the exit on 2432 and the next
// entry on 4032. That next entry lies within the 8192 words, which is what makes the period known.
TEST(CardStrokeSearch, EntryTriggeredBlock) {
    Signal s;
    // Trigger at the first entry (sample 1000), 32 words kept before it.
    const auto found = FindCardStroke(CardBlock(s, 1000 - 32), 32, kThresholds, false);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->entry, 32);
    EXPECT_EQ(found->exit - found->entry, 2400);
    EXPECT_TRUE(found->periodKnown);
    EXPECT_EQ(found->period, 4000);

    Signal dead = s;
    dead.deadCh2 = true;
    EXPECT_TRUE(FindCardStroke(CardBlock(dead, 1000 - 32), 32, kThresholds, false))
        << "the crossing's direction comes from ch0";
}

// The trigger at word 400 is the exit at sample 3400, so the search has to go on to the next whole
// zone, words 2000 to 4400. The entry after it, at word 6000, gives the period.
TEST(CardStrokeSearch, ExitTriggeredBlock) {
    Signal s;
    const auto found = FindCardStroke(CardBlock(s, 3400 - 400), 400, kThresholds, false);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->entry, 400 + 1600);  // the next entry at 5000
    EXPECT_EQ(found->exit - found->entry, 2400);
    EXPECT_EQ(found->period, 4000);
}

TEST(CardStrokeSearch, RejectedBlocks) {
    Signal s;
    // Entry at word 6300 plus 2400 covered samples puts the exit at 8700, past the last word,
    // 8191.
    EXPECT_FALSE(FindCardStroke(CardBlock(s, 1000 - 6300), 6300, kThresholds, false))
        << "exit beyond the block";
    Signal shortZone = s;
    shortZone.zone = 600;  // not covered 704 samples after the entry
    EXPECT_FALSE(FindCardStroke(CardBlock(shortZone, 1000 - 32), 32, kThresholds, false));
    Signal gap = s;
    gap.gapFrom = 1000;
    gap.gapLength = 300;
    EXPECT_FALSE(FindCardStroke(CardBlock(gap, 1000 - 32), 32, kThresholds, false))
        << "without special capture the gap ends the zone, and the signal is not settled after it";
}

// The gap splits the zone into 1000 covered, 300 uncovered and 1100 covered samples. With special
// capture the exit must be the end of the last stretch, giving 2400 again. The second block
// triggers at sample 2300, which is 1000 + 1000 + 300, the end of the gap and not a true entry.
TEST(CardStrokeSearch, SpecialCaptureBridgesGaps) {
    Signal gap;
    gap.gapFrom = 1000;
    gap.gapLength = 300;
    const auto bridged = FindCardStroke(CardBlock(gap, 1000 - 410), 410, kThresholds, true);
    ASSERT_TRUE(bridged);
    EXPECT_EQ(bridged->exit - bridged->entry, 2400);
    // A block triggered at the gap's end (an entry with a covered stretch just before) is refused.
    EXPECT_FALSE(FindCardStroke(CardBlock(gap, 2300 - 410), 410, kThresholds, true));
}

// The USB ring fed from the signal, polled every `step` samples.
class RingFeed {
  public:
    explicit RingFeed(const Signal& s) : s_(s), ring_(kUsbRingSamples) {}
    // Writes the next samples round the ring and returns the total written so far with the ring
    // index of the newest one: after the first 100 samples these are 100 and 99. A value sits
    // above mid-scale 32768, so 2 V is 39321 and 10 V is 65535.
    UsbScanStatus Advance(long samples) {
        for (long end = count_ + samples; count_ < end; ++count_) {
            const double v = s_.Volts(count_, static_cast<int>(count_ % 4));
            ring_[static_cast<std::size_t>(count_ % kUsbRingSamples)] =
                static_cast<std::uint16_t>(32768 + static_cast<int>(v / 10 * 32767));
        }
        return {static_cast<std::int32_t>(count_),
                static_cast<std::int32_t>((count_ - 1) % kUsbRingSamples)};
    }
    const std::vector<std::uint16_t>& Ring() const { return ring_; }

  private:
    // Held by reference, so the signal must outlive the feed.
    const Signal& s_;
    std::vector<std::uint16_t> ring_;
    long count_ = 0;
};

// Polls the ring itself and takes at most one stroke per poll. That is enough for the steps used
// with it, 100 to 900 samples, which are far shorter than the 4000-sample period.
std::vector<UsbStroke> PollStrokes(const Signal& s, bool special, long samples, long step) {
    RingFeed feed(s);
    UsbStrokeSearch search(kThresholds, special);
    search.Reset();
    std::vector<UsbStroke> strokes;
    for (long done = 0; done < samples; done += step) {
        const UsbScanStatus status = feed.Advance(step);
        if (auto stroke = search.Poll(feed.Ring(), status)) {
            strokes.push_back(*stroke);
            search.StrokeTaken(*stroke, status.curCount);
        }
    }
    return strokes;
}

// As the capture polls: the ring copied at each poll, and every stroke of a
// late poll taken before the next.
std::vector<UsbStroke> CopiedRingStrokes(const Signal& s, bool special, long samples, long step) {
    RingFeed feed(s);
    UsbRingMirror copy;
    UsbStrokeSearch search(kThresholds, special);
    search.Reset();
    std::vector<UsbStroke> strokes;
    for (long done = 0; done < samples; done += step) {
        const UsbScanStatus board = feed.Advance(step);
        const UsbScanStatus status = copy.Take(feed.Ring(), board, {});
        // One late poll can hold several strokes: 15000 samples span almost four periods. Polling
        // the same copy again until the search is no longer behind collects them before the next
        // copy replaces it.
        do {
            if (auto stroke = search.Poll(copy.Samples(), status, copy.IntactFrom())) {
                strokes.push_back(*stroke);
                search.StrokeTaken(*stroke, status.curCount);
            }
        } while (search.Behind());
    }
    return strokes;
}

// Ten zones begin within 40000 samples, at 1000 to 37000, and at least eight must be found. The
// steps are whole scans of 25, 33 and 225, so the edges fall at different places within a poll,
// yet the length must stay exact.
TEST(UsbStrokeSearch, OneStrokePerZoneWithRefinedEdges) {
    Signal s;
    for (long step : {100L, 132L, 900L}) {
        const auto strokes = PollStrokes(s, false, 40000, step);
        ASSERT_GE(strokes.size(), 8u) << "step " << step;
        // Last uncovered scan before the zone to its last covered scan.
        for (const UsbStroke& k : strokes) EXPECT_EQ(k.zoneLength, 2400) << "step " << step;
        EXPECT_EQ(strokes.back().period, 4000) << "step " << step;
    }
}

TEST(UsbStrokeSearch, SpecialCaptureBridgesAShortGap) {
    Signal gap;
    gap.gapFrom = 1000;
    gap.gapLength = 300;
    const auto split = PollStrokes(gap, false, 40000, 100);
    ASSERT_FALSE(split.empty());
    // Both parts of the split zone, 1000 and 1100 samples, lie under this limit, while the bridged
    // zone of 2400 does not.
    EXPECT_LT(split.front().zoneLength, 1500);
    const auto bridged = PollStrokes(gap, true, 40000, 100);
    ASSERT_GE(bridged.size(), 8u);
    for (const UsbStroke& k : bridged) EXPECT_EQ(k.zoneLength, 2400);
}

// Prompt polling is the reference for the late runs. Every step divides 90000, so all runs end at
// the same sample and must give the same number of strokes; a step that left a remainder would
// feed more signal and could change the count.
TEST(UsbStrokeSearch, LatePollsFindTheStrokesPromptPollsFind) {
    Signal gap;
    gap.gapFrom = 1000;
    gap.gapLength = 300;
    for (const Signal& s : {Signal{}, gap}) {
        for (bool special : {false, true}) {
            const auto prompt = CopiedRingStrokes(s, special, 90000, 100);
            ASSERT_GE(prompt.size(), 20u);
            // Up to a whole ring between polls.
            for (long step : {900L, 4500L, 9000L, 15000L}) {
                SCOPED_TRACE(testing::Message() << "gap " << s.gapLength << " special " << special
                                                << " step " << step);
                const auto late = CopiedRingStrokes(s, special, 90000, step);
                ASSERT_EQ(late.size(), prompt.size());
                for (std::size_t i = 0; i < late.size(); ++i) {
                    EXPECT_EQ(late[i].entry, prompt[i].entry) << i;
                    EXPECT_EQ(late[i].zoneLength, prompt[i].zoneLength) << i;
                    EXPECT_EQ(late[i].period, prompt[i].period) << i;
                }
            }
        }
    }
}

TEST(UsbStrokeSearch, PollsFurtherApartThanTheRingLoseOnlyTheStrokesOverwritten) {
    Signal s;
    const auto strokes = CopiedRingStrokes(s, false, 200000, 40000);
    // A ring length of each 40000 samples survives: its three whole zones.
    EXPECT_GE(strokes.size(), 10u);
    // A zone pieced together from samples on both sides of an overwritten stretch would show up
    // here as a wrong length.
    for (const UsbStroke& k : strokes) EXPECT_EQ(k.zoneLength, 2400);
}

// Checks that a stroke which is found never reaches outside the block, whatever the period, zone,
// gap, trigger and noise. The fixed seed makes a failure repeatable.
TEST(CardStrokeSearch, RandomStrokesStayInsideTheBlock) {
    std::mt19937 random(7);
    SetupFile override;
    override.DomingOverride = 1;
    override.BeforeDomerAngle = 20;  // far outside any zone
    override.Positions[1].ZoneFrom = 107;
    override.Positions[1].ZoneTo = 253;
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        Signal sig;
        sig.period = 1500 + static_cast<int>(random() % 7000);
        // The zone runs from 300 to period - 301 samples, so some uncovered signal remains between
        // zones. The shortest period, 1500, still leaves a modulus of 900.
        sig.zone = 300 + static_cast<int>(random() % static_cast<unsigned>(sig.period - 600));
        // Later than the largest trigger offset, so the block starts at a positive sample: at
        // least 8192 - 7999 - 2 = 191.
        sig.firstEntry = 8192;
        if (random() % 2) {
            sig.gapFrom = static_cast<int>(random() % static_cast<unsigned>(sig.zone));
            sig.gapLength = static_cast<int>(random() % 500);
        }
        const int trigger = 32 + static_cast<int>(random() % 7968);
        // The last term puts the entry up to two words after the trigger word, so the two need not
        // coincide.
        const long start = sig.firstEntry - trigger - static_cast<long>(random() % 3);
        std::vector<std::uint16_t> block = CardBlock(sig, start);
        // At most 59 is taken off, and the smallest value is 819, so the noise never borrows from
        // the channel bits above.
        for (auto& w : block)
            w = static_cast<std::uint16_t>(w - random() % 60);  // noise below the value
        for (bool special : {false, true}) {
            const auto s = FindCardStroke(block, trigger, kThresholds, special);
            if (!s) continue;
            ++found;
            // These assertions leave the test on a bad range, so the window search below gets only
            // zones that lie inside the block.
            ASSERT_GE(s->entry, 0);
            ASSERT_LT(s->exit, 8192);
            CaptureState state;
            WindowPositions at{};
            FindWindowsFromSignal(SignalView{block, RawFormat::PcCard},
                                  Zone{s->entry, s->exit - s->entry}, override, state, at);
        }
    }
    // Rejected blocks are skipped above, so without this count the test would pass even if the
    // search refused everything.
    EXPECT_GT(found, 100);
}

// Ten volts span 4095 card counts, so half a volt is about 205 and the 246 of the refused case is
// 0.6 V. On the USB path half a volt is about 1638 and 0.6 V is 1966. The last two levels are the
// doming ends, compared only once DomingCaptured is set: 4000 against 0 passes before that, 300
// against 0 fails after it.
TEST(StrokeLevels, LaterStrokesStayWithinHalfAVolt) {
    CaptureState s;
    s.DomingCaptured = false;
    s.WindowLevels = {1000, 1000, 1000, 1000, 0, 0};
    const LevelBands card = BandsFor(RawFormat::PcCard);
    EXPECT_TRUE(LevelsMatch({1205, 795, 1000, 1000, 4000, 4000}, s, card))
        << "doming ends not checked";
    EXPECT_FALSE(LevelsMatch({1000, 1000, 1246, 1000, 0, 0}, s, card)) << "0.6 V off";
    s.DomingCaptured = true;
    EXPECT_FALSE(LevelsMatch({1000, 1000, 1000, 1000, 0, 300}, s, card));
    const LevelBands usb = BandsFor(RawFormat::Usb);
    s.WindowLevels = {40000, 40000, 40000, 40000, 45000, 45000};
    EXPECT_TRUE(LevelsMatch({41638, 40000, 40000, 38362, 45000, 45000}, s, usb));
    EXPECT_FALSE(LevelsMatch({41966, 40000, 40000, 40000, 45000, 45000}, s, usb));
}

}  // namespace
}  // namespace qv
