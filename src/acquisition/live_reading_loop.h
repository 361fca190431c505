#pragma once
// The live loop of the static and calibration screens: one reading of the
// four sensors per pass (USB: 160 samples at 600 scans/s; PC card: one
// free-running block, 60 scans), placed by the gauge orientation and judged,
// handed to the screen, then a turn for the user interface. Both screens
// share it; what a screen does with a reading is its LiveReadingClient.
//
// Use: on every paint call PrepareLiveHardware (cancel the screen when it
// fails), then StartLiveAcquisition once the datums are adapted, then
// LiveReadingLoop::Run with the screen as client until it returns Stop or
// Restart (Restart: run it again once the window has had its turn).

#include <array>
#include <cstdint>

#include "acquisition/acquisition_state.h"
#include "acquisition/sensor_check.h"
#include "platform/clock.h"
#include "platform/ui.h"

namespace qv {

inline constexpr int kLiveUsbSamples = 160;
inline constexpr std::int32_t kLiveUsbScanRate = 600;
inline constexpr int kLiveUsbScanOptions = 1;  // background, one pass
inline constexpr int kLiveCardScans = 60;
inline constexpr std::int64_t kLiveTextRefreshMs = 330;
inline constexpr std::int64_t kLiveNoReadingPauseMs = 500;
inline constexpr std::int64_t kLiveFailedStopPauseMs = 100;
// The sensor fault box comes up once more readings than this were suspicious.
inline constexpr int kLiveSensorFaultLimit = 40;

// One pass's reading: the channel means in volts and the sensors placed by
// orientation (top, left, bottom, right).
struct LiveReading {
    std::array<double, 4> channels{};  // ch0..ch3: Sensor 1, 3, 2, 4
    double T = 0, L = 0, B = 0, R = 0;
    ReadingState status = ReadingState::PowerOff;

    bool NoReading() const { return status != ReadingState::Valid; }
    bool PowerOff() const { return status == ReadingState::PowerOff; }
};

// Kept by the command for one visit from the menu: suspicious readings
// counted over all its openings, and whether the fault box was shown.
struct SensorFaultWatch {
    int faultCount = 0;
    bool faultShown = false;
};

struct LiveSource {
    int hardwareType = 0;  // 0 PC card, 1 USB board
    int boardNumber = 0;
    bool fastBodymaker = true;
    int orientation = 0;        // places the channels as top, left, bottom, right
    float inRangeVolts = 9.5f;  // the presence threshold of ReadingStatus
};

enum class LivePassEnd { Continue, Stop, Restart };

class LiveReadingClient {
  public:
    virtual ~LiveReadingClient() = default;
    // Before each reading is taken.
    virtual void OnPassStart() {}
    // refreshTexts: the 330 ms text refresh is due in this pass. Returns how
    // long to pause before the next pass, in milliseconds (0: none).
    virtual std::int64_t OnReading(const LiveReading& reading, bool refreshTexts) = 0;
    // Whether the loop ends; asked after each turn of the user interface.
    virtual LivePassEnd NextPass() = 0;
};

// The paint-time check: the PC card is created for free-running blocks
// (use mode 2) with its buffer; "Hardware not detected" and false when no
// card is found. The USB board needs nothing here.
bool PrepareLiveHardware(AcquisitionState& acquisition, Clock& clock, Ui& ui,
                         const LiveSource& source);

// Start of acquisition: the USB board's revision declaration and an
// 8-sample foreground scan. Nothing for the PC card.
void StartLiveAcquisition(AcquisitionState& acquisition, const LiveSource& source);

// One reading through the path of `source`: the channel means in volts.
// A USB scan failing with the bad-board result reloads the board
// configuration and scans again in the foreground; a background scan that
// cannot be stopped, or a card block that never completes, gives 0 V.
std::array<double, 4> TakeLiveReading(AcquisitionState& acquisition, Clock& clock,
                                      const LiveSource& source);

// The channel means placed by orientation and judged.
LiveReading PlaceReading(const std::array<double, 4>& channels, int orientation,
                         float inRangeVolts);

class LiveReadingLoop {
  public:
    LiveReadingLoop(AcquisitionState& acquisition, Clock& clock, Ui& ui, LiveSource source,
                    SensorFaultWatch& faults);

    // Passes until the client ends the loop; returns how it ended.
    LivePassEnd Run(LiveReadingClient& client);
    // One pass: reading, fault count, client, pause, user-interface turn.
    LivePassEnd Pass(LiveReadingClient& client);

    const LiveReading& Last() const { return last_; }

  private:
    // Counts a suspicious reading; shows the fault box once past the limit.
    void WatchForFault(const LiveReading& reading);
    // Waits with the window kept responsive; cut short when the loop ends.
    LivePassEnd PauseAndPump(LiveReadingClient& client, std::int64_t ms);

    AcquisitionState& acq_;
    Clock& clock_;
    Ui& ui_;
    LiveSource source_;
    SensorFaultWatch& faults_;
    std::int64_t nextDisplayTime_;
    LiveReading last_;
};

}  // namespace qv
