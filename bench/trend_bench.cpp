/*
 * Times the trend page from data files on disk to a painted image. One file per day is generated
 * and encoded into a temporary folder before the loop; each pass then reads the whole folder into
 * a history and draws it. Generating the files is not timed, and the folder is removed at the end.
 */
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_gui.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/qt/qt_dc.h"
#include "record/data_file.h"
#include "record/stroke_statistics.h"
#include "trend/bodymaker_history.h"
#include "trend/trend_drawing.h"

namespace {

namespace fs = std::filesystem;

// A full run (20 strokes, doming measured) whose tool-pack offset creeps with `day`.
qv::MeasurementRecord DailyRun(int day) {
    qv::MeasurementRecord r;
    // Days 0, 7, 14 and so on are recorded at position 1, so the history mixes two gauge
    // positions.
    r.GaugePositionIndex = static_cast<std::uint8_t>(day % 7 == 0 ? 1 : 0);
    r.StrokeCount = 20;
    r.SpeedCpm = static_cast<std::int16_t>(250 + day % 20);
    r.ForwardWindowStart = 80, r.ForwardWindowEnd = 102;
    r.ReturnWindowStart = 258, r.ReturnWindowEnd = 280;
    r.DomingWindowStart = 120, r.DomingWindowEnd = 240;
    // The drift is small per day but adds up: by day 3649 it reaches about 1.82 on top of the base
    // of 1.0.
    const float creep = 0.0005f * static_cast<float>(day);
    for (int b = 0; b < qv::kStrokeBlocks; ++b)
        for (int s = 0; s < qv::kStrokesPerBlock; ++s)
            for (int p = 0; p < qv::kStrokePoints; ++p)
                qv::BlockOf(r, b)[s][p] = {1.0f + creep + 0.01f * static_cast<float>(p + b),
                                           -0.5f + 0.02f * std::sin(static_cast<float>(p + s))};
    r.DomingMeasured = 1;
    r.DomeStationMisalignment = {1.5f, 2.5f, 1.6f, 2.4f};
    // Runs are exactly 86,400 seconds apart, and the date and time texts are formatted from that
    // moment in local time.
    const qv::LocalDateTime t = qv::LocalDateTimeOf(1'600'000'000 + day * 86'400LL);
    qv::SetText(r.DateText, qv::FormatDateTime(t, "%d-%m-%y"));
    qv::SetText(r.TimeText, qv::FormatDateTime(t, "%H:%M"));
    qv::ComputeSummary(r);
    return r;
}

// The day number is not zero-padded, so sorting by name does not give day order: "BM1 ~10.dat"
// comes before "BM1 ~2.dat".
fs::path MakeHistoryFolder(int days) {
    std::string tmpl = (fs::temp_directory_path() / "qvn-bench-XXXXXX").string();
    const fs::path folder = ::mkdtemp(tmpl.data());
    for (int day = 0; day < days; ++day)
        qv::WriteFileAtomic(folder / ("BM1 ~" + std::to_string(day) + ".dat"),
                            qv::EncodeDataFile(DailyRun(day)));
    return folder;
}

// Ten years of daily measurements read from their folder and drawn.
void BM_Trend(benchmark::State& state) {
    qv::bench::EnsureGuiApplication();
    const fs::path folder = MakeHistoryFolder(static_cast<int>(state.range(0)));
    QImage image(qv::kTrendPageSize.cx, qv::kTrendPageSize.cy, QImage::Format_RGB32);
    // The page is built afresh in each pass so that reading the files is timed along with the
    // drawing. The image is reused, and it must outlive the painter, which finishes at the end of
    // the pass.
    for (auto _ : state) {
        qv::TrendPage page;
        page.history = qv::ReadBodymakerHistory(folder, 0);
        page.location = "P1 / L1 / BM1";
        QPainter painter(&image);
        qv::QtDc dc(painter);
        qv::DrawTrendPage(dc, page, {0, 0, qv::kTrendPageSize.cx, qv::kTrendPageSize.cy},
                          qv::ScreenPalette());
        // A reader that skipped files would look faster than it is, so a history with fewer or
        // more entries than files is reported as an error.
        if (page.history.entries.size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("not every file was read");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_Trend)->Arg(3650)->Unit(benchmark::kMillisecond);

}  // namespace
