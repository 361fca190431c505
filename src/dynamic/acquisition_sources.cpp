/*
 * Adapts the USB functions and the card to the scan interfaces, keeping no readings of its own:
 * everything lives in the acquisition object.
 */
#include "dynamic/acquisition_sources.h"

#include "acquisition/usb_acquisition.h"

namespace qv {

bool UsbScanSource::Start() {
    // Any outcome other than Running counts as a failed start.
    return StartDynamicScan(acq_, clock_, ui_, board_, fast_, pump_) == UsbStart::Running;
}

UsbScanStatus UsbScanSource::Poll() {
    const UsbStatus s = PollUsb(acq_, board_);
    return {s.CurCount, s.CurIndex};
}

void UsbScanSource::Stop() {
    StopDynamicScan(acq_, board_);
}

double UsbScanSource::CountToVolts(std::uint16_t count) {
    float volts = 0.0f;
    // Without a library the result stays 0 volts.
    if (acq_.library) acq_.library->cbToEngUnits(board_, kUsbRangeCode, count, &volts);
    return volts;
}

std::span<const std::uint16_t> CardBlockReader::ReadBlock() {
    // The returned span views this shared buffer, so the next read overwrites it; callers must use
    // or copy the block first.
    std::vector<std::uint16_t>& buffer = acq_.BlockBuffer;
    if (buffer.size() < static_cast<std::size_t>(kDynamicBlockWords))
        buffer.assign(kDynamicBlockWords, 0);
    acq_.card->ReadBlock(buffer);
    return {buffer.data(), static_cast<std::size_t>(kDynamicBlockWords)};
}

}  // namespace qv
