/*
 * Takes one averaged reading of four sensor channels per pass, from a USB scan or a PC card block,
 * and hands it to the client placed and judged. The hardware must be prepared and started before
 * the loop runs, since the reading functions use the library, card and block buffer held in the
 * acquisition state. Each pass reads, counts suspected faults, calls the client and then pauses
 * while pumping messages; the client's answer after a pump is what ends the loop. Failed readings
 * mostly come back as four zeros, which are then judged as power off.
 */
#include "acquisition/live_reading_loop.h"

#include <algorithm>
#include <vector>

#include "acquisition/card_search.h"
#include "acquisition/hardware_not_detected_dlg.h"
#include "acquisition/scan_collection.h"
#include "acquisition/sensor_fault_dlg.h"
#include "acquisition/signal_conversion.h"
#include "acquisition/usb_acquisition.h"

namespace qv {

namespace {

constexpr int kLiveCardUseMode = 2;
constexpr std::int64_t kUsbPollMs = 5;
// A waiting pass gives the window a turn this often.
constexpr std::int64_t kPauseSliceMs = 20;

// Samples are interleaved by channel, so index modulo 4 picks the sum: sample 5 belongs to channel
// 1. The 160 samples of a live scan make 40 scans, the divisor of each sum. The vector must hold
// at least one whole scan, or the divisor is zero.
std::array<double, 4> UsbMeans(UniversalLibrary& ul, int board,
                               const std::vector<std::uint16_t>& samples) {
    std::array<double, 4> sums{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float volts = 0.0f;
        ul.cbToEngUnits(board, kUsbRangeCode, samples[i], &volts);
        sums[i % kChannels] += volts;
    }
    const double scans = static_cast<double>(samples.size() / kChannels);
    for (double& s : sums) s /= scans;
    return sums;
}

std::array<double, 4> UsbReading(AcquisitionState& acq, Clock& clock, int board) {
    UniversalLibrary* ul = acq.library;
    if (!ul) return {};
    std::vector<std::uint16_t> samples(kLiveUsbSamples, 0);
    std::int32_t rate = kLiveUsbScanRate;
    acq.usbLastError = ul->cbAInScan(board, 0, 3, kLiveUsbSamples, &rate, kUsbRangeCode,
                                     samples.data(), kLiveUsbScanOptions);
    if (acq.usbLastError == kCbBoardNotFound) {
        ul->cbLoadConfig(kBoardConfigFile);
        // The library writes the rate it actually used back through this pointer, so the requested
        // rate is set again before the second scan.
        rate = kLiveUsbScanRate;
        acq.usbLastError =
            ul->cbAInScan(board, 0, 3, kLiveUsbSamples, &rate, kUsbRangeCode, samples.data(), 0);
        // This second scan runs in the foreground: the call returns when it has ended, so there is
        // nothing to poll or stop before averaging.
        return UsbMeans(*ul, board, samples);
    }
    if (acq.usbLastError == kCbOk) {
        // The scan lasts 160 / 4 / 600 s; a board that stops delivering is
        // given up after the dynamic path's limit.
        const std::int64_t deadline = clock.Milliseconds() + kUsbWaitLimitMs;
        while (PollUsb(acq, board).status == kCbRunning && clock.Milliseconds() <= deadline)
            clock.Sleep(kUsbPollMs);
    }
    // Reached after a finished scan, an expired wait and a failed start alike. A background
    // operation has to be stopped even after it ends normally, before the board is used for the
    // next one.
    if (ul->cbStopIOBackground(board, kCbAnalogInput) != kCbOk) {
        clock.Sleep(kLiveFailedStopPauseMs);
        return {};
    }
    return UsbMeans(*ul, board, samples);
}

std::array<double, 4> CardReading(AcquisitionState& acq) {
    if (!acq.card || acq.BlockBuffer.empty()) return {};
    if (!acq.card->TakeOneBlock(acq.BlockBuffer)) return {};
    const std::vector<ScanSample> scans = ScansOfBlock(acq.BlockBuffer);
    // A 256-word block holds at most 64 scans, and 63 when it starts in the middle of a scan, so
    // the cap of 60 normally averages the same number in each pass.
    const std::size_t n = std::min<std::size_t>(scans.size(), kLiveCardScans);
    std::array<double, 4> means{};
    if (n == 0) return means;
    for (std::size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < kChannels; ++ch) means[ch] += scans[i][ch];
    // The sums are still raw counts here; scaling to volts and dividing by the number of scans are
    // done together.
    for (double& m : means) m = m * kPcCardVoltsPerCount / static_cast<double>(n);
    return means;
}

}  // namespace

bool PrepareLiveHardware(AcquisitionState& acquisition, Clock& clock, Ui& ui,
                         const LiveSource& source) {
    if (source.hardwareType == 1) return true;
    // Set before the two calls below, because neither takes the use mode as an argument; they get
    // it through the acquisition state.
    acquisition.CardUseMode = kLiveCardUseMode;
    if (!CreateCard(acquisition, clock, source.fastBodymaker, source.inRangeVolts)) {
        ShowHardwareNotDetected(ui);
        return false;
    }
    AllocateBlockBuffer(acquisition);
    return true;
}

void StartLiveAcquisition(AcquisitionState& acquisition, const LiveSource& source) {
    UniversalLibrary* ul = acquisition.library;
    if (source.hardwareType != 1 || !ul) return;
    float revision = kLibraryRevision;
    ul->cbDeclareRevision(&revision);
    // The scanned values are dropped and only the result code is kept. A local array is enough
    // because the scan runs in the foreground and has finished with it on return.
    std::array<std::uint16_t, kUsbTestScanSamples> samples{};
    std::int32_t rate = kLiveUsbScanRate;
    acquisition.usbLastError = ul->cbAInScan(source.boardNumber, 0, 3, kUsbTestScanSamples, &rate,
                                             kUsbRangeCode, samples.data(), 0);
}

std::array<double, 4> TakeLiveReading(AcquisitionState& acquisition, Clock& clock,
                                      const LiveSource& source) {
    if (source.hardwareType == 1) return UsbReading(acquisition, clock, source.boardNumber);
    return CardReading(acquisition);
}

LiveReading PlaceReading(const std::array<double, 4>& channels, int orientation,
                         float inRangeVolts) {
    // An orientation outside 0..3 is placed as orientation 0.
    const SensorChannels at =
        ChannelsForOrientation(orientation).value_or(*ChannelsForOrientation(0));
    LiveReading r;
    r.channels = channels;
    r.T = channels[at.top];
    r.L = channels[at.left];
    r.B = channels[at.bottom];
    r.R = channels[at.right];
    // Judged on the placed values, because the status compares opposite pairs; the channel order
    // is kept alongside for the fault box, which names sensors by channel.
    r.status = ReadingStatus(r.T, r.L, r.B, r.R, inRangeVolts);
    return r;
}

LiveReadingLoop::LiveReadingLoop(AcquisitionState& acquisition, Clock& clock, Ui& ui,
                                 LiveSource source, SensorFaultWatch& faults)
    : acq_(acquisition),
      clock_(clock),
      ui_(ui),
      source_(source),
      faults_(faults),
      nextDisplayTime_(clock.Milliseconds()) {}

LivePassEnd LiveReadingLoop::Run(LiveReadingClient& client) {
    for (;;) {
        const LivePassEnd end = Pass(client);
        if (end != LivePassEnd::Continue) return end;
    }
}

LivePassEnd LiveReadingLoop::Pass(LiveReadingClient& client) {
    client.OnPassStart();
    last_ = PlaceReading(TakeLiveReading(acq_, clock_, source_), source_.orientation,
                         source_.inRangeVolts);
    WatchForFault(last_);
    const std::int64_t now = clock_.Milliseconds();
    const bool refresh = now >= nextDisplayTime_;
    // Counted from this pass, not from the missed due time, so a slow pass is not followed by
    // catch-up refreshes: due at 1000 ms but reached at 1040, the next falls at 1370.
    if (refresh) nextDisplayTime_ = now + kLiveTextRefreshMs;
    const std::int64_t pause = client.OnReading(last_, refresh);
    return PauseAndPump(client, pause);
}

void LiveReadingLoop::WatchForFault(const LiveReading& r) {
    if (faults_.faultShown) return;
    // Good readings do not reset the count, so suspicious ones need not be consecutive; with the
    // limit of 40 the box comes up on the 41st. Four zeros from a failed reading are not counted,
    // as no sensor is then good.
    if (SensorFaultTest({r.T, r.L, r.B, r.R})) ++faults_.faultCount;
    if (faults_.faultCount > kLiveSensorFaultLimit) {
        // Set before the box opens, so a pass entered while it is up returns at the check above
        // instead of opening another.
        faults_.faultShown = true;
        ShowSensorFault(ui_, r.channels);
    }
}

// Pumps and asks the client at least once, even for a pause of 0. A 50 ms pause sleeps about 20,
// 20 and 10 ms, and time spent handling messages counts towards it.
LivePassEnd LiveReadingLoop::PauseAndPump(LiveReadingClient& client, std::int64_t ms) {
    const std::int64_t until = clock_.Milliseconds() + ms;
    for (;;) {
        ui_.PumpMessages();
        const LivePassEnd end = client.NextPass();
        const std::int64_t left = until - clock_.Milliseconds();
        if (end != LivePassEnd::Continue || left <= 0) return end;
        clock_.Sleep(std::min(left, kPauseSliceMs));
    }
}

}  // namespace qv
