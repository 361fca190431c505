// The expert-system report is drawn again on every repaint of its window:
// what one drawing costs into the recording surface (the grading alone) and
// into a window-sized image.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "analysis/expert_report.h"
#include "bench_gui.h"
#include "platform/qt/qt_dc.h"
#include "platform/recording_dc.h"
#include "record/stroke_statistics.h"

namespace {

// A run with something to say everywhere: drift, movement of the punch, a
// misaligned tool-pack and dome station.
qv::MeasurementRecord Busy() {
    qv::MeasurementRecord r;
    r.GaugePositionIndex = 0;
    r.StrokeCount = 20;
    r.SpeedCpm = 300;
    r.StartSpeedCpm = 290;
    r.ForwardWindowStart = 110;
    r.ForwardWindowEnd = 150;
    r.DomingWindowStart = 160;
    r.DomingWindowEnd = 200;
    r.ReturnWindowEnd = 300;
    r.DomingMeasured = 1;
    for (int b = 0; b < 4; ++b)
        for (int s = 0; s < 5; ++s)
            for (int i = 0; i < 16; ++i)
                qv::BlockOf(r, b)[s][i] = {1.5f + (b >= 2 ? 3.0f : 0) + 0.3f * i * (b % 2 == 0),
                                           4.0f + 0.1f * s};
    qv::ComputeSummary(r);
    r.DomeStationMisalignment = {5, -6, 6, -7};
    r.DomeStationFigure2 = 2;
    return r;
}

void BM_GradeReport(benchmark::State& state) {
    const qv::MeasurementRecord r = Busy();
    qv::ReportSource source;
    source.records = {&r, &r};
    source.worstStrokeDome = {9, 0};
    qv::ReportOutcome outcome;
    std::int16_t typeShown = 0;
    for (auto _ : state) {
        qv::RecordingDc dc;
        qv::DrawReport(dc, source, qv::ReportPaint{}, outcome, typeShown);
        benchmark::DoNotOptimize(dc.texts.data());
    }
}

void BM_PaintReport(benchmark::State& state) {
    qv::bench::EnsureGuiApplication();
    const qv::MeasurementRecord r = Busy();
    qv::ReportSource source;
    source.records = {&r, &r};
    qv::ReportOutcome outcome;
    std::int16_t typeShown = 0;
    QImage image(610, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        qv::QtDc dc(painter);
        qv::DrawReport(dc, source, qv::ReportPaint{}, outcome, typeShown);
    }
}

}  // namespace

BENCHMARK(BM_GradeReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintReport)->Unit(benchmark::kMillisecond);
