// The summary after a capture and the run figures of each drawing.

#include <benchmark/benchmark.h>

#include <cmath>

#include "record/stroke_statistics.h"

namespace {

// The sine takes the sum of point, stroke and block, so neighbouring strokes and blocks hold
// different values rather than copies.
qv::MeasurementRecord FullRecord() {
    qv::MeasurementRecord r;
    r.StrokeCount = 20;
    r.DomingMeasured = 1;
    r.DomeStationMisalignment = {1, 2, 3, 4};
    for (int b = 0; b < qv::kStrokeBlocks; ++b)
        for (int k = 0; k < qv::kStrokesPerBlock; ++k)
            for (int p = 0; p < qv::kStrokePoints; ++p)
                qv::BlockOf(r, b)[k][p] = {static_cast<float>(std::sin(p + k + b)),
                                           static_cast<float>(0.1 * p)};
    return r;
}

// The summary is written into the record it is computed from, so the record is not const and each
// pass overwrites the previous result from unchanged strokes.
void BM_ComputeSummary(benchmark::State& state) {
    qv::MeasurementRecord r = FullRecord();
    for (auto _ : state) {
        qv::ComputeSummary(r);
        benchmark::DoNotOptimize(r.BlockMean);
    }
}
BENCHMARK(BM_ComputeSummary);

// The summary is computed once, untimed. The dome scale is worked out inside the loop and so
// counts towards the time, with 0 standing in when there is none.
void BM_RunFigures(benchmark::State& state) {
    qv::MeasurementRecord r = FullRecord();
    qv::ComputeSummary(r);
    for (auto _ : state) {
        const qv::RunFigures f = qv::ComputeRunFigures(r, false, qv::DomeScale(r).value_or(0));
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_RunFigures);

}  // namespace
