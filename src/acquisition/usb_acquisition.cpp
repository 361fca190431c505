/*
 * Runs the USB board through the library held in AcquisitionState. StartDynamicScan has the
 * library fill UsbRing in the background, PollUsb reports how far it has come, and NewestScanIndex
 * turns that position into the start of a scan. The library writes into UsbRing while the scan
 * runs, so StopDynamicScan must come before the ring is resized or freed.
 */
#include "acquisition/usb_acquisition.h"

#include <array>

#include "acquisition/config_mismatch_dlg.h"
#include "acquisition/hardware_not_detected_dlg.h"
#include "acquisition/signal_conversion.h"

namespace qv {

std::int32_t UsbScanRate(bool fastBodymaker) {
    // The ring holds 3968 scans, which is about 1.98 s at 2000 scans a second and 0.79 s at 5000.
    return fastBodymaker ? 5000 : 2000;
}

bool CheckUsbHardware(AcquisitionState& acquisition, Ui& ui, int boardNumber, bool fastBodymaker,
                      bool testScan) {
    UniversalLibrary* ul = acquisition.library;
    std::array<char, kCbBoardNameLength> name{};
    if (ul) ul->cbGetBoardName(boardNumber, name.data());
    // The buffer starts as zeros, so a null library ends here too; past this test `ul` is not
    // null.
    if (name[0] == '\0') {
        ShowConfigMismatch(ui);
        acquisition.UsbAvailable = false;
        return false;
    }
    acquisition.UsbAvailable = true;
    if (testScan) {
        float revision = kLibraryRevision;
        ul->cbDeclareRevision(&revision);
        std::array<std::uint16_t, kUsbTestScanSamples> samples{};
        std::int32_t rate = UsbScanRate(fastBodymaker);
        acquisition.usbLastError = ul->cbAInScan(boardNumber, 0, 3, kUsbTestScanSamples, &rate,
                                                 kUsbRangeCode, samples.data(), 0);
        // Other errors stay in usbLastError but leave the board marked as available.
        if (acquisition.usbLastError == kCbBoardNotFound) acquisition.UsbAvailable = false;
    }
    return acquisition.UsbAvailable;
}

UsbStatus PollUsb(AcquisitionState& acquisition, int boardNumber) {
    UsbStatus s;
    if (acquisition.library)
        acquisition.usbLastError = acquisition.library->cbGetIOStatus(
            boardNumber, &s.status, &s.CurCount, &s.CurIndex, kCbAnalogInput);
    // Without a library the defaults stand: a count of 0 and an index of -1.
    return s;
}

void StopDynamicScan(AcquisitionState& acquisition, int boardNumber) {
    if (acquisition.library) acquisition.library->cbStopIOBackground(boardNumber, kCbAnalogInput);
}

UsbStart StartDynamicScan(AcquisitionState& acquisition, Clock& clock, Ui& ui, int boardNumber,
                          bool fastBodymaker, const std::function<bool()>& pumpAndCheckStop) {
    StopDynamicScan(acquisition, boardNumber);
    acquisition.UsbRing.assign(kUsbRingSamples, 0);
    std::int32_t rate = UsbScanRate(fastBodymaker);
    if (acquisition.library)
        acquisition.usbLastError =
            acquisition.library->cbAInScan(boardNumber, 0, 3, kUsbRingSamples, &rate, kUsbRangeCode,
                                           acquisition.UsbRing.data(), kUsbDynamicScanOptions);
    const std::int64_t deadline = clock.Milliseconds() + kUsbWaitLimitMs;
    while (PollUsb(acquisition, boardNumber).CurCount == 0) {
        // Tested before the deadline, so a user who stops at the limit gets Stopped without the
        // box.
        if (pumpAndCheckStop && pumpAndCheckStop()) {
            StopDynamicScan(acquisition, boardNumber);
            return UsbStart::Stopped;
        }
        if (clock.Milliseconds() > deadline) {
            StopDynamicScan(acquisition, boardNumber);
            ShowHardwareNotDetected(ui);
            return UsbStart::NoData;
        }
    }
    return UsbStart::Running;
}

int NewestScanIndex(std::int32_t curIndex, int ringSamples) {
    // The scan before ring index 0 lies at the end of the ring, so -1, 0 and 1 give 15868 for the
    // default size. Above that, 2 to 4 give 0 and 5 to 8 give 4, so the result is a ch0 position.
    if (curIndex < 2) return ringSamples - 4;
    return (curIndex - 1) / 4 * 4;
}

}  // namespace qv
