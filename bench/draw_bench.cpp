// Drawing the main view of a full record (20 strokes, doming, markers) into
// a 1920 × 1080 image, as the window repaints it.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bench_gui.h"
#include "display/view_drawing.h"
#include "platform/qt/qt_dc.h"
#include "record/stroke_statistics.h"

namespace {

qv::MeasurementRecord FullRecord(float offset) {
    qv::MeasurementRecord r;
    r.GaugePositionIndex = 0;
    std::strcpy(r.GaugePositionName.data(), "REDRAW");
    std::strcpy(r.DateText.data(), "18-12-26");
    std::strcpy(r.TimeText.data(), "14:05");
    std::strcpy(r.Comments.data(), "After the tool change");
    r.StrokeCount = 20;
    r.SpeedCpm = 300;
    r.StartSpeedCpm = 298;
    r.RunDurationSec = 95;
    r.ForwardWindowStart = 110, r.ForwardWindowEnd = 150;
    r.DomingWindowStart = 160, r.DomingWindowEnd = 200;
    r.ReturnWindowStart = 210, r.ReturnWindowEnd = 250;
    // The before-domer and in-domer windows both lie inside the doming window of 160 to 200 and do
    // not overlap.
    r.BeforeDomerStart = 170, r.BeforeDomerEnd = 175;
    r.InDomerStart = 182, r.InDomerEnd = 187;
    for (int k = 0; k < qv::kStrokesPerBlock; ++k) {
        for (int p = 0; p < qv::kStrokePoints; ++p) {
            const qv::Alignment a{offset + 0.3f * k + 0.1f * p,
                                  -2.0f + 0.4f * std::sin(0.5f * p + k)};
            r.FirstBlockA[k][p] = r.FirstBlockB[k][p] = r.LastBlockA[k][p] = r.LastBlockB[k][p] = a;
        }
        for (int p = 0; p < qv::kDomingPoints; ++p)
            r.FirstDoming[k][p] =
                r.LastDoming[k][p] = {offset + 0.05f * p + 0.2f * k, -1.0f + 0.08f * p};
        for (int w = 0; w < 2; ++w) {
            r.BeforeDomerReadings[w][k] = {1.0f + 0.1f * k, -0.5f};
            r.InDomerReadings[w][k] = {-0.2f, 0.2f};
        }
    }
    // These means are entered by hand and must agree with the readings above: over five strokes,
    // 1.0 to 1.4 average 1.2. Change the readings and these need changing too.
    r.BeforeDomerMean = {1.2f, -0.5f, 1.2f, -0.5f};
    r.InDomerMean = {-0.2f, 0.2f, -0.2f, 0.2f};
    r.DomingMeasured = 1;
    r.DomeStationMisalignment = {2.5f, -1.5f, 3.0f, -1.8f};
    r.MarkerCount = 3;
    r.MarkerAngle = {120, 185, 240};
    std::strcpy(r.MarkerText[0].data(), "Redraw die");
    std::strcpy(r.MarkerText[1].data(), "Dome");
    std::strcpy(r.MarkerText[2].data(), "Stripper");
    // Works from the strokes, so it has to follow the loops that fill them.
    qv::ComputeSummary(r);
    return r;
}

// Both benchmarks share this loop and differ only in `split`; the second record is supplied either
// way. Records, paint settings and image are prepared once outside the loop, so only the repaint
// is timed. `graphs` also outlives the passes, so each frame starts from the state the previous
// one left.
void DrawFrames(benchmark::State& state, bool split) {
    qv::bench::EnsureGuiApplication();
    const qv::MeasurementRecord r0 = FullRecord(1.5f), r1 = FullRecord(4.0f);
    qv::ViewInput in;
    in.records = {&r0, &r1};
    in.nothingLoaded = false;
    in.splitScreen = split;
    in.viewOption = 0;
    qv::Settings settings;
    settings.ShowMarkers = 1;
    const qv::ViewPaint paint = qv::MakeViewPaint(qv::DrawAreaOfSize(1920, 1080), settings, false);
    qv::GraphState graphs;
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        qv::QtDc dc(painter);
        qv::OnDraw(dc, paint, in, graphs);
        // The painter is ended before the pixels are handed over, so each timed pass covers a
        // finished frame.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawPrimaryDisplay(benchmark::State& state) {
    DrawFrames(state, false);
}
void BM_DrawSplitDisplay(benchmark::State& state) {
    DrawFrames(state, true);
}

BENCHMARK(BM_DrawPrimaryDisplay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSplitDisplay)->Unit(benchmark::kMillisecond);

}  // namespace
