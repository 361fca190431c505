#include "hardware/ad13x_card.h"

#include <algorithm>

#include "hardware/ad13x_registers.h"
#include "hardware/digitise.h"

namespace qv {

namespace {
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
}

Ad13xCard::Ad13xCard(BodymakerSimulator& machine, Clock& clock, std::int64_t stallAtNs)
    : machine_(machine), clock_(clock), stallAtNs_(stallAtNs) {}

void Ad13xCard::Reset() {
    regs_.fill(0);
    counters_.fill(0);
    index_ = 0;
    cor_ = 0;
    state_ = Acquisition::Idle;
    SeekFifo(0);
    runPending_ = true;
}

void Ad13xCard::WritePort(std::uint16_t offset, std::uint8_t value) {
    using namespace ad13x;
    if (offset == kIndexPort) {
        index_ = value & 0x0F;
        counters_[index_] = 0;
        return;
    }
    if (offset != kDataPort) return;
    switch (index_) {
        case kControl:
            WriteControl(value);
            return;
        case kSampleCounter:
        case kTriggerCounter:
            ++counters_[index_];
            return;
        case kFifoReset:
            if (state_ == Acquisition::Complete) state_ = Acquisition::Idle;
            SeekFifo(0);
            return;
        default:
            regs_[index_] = value;
            return;
    }
}

std::uint8_t Ad13xCard::ReadPort(std::uint16_t offset) {
    using namespace ad13x;
    if (offset == kFifoPort) return static_cast<std::uint8_t>(ReadFifo());
    if (offset != kDataPort) return index_;
    if (index_ != kControl) return regs_[index_];
    Update();
    return static_cast<std::uint8_t>((regs_[kControl] & ~kRun) |
                                     (state_ == Acquisition::Running ? 0 : kRun));
}

void Ad13xCard::WriteControl(std::uint8_t value) {
    using namespace ad13x;
    const std::uint8_t before = regs_[kControl];
    if ((value & ~kRun) != (before & ~kRun)) {
        // A configuration write: the run bit it carries is what was read back.
        regs_[kControl] = value & ~kRun;
        if ((value & kTriggerEnable) && !(before & kTriggerEnable)) triggerArmedNs_ = NowNs();
        if (!(value & kTriggerEnable)) triggerArmedNs_ = kNever;
        return;
    }
    Update();
    if (value & kRun) {
        if (state_ != Acquisition::Running) Start();
    } else {
        state_ = Acquisition::Idle;
    }
}

void Ad13xCard::Start() {
    using namespace ad13x;
    const int divider =
        std::clamp((regs_[kDividerHigh] << 8) | regs_[kDividerLow], kDividerMin, kDividerMax);
    // The variant adds 1.75 counts instead of 2: 350 ns instead of 400 ns.
    periodNs_ = regs_[kControl] & kDividerVariant ? divider * kClockPeriodNs + 350
                                                  : (divider + 2) * kClockPeriodNs;
    firstChannel_ = regs_[kScanRange] & 0x0F;
    const int last = regs_[kScanRange] >> 4;
    channels_ = last >= firstChannel_ ? last - firstChannel_ + 1 : 1;
    blockSize_ = BlockSizeForMask(regs_[kBlockMask]);
    pretrigger_ = std::min(counters_[kTriggerCounter], blockSize_ - 1);
    freeRunning_ = (regs_[kMode] & kAcquisitionMask) == kFreeRunning;
    triggerCode_ = (regs_[kMode] & kTriggerCodeMask) >> kTriggerCodeShift;
    level_ = regs_[kTriggerLevel] << 4;
    const int gainCode = (regs_[kControl] & kGainMask) >> kGainShift;
    spanVolts_ = gainCode < 8 ? 1.25 * (gainCode + 1) : 10.0;

    startNs_ = NowNs();
    // The first triggered block after a reset is a dynamic capture's: the
    // machine's run starts here.
    if (!freeRunning_ && runPending_) {
        machine_.StartRun(startNs_);
        runPending_ = false;
    }
    if (regs_[kControl] & kTriggerEnable) triggerArmedNs_ = startNs_;
    nextTriggerWord_ = 0;
    previousValue_ = -1;
    triggered_ = freeRunning_;  // a free-running block starts with the acquisition
    blockStart_ = 0;
    SeekFifo(0);
    state_ = Acquisition::Running;
}

void Ad13xCard::Update() {
    if (state_ != Acquisition::Running) return;
    const std::int64_t now = std::min(NowNs(), stallAtNs_);
    if (now < startNs_) return;
    const std::int64_t taken = (now - startNs_) / periodNs_ + 1;  // words sampled so far
    // The trigger watches the first channel of the scan (place 0 of every
    // scan); a word counts once the block holds its pre-trigger words and the
    // trigger is enabled.
    for (; !triggered_ && nextTriggerWord_ < taken; nextTriggerWord_ += channels_) {
        const int value = Word(nextTriggerWord_, 0) & 0x0FFF;
        const int before = previousValue_;
        previousValue_ = value;
        if (nextTriggerWord_ < pretrigger_ || WordTimeNs(nextTriggerWord_) < triggerArmedNs_)
            continue;
        const bool falling = before >= level_ && value < level_;
        const bool rising = before >= 0 && before < level_ && value >= level_;
        triggered_ = triggerCode_ == 3 || (triggerCode_ == 0 && (falling || rising)) ||
                     (triggerCode_ == 1 && falling) || (triggerCode_ == 2 && rising);
        if (triggered_) blockStart_ = nextTriggerWord_ - pretrigger_;
    }
    if (triggered_ && taken >= blockStart_ + blockSize_) {
        state_ = Acquisition::Complete;
        SeekFifo(blockStart_);
    }
}

void Ad13xCard::SeekFifo(std::int64_t word) {
    fifoNext_ = word;
    fifoPlace_ = static_cast<int>(word % channels_);
}

std::uint16_t Ad13xCard::Word(std::int64_t n, int place) const {
    const int channel = firstChannel_ + place;
    const double volts = machine_.ChannelVolts(channel, WordTimeNs(n)) * 10.0 / spanVolts_;
    return static_cast<std::uint16_t>((channel << ad13x::kChannelShift) | PcCardCount(volts));
}

std::uint16_t Ad13xCard::ReadFifo() {
    // An idle card's FIFO reads empty; otherwise the words follow one another
    // from the block's first word on (and past its end, as the card keeps sampling).
    if (state_ == Acquisition::Idle) return 0;
    const std::uint16_t word = Word(fifoNext_++, fifoPlace_);
    if (++fifoPlace_ == channels_) fifoPlace_ = 0;
    return word;
}

}  // namespace qv
