/*
 * Times the data-file codec in both directions on one record built in memory, so no disk access is
 * counted. The decoder is fed bytes that the encoder wrote once before its loop.
 */
#include <benchmark/benchmark.h>

#include "record/data_file.h"

namespace {

qv::MeasurementRecord FullRecord() {
    qv::MeasurementRecord r;
    r.GaugePositionIndex = 0;
    r.StrokeCount = 20;
    // The marker count and location length set the file size: 6625 + 34 × 16 + 50 = 7219 bytes.
    r.MarkerCount = 16;
    r.LocationLength = 50;
    for (int s = 0; s < qv::kStrokesPerBlock; ++s)
        for (int p = 0; p < qv::kStrokePoints; ++p) r.FirstBlockA[s][p] = {0.1f * p, -0.2f * s};
    return r;
}

void BM_EncodeDataFile(benchmark::State& state) {
    const qv::MeasurementRecord r = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(qv::EncodeDataFile(r));
}
BENCHMARK(BM_EncodeDataFile);

void BM_DecodeDataFile(benchmark::State& state) {
    const qv::Bytes bytes = qv::EncodeDataFile(FullRecord());
    const qv::MeasurementRecord previous;
    for (auto _ : state) benchmark::DoNotOptimize(qv::DecodeDataFile(bytes, previous, 0));
}
BENCHMARK(BM_DecodeDataFile);

}  // namespace
