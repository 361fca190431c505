#pragma once
// The USB path: the board check, the continuous background scan of the
// dynamic capture into the ring, its polling and the newest complete scan.

#include <cstdint>
#include <functional>

#include "acquisition/acquisition_state.h"
#include "acquisition/signal_conversion.h"
#include "platform/clock.h"
#include "platform/ui.h"

namespace qv {

inline constexpr float kLibraryRevision = 5.91f;
inline constexpr const char* kBoardConfigFile =
    "C:\\Program Files\\Measurement Computing\\DAQ\\CB.CFG";
inline constexpr int kUsbRangeCode = 1;  // ±10 V
inline constexpr int kUsbTestScanSamples = 8;
inline constexpr int kUsbDynamicScanOptions =
    107;  // background, continuous, convert data, block transfer
// A background scan that delivers no new samples for this long is taken as
// a board that does not answer.
inline constexpr std::int64_t kUsbWaitLimitMs = 2000;

// Scans per second of dynamic capture and zone search.
std::int32_t UsbScanRate(bool fastBodymaker);

// The board-name check (an empty name shows the "Error" screen) and, with
// testScan, the revision declaration and the 8-sample foreground test scan.
// Sets and returns UsbAvailable; the caller shows "Hardware not detected"
// when it is false.
bool CheckUsbHardware(AcquisitionState& acquisition, Ui& ui, int boardNumber, bool fastBodymaker,
                      bool testScan);

struct UsbStatus {
    short status = 0;  // kCbRunning while the scan runs
    std::int32_t CurCount = 0;
    std::int32_t CurIndex = -1;
};

enum class UsbStart { Running, Stopped, NoData };

// Stops any background scan, starts the continuous scan into UsbRing and
// waits until its first samples arrive, giving the user interface a turn
// between polls (`pumpAndCheckStop` returns true when the user asked to
// stop). A board that delivers nothing within kUsbWaitLimitMs is stopped and
// "Hardware not detected" shown: NoData.
UsbStart StartDynamicScan(AcquisitionState& acquisition, Clock& clock, Ui& ui, int boardNumber,
                          bool fastBodymaker, const std::function<bool()>& pumpAndCheckStop = {});
UsbStatus PollUsb(AcquisitionState& acquisition, int boardNumber);
void StopDynamicScan(AcquisitionState& acquisition, int boardNumber);

// Start index in the ring of the newest complete scan (also in a copy of
// the ring that holds more samples).
int NewestScanIndex(std::int32_t curIndex, int ringSamples = kUsbRingSamples);

}  // namespace qv
