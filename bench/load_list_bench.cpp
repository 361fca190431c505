/*
 * Times listing a folder of 10,000 saved measurements. The folder is built once before the loop
 * and removed after it, and each file holds a single byte, so there is next to no content to read.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/load_list.h"
#include "database/save_name.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// A bodymaker folder of `count` data files named as the database saves them,
// each with its own capture time.
fs::path MakeBodymakerFolder(int count) {
    std::string tmpl = (fs::temp_directory_path() / "qvn-bench-XXXXXX").string();
    const fs::path folder = ::mkdtemp(tmpl.data());
    for (int i = 0; i < count; ++i) {
        char date[9];
        // The day changes with each file, the month every 28 and the year every 336. File 400 gets
        // 09-03-11. Days stop at 28, so the date exists in every month.
        std::snprintf(date, sizeof date, "%02d-%02d-%02d", 1 + i % 28, 1 + (i / 28) % 12,
                      10 + (i / 336) % 20);
        const std::string name =
            qv::ComposeDataFileName("BM3", i % 2 ? "1st IRON" : "3rd IRON", date, i % 3 == 0,
                                    i % 5 == 0 ? "trial " + std::to_string(i) : std::to_string(i));
        std::ofstream(folder / name) << 'x';
        // The temporary stream above is already closed here, so its write cannot overwrite this
        // time.
        qv::SetModificationTime(folder / name, 1'500'000'000 + i * 3600);
    }
    return folder;
}

void BM_LoadList(benchmark::State& state) {
    const fs::path folder = MakeBodymakerFolder(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(qv::ListLoadRows(folder));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadList)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
