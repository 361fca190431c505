/*
 * Checks the card driver and the card search by the register traffic they cause and the blocks
 * they deliver, with no real card. CardFixture builds an emulated rig on a virtual clock and puts
 * RecordingKit between it and the driver, so a test can create a card through CreateCard and then
 * ask which value a register last received. ZeroReadingKit replaces the emulation where the exact
 * sequence of writes matters. The search tests fill the sockets of an emulated kit themselves.
 */
#include "acquisition/daq_card.h"

#include <gtest/gtest.h>

#include <limits>

#include <vector>

#include "acquisition/card_search.h"
#include "hardware/ad13x_registers.h"
#include "hardware/hardware_rig.h"

namespace qv {
namespace {

// Forwards to the emulated kit and keeps every register write that reaches
// the card: register, value, and for a counter load the number of bytes.
class RecordingKit final : public PcCardKit {
  public:
    struct Write {
        int reg;
        int value;
        bool counter = false;
    };

    explicit RecordingKit(PcCardKit& inner) : inner_(inner) {}
    std::vector<Write> writes;

    int GetPCCardInfo(int s, PCCardInfo* i) override { return inner_.GetPCCardInfo(s, i); }
    int GetIOBaseAddress(int s, int w, std::uint16_t* b, std::uint16_t* l) override {
        // The base address is learned from the driver's own query. Register writes are recognised
        // relative to it, so the record depends on this call coming before them.
        const int r = inner_.GetIOBaseAddress(s, w, b, l);
        base_ = *b;
        return r;
    }
    int ResetPCCard(int s) override { return inner_.ResetPCCard(s); }
    int WriteCORvalue(int s, std::uint8_t v) override {
        cor.push_back(v);
        return inner_.WriteCORvalue(s, v);
    }
    int ReadCORvalue(int s, std::uint8_t* v) override { return inner_.ReadCORvalue(s, v); }
    void ByteWriteIOPort(std::uint16_t port, std::uint8_t v) override {
        // A register is written in two steps: its number goes to the index port, then its value to
        // the data port. The number is remembered so that the data write can be recorded under it.
        if (port == base_ + ad13x::kIndexPort) index_ = v;
        if (port == base_ + ad13x::kDataPort) writes.push_back({index_, v});
        inner_.ByteWriteIOPort(port, v);
    }
    std::uint8_t ByteReadIOPort(std::uint16_t port) override { return inner_.ByteReadIOPort(port); }
    std::uint16_t WordReadIOPort(std::uint16_t port) override {
        return inner_.WordReadIOPort(port);
    }
    void BlockWriteIOPort(std::uint16_t port, int width, const void* buffer, int count) override {
        // For a counter load the value kept is the byte count of the transfer, not its contents.
        writes.push_back({index_, count, true});
        // The emulated kit turns the block into single writes; keep them out of the record.
        const std::size_t keep = writes.size();
        inner_.BlockWriteIOPort(port, width, buffer, count);
        writes.resize(keep);
    }
    void BlockReadIOPort(std::uint16_t port, int width, void* buffer, int count) override {
        inner_.BlockReadIOPort(port, width, buffer, count);
    }

    std::vector<std::uint8_t> cor;

    // The last value written to a register (or loaded into a counter).
    int Last(int reg, bool counter = false) const {
        // Searches from the newest write back. The counter flag keeps a block load apart from a
        // plain byte written to the same register number. -1 means there was no such write, which
        // no byte can equal, so a register never written differs from one set to 0.
        for (auto it = writes.rbegin(); it != writes.rend(); ++it)
            if (it->reg == reg && it->counter == counter) return it->value;
        return -1;
    }

  private:
    PcCardKit& inner_;
    std::uint16_t base_ = 0;
    int index_ = 0;
};

// The order of the members matters: the rig needs the clock, and the kit needs the rig. acq comes
// last and is therefore destroyed first, while the kit its card talks to still exists.
struct CardFixture {
    VirtualClock clock;
    HardwareRig rig;
    RecordingKit kit{rig.PcCard()};
    AcquisitionState acq;
    explicit CardFixture(HardwareConfig config = {}) : rig(config, clock) { acq.pcCardKit = &kit; }
    // The reference is good until the next creation on the same acq replaces the card.
    DaqCard& Create(int useMode, bool fast = true, float inRange = 9.5f) {
        acq.CardUseMode = useMode;
        EXPECT_TRUE(CreateCard(acq, clock, fast, inRange));
        return *acq.card;
    }
};

// A card whose every port reads 0: keeps the values written to register 0
// and every counter load as the block transfer it came in.
class ZeroReadingKit final : public PcCardKit {
  public:
    std::vector<int> controlWrites;
    std::vector<std::pair<int, int>> loads;  // register, bytes

    int GetPCCardInfo(int, PCCardInfo*) override { return kPcCardOk; }
    int GetIOBaseAddress(int, int, std::uint16_t* b, std::uint16_t* l) override {
        *b = kBase;
        *l = ad13x::kPortSpan;
        return kPcCardOk;
    }
    int ResetPCCard(int) override { return kPcCardOk; }
    int WriteCORvalue(int, std::uint8_t) override { return kPcCardOk; }
    int ReadCORvalue(int, std::uint8_t* v) override {
        *v = 0;
        return kPcCardOk;
    }
    void ByteWriteIOPort(std::uint16_t port, std::uint8_t v) override {
        // Only data written while the control register is selected is kept; writes to other
        // registers pass unrecorded.
        if (port == kBase + ad13x::kIndexPort) index_ = v;
        if (port == kBase + ad13x::kDataPort && index_ == ad13x::kControl)
            controlWrites.push_back(v);
    }
    // With every read giving 0, a read-modify-write puts out just the bits of its own update, with
    // nothing carried over from earlier ones.
    std::uint8_t ByteReadIOPort(std::uint16_t) override { return 0; }
    std::uint16_t WordReadIOPort(std::uint16_t) override { return 0; }
    void BlockWriteIOPort(std::uint16_t, int, const void*, int count) override {
        loads.push_back({index_, count});
    }
    void BlockReadIOPort(std::uint16_t, int, void*, int) override {}

    static constexpr std::uint16_t kBase = 0x300;

  private:
    int index_ = 0;
};

// Comparing whole vectors checks order and number as well as values. Clearing a bit that already
// reads 0 must still produce a write, hence the zeros in the expected list, and gain code 7
// appears as 0x70 because it sits in the upper four bits. A counter load split into several
// transfers would show up as extra entries.
TEST(DaqCardTest, EveryBitUpdateIsWrittenAndEveryCounterLoadIsOneTransfer) {
    using Loads = std::vector<std::pair<int, int>>;
    const struct {
        int useMode;
        Loads loads;
    } rows[] = {{1, {{14, 4096}}}, {2, {{14, 0}, {13, 65534}}}, {3, {{14, 0}, {13, 65534}}}};
    for (const auto& r : rows) {
        VirtualClock clock;
        ZeroReadingKit kit;
        CardSocketMemory memory;
        DaqCard card(kit, clock, 0, ZeroReadingKit::kBase, ad13x::kPortSpan, "AD132", memory);
        if (r.useMode == 1)
            card.ConfigureBlockCapture(true, 9.5f);
        else
            card.ConfigureContinuous(r.useMode, true);
        // 15 at initialisation, run on and off, bit 3 cleared, gain code 7, divider variant 0:
        // each a read-modify-write of a register reading 0.
        EXPECT_EQ(kit.controlWrites, (std::vector<int>{15, 1, 0, 0, 0x70, 0})) << r.useMode;
        EXPECT_EQ(kit.loads, r.loads) << r.useMode;
    }
}

// In each row (divider + 2) × rate is 5,000,000: high 2 and low 111 make 2 × 256 + 111 = 623, and
// 625 × 8000 gives that product. The slow rate is the same in modes 1 and 3, while the fast one is
// 20000 in mode 1 and 10000 in mode 2.
TEST(DaqCardTest, ClockDividerForEachRate) {
    const struct {
        int useMode;
        bool fast;
        int high, low;
        double rate;
    } rows[] = {{1, true, 0, 248, 20000},
                {1, false, 2, 111, 8000},
                {2, true, 1, 242, 10000},
                {3, false, 2, 111, 8000}};
    for (const auto& r : rows) {
        CardFixture f;
        DaqCard& card = f.Create(r.useMode, r.fast);
        EXPECT_EQ(f.kit.Last(ad13x::kDividerHigh), r.high) << r.rate;
        EXPECT_EQ(f.kit.Last(ad13x::kDividerLow), r.low) << r.rate;
        EXPECT_EQ(f.kit.Last(ad13x::kControl) & ad13x::kDividerVariant, 0);
        EXPECT_DOUBLE_EQ(card.AchievedRate(), r.rate);
        EXPECT_EQ(card.Divider(), r.high * 256 + r.low);
    }
}

TEST(DaqCardTest, BlockCaptureProgramsTriggerBlockAndChannels) {
    CardFixture f;
    DaqCard& card = f.Create(1);
    // The first value is the same in every mode; the second is 1 for block capture and 5 for
    // continuous use.
    EXPECT_EQ(f.kit.cor, (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(f.kit.Last(ad13x::kTriggerLevel), 243);  // 9.5 V
    EXPECT_EQ(f.kit.Last(ad13x::kBlockMask), 63);
    EXPECT_EQ(f.kit.Last(ad13x::kScanRange), 0x30);
    EXPECT_EQ(f.kit.Last(ad13x::kTriggerCounter, true), 4096);
    EXPECT_EQ(f.kit.Last(ad13x::kControl) >> 4, 7);  // gain code of gain 0.5
    // Both fields are masked out together, so this holds only when the trigger code and the
    // acquisition bits are all clear. Continuous use sets the acquisition field to 1 instead.
    EXPECT_EQ(f.kit.Last(ad13x::kMode) & (ad13x::kTriggerCodeMask | ad13x::kAcquisitionMask), 0);
    EXPECT_EQ(card.BlockSize(), 8192);
    EXPECT_EQ(card.UseMode(), 1);
}

// Modes 2 and 3 program the same counters and differ here in block size, 256 against 16384.
// UseMode() reports 0 for both, so it cannot tell them apart.
TEST(DaqCardTest, ContinuousProgramsFreeRunningBlocks) {
    for (const int useMode : {2, 3}) {
        CardFixture f;
        DaqCard& card = f.Create(useMode);
        EXPECT_EQ(f.kit.cor, (std::vector<std::uint8_t>{1, 5}));
        EXPECT_EQ(f.kit.Last(ad13x::kMode) & ad13x::kAcquisitionMask, 1);
        EXPECT_EQ(f.kit.Last(ad13x::kSampleCounter, true), 65534);
        EXPECT_EQ(f.kit.Last(ad13x::kTriggerCounter, true), 0);
        EXPECT_EQ(f.kit.Last(ad13x::kTriggerLevel), 0);  // only initialisation writes it
        EXPECT_EQ(card.BlockSize(), useMode == 2 ? 256 : 16384);
        EXPECT_EQ(card.UseMode(), 0);
    }
}

// The level is a 12-bit code, volts × 4096 / 10, of which the register takes the upper eight bits.
// 9.5 V gives 3891, and 3891 / 16 is 243 with the fraction dropped; 5 V gives 2048 and so 128. 10
// V gives 4096, whose low 12 bits are 0. A huge value must end at the highest code, 255.
TEST(DaqCardTest, TriggerLevelCodeFromVolts) {
    const struct {
        float volts;
        int reg7;
    } rows[] = {{9.5f, 243},
                {9.0f, 230},
                {5.0f, 128},
                {0.0f, 0},
                {10.0f, 0},  // 10 V wraps out of 12 bits
                // a damaged set-up: not a number is 0 V, as the presence test takes it
                {std::numeric_limits<float>::quiet_NaN(), 0},
                {1e30f, 255}};
    for (const auto& r : rows) {
        CardFixture f;
        f.Create(1, true, r.volts);
        EXPECT_EQ(f.kit.Last(ad13x::kTriggerLevel), r.reg7) << r.volts;
    }
}

// Arm returns 0 when it has armed the card and 1 when a block is still under way. The unchanged
// number of writes shows that the refused call did not touch the running capture.
TEST(DaqCardTest, ArmWritesNothingWhileABlockIsBeingTaken) {
    CardFixture f;
    DaqCard& card = f.Create(1);
    ASSERT_EQ(card.Arm(6300), 0);
    EXPECT_EQ(f.kit.Last(ad13x::kTriggerCounter, true), 6300);
    EXPECT_FALSE(card.IsBlockComplete());
    const auto before = f.kit.writes.size();
    EXPECT_EQ(card.Arm(6300), 1);
    EXPECT_EQ(f.kit.writes.size(), before);
}

// Four channels take turns, so word 6296 is the previous sample of the channel at 6300. A tag of 0
// in the top four bits means the whole word is the sample and can be compared with the level
// directly. The register holds the upper eight of 12 bits, hence 243 << 4 = 3888. Exactly one of
// the two samples must lie below it, whichever way the signal crosses. Three rounds show that the
// card can be armed again after a block.
TEST(DaqCardTest, TriggeredBlockHoldsTheCrossingAtTriggerPosition) {
    CardFixture f;
    DaqCard& card = f.Create(1);
    std::vector<std::uint16_t> block(kDynamicBlockWords);
    for (int b = 0; b < 3; ++b) {
        ASSERT_EQ(card.Arm(6300), 0);
        ASSERT_EQ(card.WaitForBlock({}), BlockWait::Complete);
        card.ReadBlock(block);
        const std::uint16_t trigger = block[6300], before = block[6296];
        EXPECT_EQ(trigger >> 12, 0);  // the first channel's word
        EXPECT_EQ(before >> 12, 0);
        const int level = 243 << 4;
        EXPECT_NE(trigger < level, before < level) << "block " << b;
        // Channel tags run 0, 1, 2, 3 through the block.
        for (int i = 1; i < kDynamicBlockWords; ++i)
            ASSERT_EQ(block[i] >> 12, ((block[i - 1] >> 12) + 1) % 4);
    }
}

TEST(DaqCardTest, StalledCardTimesOutInsteadOfWaitingForever) {
    HardwareConfig c;
    c.stallAfterS = 0.01;
    CardFixture f(c);
    DaqCard& card = f.Create(1);
    ASSERT_EQ(card.Arm(6300), 0);
    EXPECT_EQ(card.WaitForBlock({}), BlockWait::TimedOut);
    EXPECT_TRUE(card.IsBlockComplete());  // stopped: ready to be armed again

    // The same stall in continuous use: TakeOneBlock must come back with false instead of a block.
    CardFixture g(c);
    std::vector<std::uint16_t> block(kCalibrationBlockWords);
    EXPECT_FALSE(g.Create(2).TakeOneBlock(block));

    // This card does not stall. The callback is asked repeatedly during the wait, and its first
    // true, here on the third call, ends it.
    int pumps = 0;
    CardFixture h;
    DaqCard& other = h.Create(1);
    other.Arm(6300);
    EXPECT_EQ(other.WaitForBlock([&] { return ++pumps == 3; }), BlockWait::Stopped);
}

// Delay counts n / 50 changes of the millisecond in whole numbers, so 49 waits for none. The first
// change can come at any moment, as the current millisecond is already partly over: 500 asks for
// 10 changes and takes between 9 and 10 ms.
TEST(DaqCardTest, DelayCountsChangesOfTheMillisecond) {
    const struct {
        int n;
        std::int64_t minMs, maxMs;
    } rows[] = {{1, 0, 0},
                {49, 0, 0},
                {100, 1, 2},
                {500, 9, 10}};  // n / 50 changes: just under that many ms
    for (const auto& r : rows) {
        CardFixture f;
        DaqCard& card = f.Create(0);
        const std::int64_t before = f.clock.Now();
        card.Delay(r.n);
        // The clock counts microseconds; dividing by 1000 drops the fraction, so 9.6 ms passes as
        // 9.
        EXPECT_GE((f.clock.Now() - before) / 1000, r.minMs) << r.n;
        EXPECT_LE((f.clock.Now() - before) / 1000, r.maxMs) << r.n;
    }
}

// The card code and third code are the same for every card, so the rows below differ only in
// manufacturer code and texts.
PCCardInfo Info(int code, const char* manufacturer, const char* product, const char* version) {
    PCCardInfo info;
    info.manufacturerCode = static_cast<std::uint16_t>(code);
    info.cardCode = 19525;
    info.thirdCode = 260;
    SetCardText(info.manufacturer, manufacturer);
    SetCardText(info.product, product);
    SetCardText(info.version, version);
    return info;
}

// Being accepted and being identified are separate results. Socket 1 is passed over for its
// manufacturer code and socket 2 for its model, so the search ends at 3. The model is the text
// after the colon without leading spaces, or the whole text if there is no colon. Identification
// also needs the version and the maker's year to fit the model: AD136 goes with c1996, so with
// c1997 the card is used but not identified.
TEST(CardSearchTest, FindsTheFirstQualifyingSocketAndIdentifies) {
    const char* kAd132Maker = "ELAN DIGITAL SYSTEMS LTD, c1997.";
    const char* kAd136Maker = "ELAN DIGITAL SYSTEMS LTD, c1996.";
    const struct {
        const char* name;
        std::vector<std::pair<int, PCCardInfo>> cards;
        int socket;  // -1: none found
        const char* model;
        bool identified;
    } rows[] = {
        {"socket 3 after skipped ones",
         {{1, Info(300, kAd132Maker, "DATA ACQUISITION CARD: AD132", "1.04")},
          {2, Info(349, kAd132Maker, "DATA ACQUISITION CARD: XY999", "1.04")},
          {3, Info(349, kAd132Maker, "DATA ACQUISITION CARD: AD132", "1.04")}},
         3,
         "AD132",
         true},
        {"AD136",
         {{0, Info(349, kAd136Maker, "DATA ACQUISITION CARD: AD136", "1.04")}},
         0,
         "AD136",
         true},
        {"MF232 accepted, not identified",
         {{5, Info(349, kAd132Maker, "DATA ACQUISITION CARD:   MF232", "1.04")}},
         5,
         "MF232",
         false},
        {"version 1.05",
         {{0, Info(349, kAd132Maker, "DATA ACQUISITION CARD: AD132", "1.05")}},
         0,
         "AD132",
         false},
        {"AD136 text with the AD132 year",
         {{0, Info(349, kAd132Maker, "DATA ACQUISITION CARD: AD136", "1.04")}},
         0,
         "AD136",
         false},
        {"product without a colon",
         {{7, Info(349, kAd132Maker, "AD131", "1.04")}},
         7,
         "AD131",
         false},
        {"model none names no card",
         {{0, Info(349, kAd132Maker, "CARD: none", "1.04")}},
         -1,
         "",
         false},
        {"no card", {}, -1, "", false},
    };
    for (const auto& r : rows) {
        VirtualClock clock;
        HardwareConfig config;
        // The rig is left without a card of its own; the cards of each row go into the separate
        // kit below, which is the one searched.
        config.pcCardSocket = std::nullopt;
        HardwareRig rig(config, clock);
        EmulatedPcCardKit kit;
        for (const auto& [socket, info] : r.cards)
            kit.InsertCard(socket, info, std::make_unique<Ad13xCard>(rig.Machine(), clock));
        // A fresh state for each row, because CardIdentified would otherwise carry over from a row
        // that found its card.
        AcquisitionState acq;
        acq.pcCardKit = &kit;
        const bool found = CreateCard(acq, clock, true, 9.5f);
        EXPECT_EQ(found, r.socket >= 0) << r.name;
        EXPECT_EQ(acq.CardIdentified, r.identified) << r.name;
        // Without a card there is nothing behind acq.card to ask.
        if (!found) continue;
        EXPECT_EQ(acq.card->Socket(), r.socket) << r.name;
        EXPECT_EQ(acq.card->Model(), r.model) << r.name;
        EXPECT_EQ(acq.card->Base(), EmulatedPcCardKit::BaseOfSocket(r.socket)) << r.name;
    }
}

// A failed creation drops the card but leaves CardIdentified as the earlier success set it.
// Whether a card is present must therefore be read from acq.card, not from this flag.
TEST(CardSearchTest, IdentificationOutlivesTheNextCreation) {
    CardFixture f;
    f.Create(0);
    EXPECT_TRUE(f.acq.CardIdentified);
    f.acq.pcCardKit = nullptr;  // the card is gone
    EXPECT_FALSE(CreateCard(f.acq, f.clock, true, 9.5f));
    EXPECT_FALSE(f.acq.card);
    EXPECT_TRUE(f.acq.CardIdentified);
}

}  // namespace
}  // namespace qv
