// A data file, or a pair of them, taken through what a user does with it:
// the run figures, the Primary and Split Screen Displays drawn into a
// recording device, the report of one and of two positions, the re-alignment
// screens and the Information screen, the CSV export and the JSON dump.
// Input: one data file, or two joined by kPairSeparator (left, then right).
// Refusals (exceptions with the user's message) are fine; sanitizer findings
// and crashes are not.

#include <stdio.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "cli/commands.h"
#include "cli/dump_decoder.h"
#include "cli/json_writer.h"
#include "cli/report_session.h"
#include "data_file_pair.h"
#include "display/view_drawing.h"
#include "display/view_input.h"
#include "platform/recording_dc.h"

namespace {

namespace fs = std::filesystem;

fs::path g_dir;

void Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Runs one qvn-cli sub-command; a refusal is an exception the tool reports.
void Try(int (*run)(const qv::cli::Args&), const qv::cli::Args& args) {
    try {
        run(args);
    } catch (const std::exception&) {
    }
}

void JsonDump(std::span<const std::uint8_t> bytes) {
    for (const int siteProfile : {0, 3}) {
        std::ostringstream out;
        qv::cli::JsonWriter json(out);
        qv::cli::DumpOptions options;
        options.siteProfile = siteProfile;
        try {
            qv::cli::DumpDataFile(bytes, options, json);
        } catch (const std::exception&) {
        }
    }
}

// The screens that follow the report: re-alignment, its X and Y variant and
// the Information screen.
void RealignmentScreens(const qv::cli::Args& args) {
    try {
        const auto session =
            qv::cli::OpenReportSession(qv::cli::CliArgs(args, qv::cli::kReportOptions, {}));
        qv::AppState& state = session->state;
        // The main view as the window draws it: the Primary Display, or the
        // Split Screen Display for a pair.
        qv::RecordingDc view;
        qv::OnDraw(view, qv::MakeViewPaint(qv::DrawAreaOf(state.geometry), state.settings, false),
                   qv::ViewInputOf(state.document), state.graphs);
        qv::RecordingDc dc;
        qv::ExpertSystemScreen(state).Paint(dc, qv::ReportPaint{});
        if (state.analysis.outcome.Mode == -1) return;
        const qv::AdjustmentsScreen adjustments(state);
        state.analysis.XYMode = true;
        const qv::AdjustmentsScreen xAndY(state);
        qv::InformationTextsOf(state.analysis.outcome, state.graphs.BodymakerTypeShown);
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The sub-commands print their results: keep libFuzzer's own output readable.
    if (freopen("/dev/null", "w", stdout) == nullptr) abort();
    std::string tmpl = (fs::temp_directory_path() / "qv-fuzz-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) abort();
    g_dir = tmpl;
    fs::create_directories(g_dir / "root");
    atexit([] {
        std::error_code ec;
        fs::remove_all(g_dir, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qv::fuzz::DataFilePair files = qv::fuzz::SplitPair({data, size});
    const std::string root = (g_dir / "root").string();
    const std::string a = (g_dir / "a.dat").string();
    Write(a, files.first);
    using namespace qv::cli;
    Try(RunFigures, {a});
    Try(RunFigures, {a, "--strokes", "first"});
    Try(RunExport, {a});
    JsonDump(files.first);
    Try(RunReport, {a, "--json", "--root", root});
    RealignmentScreens({a, "--root", root});
    if (files.second) {
        const std::string b = (g_dir / "b.dat").string();
        Write(b, *files.second);
        Try(RunReport, {"--left", a, "--right", b, "--json", "--root", root});
        RealignmentScreens({"--left", a, "--right", b, "--root", root});
    }
    return 0;
}
