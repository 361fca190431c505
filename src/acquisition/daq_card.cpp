/*
 * Drives the card through an index port and a data port, with sample words read from a separate
 * FIFO port. A card is first configured for triggered blocks or for free running, which sets the
 * rate, the block mask and the mode that Arm later follows. Arm starts a block, WaitForBlock or
 * TakeOneBlock polls the run bit until it is done, and the words are then read out. The block
 * mask, block size and gain code are kept in a socket memory owned by the caller, so they outlast
 * the card object.
 */
#include "acquisition/daq_card.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hardware/ad13x_registers.h"
#include "platform/float_to_int.h"

namespace qv {

namespace {

using namespace ad13x;

constexpr std::uint8_t kChannels0To3 = 0x30;
constexpr std::uint8_t kGainCodeHalf = 7;  // gain 0.5: 0..10 V unipolar
constexpr double kSpanOfGainCode7 = 10.0;
constexpr int kBlockTriggerPosition = 4096;  // until the capture sets its own
constexpr int kFreeRunningCount = 65534;
// Trigger code of the table 3, 2, 1, 0 at index 3: either edge.
constexpr std::uint8_t kTriggerCodeEitherEdge = 0;
// The largest count a counter takes (16 bits).
constexpr int kMaxCounterLoad = 65535;

// The nearer of the truncated value and the ceiling; the ceiling on a tie.
double RoundHalfUp(double x) {
    // 2.5 gives 3 and 2.4 gives 2.
    const double t = std::trunc(x);
    return x - t >= 0.5 ? std::ceil(x) : t;
}

}  // namespace

int BlockBufferWords(int cardUseMode) {
    switch (cardUseMode) {
        case 1:
            return kDynamicBlockWords;
        case 3:
            return kZoneSearchBlockWords;
        default:
            return kCalibrationBlockWords;
    }
}

DaqCard::DaqCard(PcCardKit& kit, Clock& clock, int socket, std::uint16_t base, std::uint16_t length,
                 std::string model, CardSocketMemory& memory)
    : kit_(kit),
      clock_(clock),
      socket_(socket),
      base_(base),
      length_(length),
      model_(std::move(model)),
      memory_(memory) {}

// The index port selects the register that the data port then reaches, so the two writes must stay
// together and in this order.
void DaqCard::WriteRegister(std::uint8_t reg, std::uint8_t value) {
    kit_.ByteWriteIOPort(base_ + kIndexPort, reg);
    kit_.ByteWriteIOPort(base_ + kDataPort, value);
}

std::uint8_t DaqCard::ReadRegister(std::uint8_t reg) {
    kit_.ByteWriteIOPort(base_ + kIndexPort, reg);
    return kit_.ByteReadIOPort(base_ + kDataPort);
}

// Changes the masked bits only; value bits outside the mask are ignored.
void DaqCard::UpdateBits(std::uint8_t reg, std::uint8_t mask, std::uint8_t value) {
    const std::uint8_t before = ReadRegister(reg);
    WriteRegister(reg, static_cast<std::uint8_t>((before & ~mask) | (value & mask)));
}

void DaqCard::LoadCounter(std::uint8_t reg, int count) {
    // The count is set by how many bytes are transferred, not by their value, so one shared block
    // of zeros serves every load. Counts outside 0 to 65535 are clamped, which also keeps the
    // transfer inside this block.
    static const std::vector<std::uint8_t> zeros(kMaxCounterLoad, 0);
    kit_.ByteWriteIOPort(base_ + kIndexPort, reg);
    // Selecting the register clears the counter; a load of 0 is an empty transfer.
    kit_.BlockWriteIOPort(base_ + kDataPort, 1, zeros.data(),
                          std::clamp(count, 0, kMaxCounterLoad));
}

// Keeps the remembered mask and block size in step with the register; ResetFifo relies on the mask
// to put it back, and the read-outs on the block size.
void DaqCard::WriteBlockMask(std::uint8_t mask) {
    WriteRegister(kBlockMask, mask);
    memory_.blockMask = mask;
    memory_.blockSize = BlockSizeForMask(mask);
}

void DaqCard::ResetFifo() {
    WriteRegister(kFifoReset, 0);
    // Written directly and not through WriteBlockMask, which would overwrite the remembered mask
    // that the next line restores.
    WriteRegister(kBlockMask, 0);
    WriteBlockMask(memory_.blockMask);
}

// Sets the clear bit and then writes back the mode read before it, so the other mode bits survive.
// The FIFO reset, when asked for, happens while the bit is set.
void DaqCard::PulseClear(bool resetFifoWhileSet) {
    const std::uint8_t mode = ReadRegister(kMode);
    WriteRegister(kMode, mode | kClear);
    if (resetFifoWhileSet) WriteRegister(kFifoReset, 0);
    WriteRegister(kMode, mode);
}

void DaqCard::SetGainCode(std::uint8_t code) {
    UpdateBits(kControl, kGainMask, static_cast<std::uint8_t>(code << kGainShift));
    memory_.gainCode = code;
}

void DaqCard::Delay(int n) {
    // Counts changes of the millisecond reading, one for each 50 of n: 500 waits for ten changes,
    // 100 for two, and anything below 50 for none.
    int changes = n / 50;
    std::int64_t last = clock_.Milliseconds() % 1000;
    while (changes > 0) {
        const std::int64_t now = clock_.Milliseconds() % 1000;
        if (now != last) {
            --changes;
            last = now;
        }
    }
}

// Resets the card and brings the registers to a known state before a configuration. ResetFifo here
// restores the mask remembered for the socket, and the last line then replaces it with 127.
void DaqCard::Initialise() {
    std::uint8_t cor = 0;
    kit_.ResetPCCard(socket_);
    kit_.WriteCORvalue(socket_, 1);
    kit_.ReadCORvalue(socket_, &cor);
    WriteRegister(kControl, 15);
    WriteRegister(kMode, 0);
    WriteRegister(kReserved3, 0);
    WriteRegister(kReserved2, 0);
    WriteRegister(kDividerLow, 15);
    WriteRegister(kDividerHigh, 0);
    WriteRegister(kScanRange, 0);
    UpdateBits(kControl, kRun, kRun);
    Delay(1);
    UpdateBits(kControl, kRun, 0);
    ResetFifo();
    PulseClear();
    WriteRegister(kTriggerLevel, 0);
    WriteBlockMask(127);
}

// The part both configurations share. Initialise comes first, because it zeroes the mode and scan
// registers and sets its own block mask, which would undo the settings made below.
void DaqCard::ConfigureCommon(std::uint8_t corValue, std::uint8_t blockMask) {
    std::uint8_t cor = 0;
    Initialise();
    kit_.WriteCORvalue(socket_, corValue);
    kit_.ReadCORvalue(socket_, &cor);
    UpdateBits(kControl, kControlBit3, 0);
    Delay(500);
    UpdateBits(kMode, kDifferential, 0);  // input mode 0 is not differential
    UpdateBits(kMode, kUnipolar | kBipolar, kUnipolar);
    SetGainCode(kGainCodeHalf);
    WriteBlockMask(blockMask);
    WriteRegister(kScanRange, kChannels0To3);
}

void DaqCard::ConfigureBlockCapture(bool fastBodymaker, float inRangeVolts) {
    useMode_ = 1;
    sampleRate_ = fastBodymaker ? 20000.0f : 8000.0f;
    triggerVolts_ = inRangeVolts;
    ConfigureCommon(1, 63);
    // Comes after ConfigureCommon, so that the mask it restores is the 63 just written.
    ResetFifo();
    SetSampleRate(sampleRate_);
    LoadCounter(kTriggerCounter, kBlockTriggerPosition);
    UpdateBits(kMode, kTriggerCodeMask, kTriggerCodeEitherEdge << kTriggerCodeShift);
    SetTriggerLevel(inRangeVolts);
}

void DaqCard::ConfigureContinuous(int cardUseMode, bool fastBodymaker) {
    // Modes 2 and 3 both store 0, which sends Arm down its free-running branch; only the rate and
    // the block mask tell them apart.
    useMode_ = 0;
    const bool calibration = cardUseMode == 2;
    sampleRate_ = calibration ? 10000.0f : fastBodymaker ? 20000.0f : 8000.0f;
    ConfigureCommon(5, calibration ? 1 : 127);
    PulseClear(true);
    UpdateBits(kMode, kAcquisitionMask, kFreeRunning);
    SetSampleRate(sampleRate_);
    ResetFifo();
    PulseClear();
    LoadCounter(kTriggerCounter, 0);
    LoadCounter(kSampleCounter, kFreeRunningCount);
}

void DaqCard::SetSampleRate(float samplesPerSecond) {
    const double rate = samplesPerSecond;
    // Two divider forms are tried, one adding 2 to the divider and one adding 1.75, in steps of
    // 0.2 microseconds. At 8000 samples per second c is 625 and both round to 623; the first form
    // gives 8000 exactly and the second about 8003, so the first wins. Within the clamp, 623 is
    // written as high byte 2 and low byte 111. A tie goes to the second form.
    const double c = 1.0 / (rate * 2e-7);
    const double d = RoundHalfUp(c - 2.0);
    const double e = RoundHalfUp(c - 1.75);
    const double g = 1.0 / ((d + 2.0) * 2e-7);
    const double f = 1.0 / ((e + 1.75) * 2e-7);
    const bool plainDivider = std::abs(rate - f) > std::abs(rate - g);
    achievedRate_ = plainDivider ? g : f;
    UpdateBits(kControl, kDividerVariant, plainDivider ? 0 : kDividerVariant);
    divider_ = std::clamp(TruncSaturated(plainDivider ? d : e), kDividerMin, kDividerMax);
    WriteRegister(kDividerHigh, static_cast<std::uint8_t>(divider_ >> 8));
    WriteRegister(kDividerLow, static_cast<std::uint8_t>(divider_ & 0xFF));
}

void DaqCard::SetTriggerLevel(float volts) {
    // A level that is not a number (a damaged set-up) is 0 V, as the presence test takes it.
    const int code = TruncSaturated(volts / kSpanOfGainCode7 * 4096.0) & 0x0FFF;
    // The register takes the upper eight of twelve bits, a step of about 0.04 V. For 9.5 V the
    // code is 3891 and the byte written is 243.
    WriteRegister(kTriggerLevel, static_cast<std::uint8_t>(code >> 4));
}

int DaqCard::Arm(int triggerPosition) {
    // The same test as IsBlockComplete: while a block is still running, nothing is changed and 1
    // is returned.
    if (!(ReadRegister(kControl) & kRun)) return 1;
    ResetFifo();
    if (useMode_ == 1) {
        LoadCounter(kTriggerCounter, triggerPosition);
        // The trigger stays off while the card starts and is enabled only after the delay, so the
        // block cannot be triggered before then.
        UpdateBits(kControl, kTriggerEnable, 0);
        UpdateBits(kControl, kRun, kRun);
        Delay(100);
        UpdateBits(kControl, kTriggerEnable, kTriggerEnable);
    } else {
        PulseClear();
        LoadCounter(kTriggerCounter, 0);
        LoadCounter(kSampleCounter, kFreeRunningCount);
        UpdateBits(kControl, kRun, kRun);
    }
    return 0;
}

bool DaqCard::IsBlockComplete() {
    return (ReadRegister(kControl) & kRun) != 0;
}

void DaqCard::ReadBlock(std::span<std::uint16_t> buffer) {
    // The block-read bit is set for the transfer only. At most one block is read, fewer words when
    // the buffer is smaller, and the run bit is cleared at the end.
    UpdateBits(kMode, kBlockRead, kBlockRead);
    if (!buffer.empty())
        kit_.BlockReadIOPort(base_ + kFifoPort, 2, buffer.data(),
                             static_cast<int>(std::min<std::size_t>(buffer.size(), BlockSize())));
    UpdateBits(kMode, kBlockRead, 0);
    UpdateBits(kControl, kRun, 0);
}

void DaqCard::Stop() {
    UpdateBits(kControl, kRun, 0);
}

std::uint16_t DaqCard::ReadOneWord() {
    return kit_.WordReadIOPort(base_ + kFifoPort);
}

// Rounded up to whole milliseconds: 4096 words at 8000 per second take 512 ms. It is 0 before a
// rate has been set.
std::int64_t DaqCard::BlockMs() const {
    return achievedRate_ > 0
               ? TruncSaturated<std::int64_t>(std::ceil(BlockSize() * 1000.0 / achievedRate_))
               : 0;
}

BlockWait DaqCard::WaitForBlock(const std::function<bool()>& pumpAndCheckStop,
                                std::int64_t limitMs) {
    // A limit of 0 or less means the block's own length plus the margin.
    const std::int64_t deadline =
        clock_.Milliseconds() + (limitMs > 0 ? limitMs : BlockMs() + kBlockWaitMarginMs);
    while (!IsBlockComplete()) {
        // Completion is tested first, then the stop request, then the time, so a finished block is
        // never reported as stopped or timed out.
        if (pumpAndCheckStop && pumpAndCheckStop()) {
            Stop();
            return BlockWait::Stopped;
        }
        if (clock_.Milliseconds() > deadline) {
            Stop();
            return BlockWait::TimedOut;
        }
        clock_.Sleep(5);
    }
    return BlockWait::Complete;
}

bool DaqCard::TakeOneBlock(std::span<std::uint16_t> buffer) {
    // Arm refuses a running block, so one left over from before is stopped first.
    if (!IsBlockComplete()) Stop();
    Arm();
    const std::int64_t deadline = clock_.Milliseconds() + BlockMs() + kBlockWaitMarginMs;
    // Polled with short sleeps: a live screen waits here for every reading
    // and must leave the processor alone meanwhile.
    while (!IsBlockComplete()) {
        if (clock_.Milliseconds() > deadline) {
            Stop();
            return false;
        }
        clock_.Sleep(1);
    }
    // Takes one word off the FIFO and drops it, so the buffer starts with the word after it. On a
    // timeout this is not reached and the buffer keeps its old contents.
    ReadOneWord();
    if (!buffer.empty())
        kit_.BlockReadIOPort(base_ + kFifoPort, 2, buffer.data(),
                             static_cast<int>(std::min<std::size_t>(buffer.size(), BlockSize())));
    return true;
}

}  // namespace qv
