#pragma once
// The data-acquisition library calls the acquisition code makes, as an
// interface: the emulated library serves them by default, a binding to a
// real board can take its place.

#include <cstdint>

namespace qv {

// Results of the calls.
inline constexpr int kCbOk = 0;
inline constexpr int kCbBoardNotFound = 1;
inline constexpr int kCbBadRange = 2;
inline constexpr int kCbBadRate = 3;
inline constexpr int kCbBadArgument = 4;
inline constexpr int kCbBusy = 5;

inline constexpr int kCbRangeBip10Volts = 1;  // ±10 V

// Option flags of cbAInScan.
inline constexpr int kCbBackground = 1;
inline constexpr int kCbContinuous = 2;
inline constexpr int kCbConvertData = 8;
inline constexpr int kCbBlockIo = 96;

inline constexpr int kCbAnalogInput = 1;  // function code of the status calls
inline constexpr short kCbIdle = 0;
inline constexpr short kCbRunning = 1;

inline constexpr int kCbBoardNameLength = 64;  // buffer for cbGetBoardName

class UniversalLibrary {
  public:
    virtual ~UniversalLibrary() = default;

    virtual int cbDeclareRevision(float* revision) = 0;
    // Writes the configured board's name, or an empty text when no board has that number.
    virtual int cbGetBoardName(int board, char* name) = 0;
    virtual int cbLoadConfig(const char* path) = 0;
    // Scans channels low..high `count` samples at *rate scans per second
    // (the achieved rate is written back). Foreground: returns when done.
    // kCbBackground: returns at once and fills `buffer` while running; with
    // kCbContinuous it wraps at `count` and runs until stopped.
    virtual int cbAInScan(int board, int lowChannel, int highChannel, std::int32_t count,
                          std::int32_t* rate, int range, std::uint16_t* buffer, int options) = 0;
    // status kCbRunning while a background scan runs; curCount samples taken
    // since it started, curIndex the buffer index of the most recent one (−1 none).
    virtual int cbGetIOStatus(int board, short* status, std::int32_t* curCount,
                              std::int32_t* curIndex, int function) = 0;
    virtual int cbStopIOBackground(int board, int function) = 0;
    virtual int cbToEngUnits(int board, int range, std::uint16_t count, float* volts) = 0;
};

}  // namespace qv
