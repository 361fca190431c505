/*
 * Gathers a requested number of timed scans from either device. The USB path starts the continuous
 * scan, follows the growing sample count and copies scans out of the shared ring until it has
 * enough, then stops the scan. The card path creates the card and its buffer, then takes whole
 * blocks one after another and splits them into scans by channel tag. A device that stops
 * delivering ends the run with a message and no partial result.
 */
#include "acquisition/scan_collection.h"

#include "acquisition/card_search.h"
#include "acquisition/hardware_not_detected_dlg.h"
#include "acquisition/usb_acquisition.h"
#include "hardware/ad13x_registers.h"

namespace qv {

std::optional<std::vector<TimedScan>> CollectUsbScans(AcquisitionState& acquisition, Clock& clock,
                                                      Ui& ui, int boardNumber, bool fastBodymaker,
                                                      int count) {
    if (StartDynamicScan(acquisition, clock, ui, boardNumber, fastBodymaker) != UsbStart::Running)
        return std::nullopt;
    const double scanRate = UsbScanRate(fastBodymaker);
    const auto& ring = acquisition.UsbRing;
    std::vector<TimedScan> scans;
    std::int64_t taken = 0;  // samples copied out of the ring
    std::int64_t lastChange = clock.Milliseconds();
    while (static_cast<int>(scans.size()) < count) {
        clock.Sleep(5);
        const UsbStatus s = PollUsb(acquisition, boardNumber);
        if (s.CurCount == taken) {
            // The limit applies to the time since the count last moved, not to the whole run, so a
            // long collection can go on while samples keep arriving.
            if (clock.Milliseconds() - lastChange > kUsbWaitLimitMs) {
                StopDynamicScan(acquisition, boardNumber);
                ShowHardwareNotDetected(ui);
                return std::nullopt;
            }
            continue;
        }
        lastChange = clock.Milliseconds();
        // Samples more than one ring old are gone; the run stays consecutive
        // only while polls come faster than that.
        if (s.CurCount - taken > kUsbRingSamples) taken = s.CurCount - kUsbRingSamples;
        for (; taken + kChannels <= s.CurCount && static_cast<int>(scans.size()) < count;
             taken += kChannels) {
            TimedScan scan;
            // The time comes from the position in the stream, not from the number of scans kept,
            // so samples lost from the ring show as a gap in time. Sample 400 starts scan 100, at
            // 100 / scanRate seconds.
            scan.seconds = static_cast<double>(taken / kChannels) / scanRate;
            for (int ch = 0; ch < kChannels; ++ch)
                scan.raw[ch] = ring[(taken + ch) % kUsbRingSamples];
            scans.push_back(scan);
        }
        taken = s.CurCount;
    }
    StopDynamicScan(acquisition, boardNumber);
    return scans;
}

std::vector<ScanSample> ScansOfBlock(std::span<const std::uint16_t> words) {
    std::vector<ScanSample> scans;
    // A block may start in the middle of a scan, so words are skipped up to the first tag 0. Tags
    // 2 3 0 1 2 3 0 1 give one scan: two words are skipped and the incomplete end is dropped.
    // Without a tag 0 the result is empty.
    std::size_t i = 0;
    while (i < words.size() && (words[i] >> ad13x::kChannelShift) != 0) ++i;
    for (; i + kChannels <= words.size(); i += kChannels) {
        ScanSample scan;
        for (int ch = 0; ch < kChannels; ++ch) {
            // A tag out of order ends the block here; the scans before it are kept and the rest is
            // not realigned.
            if ((words[i + ch] >> ad13x::kChannelShift) != ch) return scans;
            scan[ch] = words[i + ch] & kPcCardValueMask;
        }
        scans.push_back(scan);
    }
    return scans;
}

std::optional<std::vector<TimedScan>> CollectCardScans(AcquisitionState& acquisition, Clock& clock,
                                                       Ui& ui, bool fastBodymaker, int count) {
    acquisition.CardUseMode = 3;
    if (!CreateCard(acquisition, clock, fastBodymaker, 9.5f)) {
        ShowHardwareNotDetected(ui);
        return std::nullopt;
    }
    AllocateBlockBuffer(acquisition);
    DaqCard& card = *acquisition.card;
    // The card's rate counts single words and a scan takes four: 20000 samples/s are 5000 scans/s,
    // so scan 5 of a block lies 1 ms after its first.
    const double scanRate = card.AchievedRate() / kChannels;
    const std::int64_t startUs = clock.Microseconds();
    std::vector<TimedScan> scans;
    while (static_cast<int>(scans.size()) < count) {
        // Read before the block is taken, because the call returns only after the whole block,
        // about 0.8 s for 16384 words at 20000 samples/s.
        const double blockSeconds = static_cast<double>(clock.Microseconds() - startUs) * 1e-6;
        if (!card.TakeOneBlock(acquisition.BlockBuffer)) {
            ShowHardwareNotDetected(ui);
            return std::nullopt;
        }
        const auto block = ScansOfBlock(acquisition.BlockBuffer);
        for (std::size_t i = 0; i < block.size() && static_cast<int>(scans.size()) < count; ++i)
            scans.push_back({blockSeconds + static_cast<double>(i) / scanRate, block[i]});
    }
    return scans;
}

}  // namespace qv
