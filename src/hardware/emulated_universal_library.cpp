/*
 * Answers the library's calls for one board number and hands the scan, status and stop calls to
 * the board behind it. Calls that need the board ask BoardFor first, so a wrong number gives
 * kCbBoardNotFound before other arguments are looked at. Range, function code and result pointers
 * are checked here; channels, count, rate, buffer and options go on to the board's Scan, whose
 * result is returned as it is.
 */
#include "hardware/emulated_universal_library.h"

#include <algorithm>
#include <cstring>

namespace qv {

EmulatedUniversalLibrary::EmulatedUniversalLibrary(int boardNumber, std::string name,
                                                   std::unique_ptr<Usb1608fsBoard> board)
    : boardNumber_(boardNumber), name_(std::move(name)), board_(std::move(board)) {}

Usb1608fsBoard* EmulatedUniversalLibrary::BoardFor(int board) {
    // An empty boardNumber_ matches no number, not even 0.
    return boardNumber_ && *boardNumber_ == board ? board_.get() : nullptr;
}

int EmulatedUniversalLibrary::cbDeclareRevision(float* revision) {
    if (!revision) return kCbBadArgument;
    revision_ = *revision;
    return kCbOk;
}

int EmulatedUniversalLibrary::cbGetBoardName(int board, char* name) {
    if (!name) return kCbBadArgument;
    // A number without a board is no error here: the name comes back empty with kCbOk.
    const std::string text = BoardFor(board) ? name_ : std::string();
    // One byte of the 64 is kept for the terminator, so at most 63 characters are copied.
    const std::size_t n = std::min<std::size_t>(text.size(), kCbBoardNameLength - 1);
    std::memcpy(name, text.data(), n);
    name[n] = '\0';
    return kCbOk;
}

// The board configuration is the hardware file, read at start.
int EmulatedUniversalLibrary::cbLoadConfig(const char*) {
    return kCbOk;
}

int EmulatedUniversalLibrary::cbAInScan(int board, int lowChannel, int highChannel,
                                        std::int32_t count, std::int32_t* rate, int range,
                                        std::uint16_t* buffer, int options) {
    Usb1608fsBoard* b = BoardFor(board);
    if (!b) return kCbBoardNotFound;
    if (range != kCbRangeBip10Volts) return kCbBadRange;
    return b->Scan(lowChannel, highChannel, count, rate, buffer, options);
}

int EmulatedUniversalLibrary::cbGetIOStatus(int board, short* status, std::int32_t* curCount,
                                            std::int32_t* curIndex, int function) {
    Usb1608fsBoard* b = BoardFor(board);
    if (!b) return kCbBoardNotFound;
    if (function != kCbAnalogInput || !status || !curCount || !curIndex) return kCbBadArgument;
    b->Status(status, curCount, curIndex);
    return kCbOk;
}

int EmulatedUniversalLibrary::cbStopIOBackground(int board, int function) {
    Usb1608fsBoard* b = BoardFor(board);
    if (!b) return kCbBoardNotFound;
    if (function != kCbAnalogInput) return kCbBadArgument;
    b->Stop();
    return kCbOk;
}

int EmulatedUniversalLibrary::cbToEngUnits(int board, int range, std::uint16_t count,
                                           float* volts) {
    if (!BoardFor(board)) return kCbBoardNotFound;
    if (range != kCbRangeBip10Volts) return kCbBadRange;
    if (!volts) return kCbBadArgument;
    *volts = static_cast<float>((static_cast<int>(count) - 32768) * (10.0 / 32768.0));
    return kCbOk;
}

}  // namespace qv
