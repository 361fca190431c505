// The stand-in hardware's cost: one simulated second of the running
// bodymaker taken through each path's calls on the virtual clock.

#include <benchmark/benchmark.h>

#include "acquisition/card_search.h"
#include "acquisition/scan_collection.h"
#include "hardware/hardware_rig.h"
#include "platform/scripted_ui.h"

namespace {

void BM_UsbSecond(benchmark::State& state) {
    for (auto _ : state) {
        qv::VirtualClock clock;
        qv::ScriptedUi ui;
        qv::AcquisitionState acq;
        qv::UseRig(acq, std::make_unique<qv::HardwareRig>(qv::HardwareConfig{}, clock));
        benchmark::DoNotOptimize(qv::CollectUsbScans(acq, clock, ui, 0, true, 5000));
    }
}
BENCHMARK(BM_UsbSecond)->Unit(benchmark::kMillisecond);

// Triggered 8192-word blocks, one after another, for a simulated second.
void BM_CardBlocksSecond(benchmark::State& state) {
    for (auto _ : state) {
        qv::VirtualClock clock;
        qv::AcquisitionState acq;
        qv::UseRig(acq, std::make_unique<qv::HardwareRig>(qv::HardwareConfig{}, clock));
        acq.CardUseMode = 1;
        qv::CreateCard(acq, clock, true, 9.5f);
        qv::AllocateBlockBuffer(acq);
        const auto end = clock.Now() + 1'000'000;
        while (clock.Now() < end) {
            acq.card->Arm(6300);
            acq.card->WaitForBlock({});
            acq.card->ReadBlock(acq.BlockBuffer);
        }
        benchmark::DoNotOptimize(acq.BlockBuffer.data());
    }
}
BENCHMARK(BM_CardBlocksSecond)->Unit(benchmark::kMillisecond);

}  // namespace
