// How many seconds of a running bodymaker's signal the capture engine keeps
// up with per second of CPU. The engine benchmarks replay a signal generated
// beforehand, so the simulator's cost is not counted; the pipeline benchmark
// runs the whole measurement against the simulated machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include <filesystem>
#include <memory>

#include "acquisition/presence.h"
#include "app/app_state.h"
#include "calibration/setup_store.h"
#include "dynamic/capture_loop.h"
#include "dynamic/headless_measurement.h"
#include "hardware/bodymaker_simulator.h"
#include "hardware/digitise.h"
#include "hardware/hardware_rig.h"
#include "platform/scripted_ui.h"

namespace {

constexpr int kRate = 20000;  // samples per second over the four channels
constexpr double kSignalSeconds = 20.0;

qv::HardwareConfig Machine300() {
    qv::HardwareConfig c;
    c.speedCpm = 300;
    return c;
}

// The four channels of the simulated ring, sample after sample.
std::vector<std::uint16_t> Signal(bool card) {
    const qv::BodymakerSimulator machine(Machine300(), 0);
    const std::size_t n = static_cast<std::size_t>(kSignalSeconds * kRate);
    std::vector<std::uint16_t> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int channel = static_cast<int>(i % 4);
        const double v =
            machine.ChannelVolts(channel, static_cast<std::int64_t>(i) * 1'000'000'000 / kRate);
        s[i] =
            card ? static_cast<std::uint16_t>(qv::PcCardCount(v) | channel << 12) : qv::UsbCount(v);
    }
    return s;
}

std::int64_t SamplesBy(qv::VirtualClock& clock) {
    return clock.Now() * kRate / 1'000'000;
}

// The continuous scan, replayed into a ring as the virtual clock passes.
class UsbReplay final : public qv::UsbRingSource {
  public:
    UsbReplay(const std::vector<std::uint16_t>& signal, qv::VirtualClock& clock)
        : signal_(signal), clock_(clock), ring_(qv::kUsbRingSamples) {}
    bool Start() override {
        start_ = SamplesBy(clock_);
        written_ = 0;
        return true;
    }
    qv::UsbScanStatus Poll() override {
        const std::int64_t have = std::min<std::int64_t>((SamplesBy(clock_) - start_) / 32 * 32,
                                                         static_cast<std::int64_t>(signal_.size()));
        for (; written_ < have; ++written_)
            ring_[static_cast<std::size_t>(written_ % qv::kUsbRingSamples)] =
                signal_[static_cast<std::size_t>(written_)];
        if (have == 0) return {};
        return {static_cast<std::int32_t>(have),
                static_cast<std::int32_t>((have - 1) % qv::kUsbRingSamples)};
    }
    std::span<const std::uint16_t> Ring() const override { return ring_; }
    void Stop() override {}
    double CountToVolts(std::uint16_t c) override { return (c - 32768) * 10.0 / 32768; }

  private:
    const std::vector<std::uint16_t>& signal_;
    qv::VirtualClock& clock_;
    std::vector<std::uint16_t> ring_;
    std::int64_t start_ = 0, written_ = 0;
};

// Triggered blocks cut from the signal: the block starts `position` words
// before ch0 crosses the trigger level after arming.
class CardReplay final : public qv::CardBlockSource {
  public:
    CardReplay(const std::vector<std::uint16_t>& signal, qv::VirtualClock& clock)
        : signal_(signal), clock_(clock), level_(qv::PcCardCount(9.5) >> 4 << 4) {}
    void Arm(int position) override {
        const std::int64_t from = SamplesBy(clock_) + position;
        std::int64_t i = from - from % 4 + 4;
        const std::int64_t last = static_cast<std::int64_t>(signal_.size()) - 8192;
        while (i < last && (signal_[i - 4] >= level_) == (signal_[i] >= level_)) i += 4;
        blockStart_ = i - position;
        armed_ = i < last;
    }
    bool BlockComplete() override { return armed_ && SamplesBy(clock_) >= blockStart_ + 8192; }
    std::span<const std::uint16_t> ReadBlock() override {
        armed_ = false;
        return {signal_.data() + blockStart_, 8192};
    }
    void Stop() override { armed_ = false; }

  private:
    const std::vector<std::uint16_t>& signal_;
    qv::VirtualClock& clock_;
    std::uint16_t level_;
    std::int64_t blockStart_ = 0;
    bool armed_ = false;
};

// `uiTurnMs`: how long each turn of the user interface takes, so the polls
// come that far apart (twice as far after a stroke).
template <typename Replay>
void CaptureReplayed(benchmark::State& state, bool card, int uiTurnMs = 0) {
    const std::vector<std::uint16_t> signal = Signal(card);
    qv::SetupFile setup;
    setup.Positions[0].ZoneFrom = 70;
    setup.Positions[0].ZoneTo = 290;
    setup.Positions[1].ZoneFrom = 107;
    setup.Positions[1].ZoneTo = 253;
    qv::Settings settings;
    qv::ScriptedUi ui;
    double seconds = 0;
    int strokes = 0;
    for (auto _ : state) {
        qv::VirtualClock clock;
        qv::GaugeCalibration calibration;
        Replay replay(signal, clock);
        qv::StrokeStore store;
        auto stop = [&] {
            return clock.Now() >= static_cast<std::int64_t>((kSignalSeconds - 0.5) * 1e6);
        };
        auto turn = [&] {
            clock.Sleep(uiTurnMs);
            return stop();
        };
        qv::DynamicCapture capture({setup, calibration, settings, clock, ui, turn, stop}, replay);
        int kept = 0;
        qv::RunCaptureLoop(capture, store, setup, settings, clock, 0, turn,
                           [&](const qv::AcceptedStroke&) { ++kept; });
        strokes += kept;
        seconds += clock.Now() / 1e6;
        // An engine that drops strokes must not pass for a fast one: the ring
        // keeps every stroke of the replayed signal; triggered blocks, each
        // armed after the previous one is read, take well over a third.
        const int inSignal = static_cast<int>((kSignalSeconds - 0.5) * Machine300().speedCpm / 60);
        const int least = card ? inSignal * 3 / 8 : inSignal - 3;
        if (kept < least) {
            state.SkipWithError(("kept " + std::to_string(kept) + " strokes of " +
                                 std::to_string(inSignal) + ", fewer than " + std::to_string(least))
                                    .c_str());
            break;
        }
    }
    state.counters["signal_s_per_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    state.counters["strokes"] = benchmark::Counter(strokes, benchmark::Counter::kAvgIterations);
}

void BM_CaptureUsb(benchmark::State& state) {
    CaptureReplayed<UsbReplay>(state, false, static_cast<int>(state.range(0)));
}
// Prompt polls, and a window so slow that polls come up to a ring length apart.
BENCHMARK(BM_CaptureUsb)->Arg(0)->Arg(390)->ArgName("ui_turn_ms")->Unit(benchmark::kMillisecond);

void BM_CapturePcCard(benchmark::State& state) {
    CaptureReplayed<CardReplay>(state, true);
}
BENCHMARK(BM_CapturePcCard)->Unit(benchmark::kMillisecond);

// The whole measurement, simulator included: the command's checks, the
// capture on the path, FillRecord with the statistics and the dome station.
void BM_MeasurePipeline(benchmark::State& state) {
    const bool usb = state.range(0) != 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qv_measure_bench";
    std::filesystem::create_directories(dir);
    double seconds = 0;
    for (auto _ : state) {
        qv::VirtualClock clock;
        qv::ScriptedUi ui;
        qv::AppState app(qv::Paths(dir), clock, ui);
        qv::CreateDefaultSetup(app.paths, app.setup, app.settings, app.calibration);
        app.settings.HardwareType = usb ? 1 : 0;
        qv::UseRig(app.acquisition, std::make_unique<qv::HardwareRig>(Machine300(), clock));
        qv::MeasureRequest request;
        request.seconds = kSignalSeconds;
        const qv::MeasureOutcome out = qv::MeasureDynamic(app, request);
        benchmark::DoNotOptimize(out.strokeCount);
        seconds += out.runMs / 1000.0;
    }
    state.counters["signal_s_per_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MeasurePipeline)->Arg(1)->Arg(0)->ArgName("usb")->Unit(benchmark::kMillisecond);

}  // namespace
