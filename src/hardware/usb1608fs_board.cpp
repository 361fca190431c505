#include "hardware/usb1608fs_board.h"

#include <algorithm>

#include "hardware/cbw32.h"
#include "hardware/digitise.h"

namespace qv {

Usb1608fsBoard::Usb1608fsBoard(BodymakerSimulator& machine, Clock& clock, std::int64_t stallAtNs)
    : machine_(machine), clock_(clock), stallAtNs_(stallAtNs) {}

int Usb1608fsBoard::Scan(int lowChannel, int highChannel, std::int32_t count, std::int32_t* rate,
                         std::uint16_t* buffer, int options) {
    if (running_) return kCbBusy;
    if (lowChannel < 0 || highChannel < lowChannel || highChannel > 7 || count <= 0 || !buffer ||
        !rate)
        return kCbBadArgument;
    const int channels = highChannel - lowChannel + 1;
    if (*rate <= 0 || std::int64_t{*rate} * channels > kMaxAggregateRate) return kCbBadRate;
    // Samples of a scan are taken one after another, one aggregate period apart.
    const std::int64_t periodNs = 1'000'000'000 / (std::int64_t{*rate} * channels);

    lowChannel_ = lowChannel;
    channels_ = channels;
    count_ = count;
    periodNs_ = periodNs;
    buffer_ = buffer;
    delivered_ = 0;
    continuous_ = (options & kCbContinuous) != 0;
    startNs_ = NowNs();
    // A continuous scan is a dynamic capture: the machine's run starts here.
    if (continuous_) machine_.StartRun(startNs_);
    if (options & kCbBackground) {
        running_ = true;
        return kCbOk;
    }
    // A foreground scan holds the caller for the time it takes; a board that
    // has stopped answering never completes one.
    const std::int64_t endNs = startNs_ + (count - 1) * periodNs;
    if (endNs >= stallAtNs_) return kCbBoardNotFound;
    TakeSamples(0, count);
    clock_.Sleep((endNs - startNs_ + 999'999) / 1'000'000);
    return kCbOk;
}

void Usb1608fsBoard::TakeSamples(std::int64_t from, std::int64_t to) {
    // Sample n is channel n mod channels at n periods from the start, in ring place n mod count.
    int channel = static_cast<int>(from % channels_);
    std::int64_t place = from % count_;
    std::int64_t tNs = startNs_ + from * periodNs_;
    for (std::int64_t n = from; n < to; ++n) {
        buffer_[place] = UsbCount(machine_.ChannelVolts(lowChannel_ + channel, tNs));
        if (++channel == channels_) channel = 0;
        if (++place == count_) place = 0;
        tNs += periodNs_;
    }
}

void Usb1608fsBoard::Deliver() {
    if (!running_) return;
    const std::int64_t now = std::min(NowNs(), stallAtNs_);
    if (now < startNs_) return;
    const std::int64_t taken = (now - startNs_) / periodNs_ + 1;
    std::int64_t arrived = taken / kPacketSamples * kPacketSamples;
    if (!continuous_ && taken >= count_) arrived = count_;
    // Only the last ring length can still be in the buffer.
    const std::int64_t from = std::max(delivered_, arrived - (continuous_ ? count_ : arrived));
    TakeSamples(from, arrived);
    delivered_ = std::max(delivered_, arrived);
    if (!continuous_ && delivered_ >= count_) running_ = false;
}

void Usb1608fsBoard::Status(short* status, std::int32_t* curCount, std::int32_t* curIndex) {
    Deliver();
    *status = running_ ? kCbRunning : kCbIdle;
    *curCount = static_cast<std::int32_t>(delivered_);
    *curIndex = delivered_ == 0 ? -1 : static_cast<std::int32_t>((delivered_ - 1) % count_);
}

void Usb1608fsBoard::Stop() {
    Deliver();
    running_ = false;
}

}  // namespace qv
