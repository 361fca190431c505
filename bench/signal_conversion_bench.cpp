// The conversion of one captured stroke: its three windows resampled from a
// PC card block and from the USB ring.

#include <benchmark/benchmark.h>

#include <vector>

#include "acquisition/signal_conversion.h"

namespace {

std::vector<std::uint16_t> Samples(qv::RawFormat format) {
    std::vector<std::uint16_t> s(qv::kUsbRingSamples);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto value = static_cast<std::uint16_t>(1000 + (i * 7919) % 2000);
        s[i] = format == qv::RawFormat::PcCard ? static_cast<std::uint16_t>((i % 4) << 12 | value)
                                               : static_cast<std::uint16_t>(30000 + value);
    }
    return s;
}

void BM_ResampleStroke(benchmark::State& state) {
    const auto format = static_cast<qv::RawFormat>(state.range(0));
    const auto samples = Samples(format);
    qv::Conversion conversion;
    conversion.format = format;
    // About 600 scans per stroke part at 20000 samples/s and 300 strokes/min;
    // on the ring the forward window crosses the wrap.
    const int start = format == qv::RawFormat::Usb ? qv::kUsbRingSamples - 1200 : 0;
    std::vector<qv::Alignment> forward(16), doming(32), back(16);
    for (auto _ : state) {
        qv::ResampleWindow(samples, start, (start + 2400) % qv::kUsbRingSamples,
                           qv::GaugeTarget::PunchSleeve, conversion, forward);
        qv::ResampleWindow(samples, 4800, 7200, qv::GaugeTarget::Ram, conversion, doming);
        qv::ResampleWindow(samples, 9600, 12000, qv::GaugeTarget::PunchSleeve, conversion, back);
        benchmark::DoNotOptimize(forward.data());
        benchmark::DoNotOptimize(doming.data());
        benchmark::DoNotOptimize(back.data());
    }
}
BENCHMARK(BM_ResampleStroke)
    ->Arg(static_cast<int>(qv::RawFormat::PcCard))
    ->Arg(static_cast<int>(qv::RawFormat::Usb));

}  // namespace
