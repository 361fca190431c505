// qvn-cli print view|report|adjust FILE.dat [--left LEFT.dat] [--xy]
// [--view 0|1|2] [--part 0|1|2] [--paper A4|Letter] [--portrait|--landscape]
// --out OUT.pdf|OUT.png [--root DIR]: the page the program prints for the
// main view, the expert-system report or the re-alignment screen (its
// "X and Y" screen with --xy), as a PDF or as a picture of the page. With
// --left the split screen of the two files is printed (FILE.dat on the right).

#include <QPageLayout>
#include <QPageSize>
#include <memory>
#include <stdexcept>
#include <string>

#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "analysis/qt/adjustments_dlg.h"
#include "analysis/report_pages.h"
#include "cli/cli_gui.h"
#include "cli/commands.h"
#include "cli/report_session.h"
#include "display/print_view.h"
#include "platform/qt/qt_print_document.h"
#include "platform/recording_dc.h"

namespace qv::cli {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

QPageLayout LayoutOf(const CliArgs& args, PageOrientation printout) {
    const std::string paper = args.Option("paper").value_or("A4");
    if (paper != "A4" && paper != "Letter") throw UsageError("--paper takes A4 or Letter");
    if (args.Flag("portrait") && args.Flag("landscape"))
        throw UsageError("--portrait or --landscape, not both");
    // The printout's own orientation unless the user names one.
    const bool landscape = args.Flag("landscape") ||
                           (printout == PageOrientation::Landscape && !args.Flag("portrait"));
    return QPageLayout(QPageSize(paper == "A4" ? QPageSize::A4 : QPageSize::Letter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

std::unique_ptr<PrintDocument> OutputOf(const std::string& out, const QPageLayout& layout) {
    if (EndsWith(out, ".pdf")) return std::make_unique<PdfFileDocument>(out, layout);
    if (EndsWith(out, ".png")) return std::make_unique<PngPageDocument>(out, layout);
    throw UsageError("--out must end in .pdf or .png");
}

void Check(const std::string& failure) {
    if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace

int RunPrint(const Args& args) {
    const CliArgs parsed(args, {"left", "view", "part", "paper", "out", "root"},
                         {"xy", "portrait", "landscape"});
    const std::string& what = parsed.Required(0, "view, report or adjust");
    if (what != "view" && what != "report" && what != "adjust")
        throw UsageError("print takes view, report or adjust");
    if (parsed.Flag("xy") && what != "adjust") throw UsageError("--xy goes with print adjust");
    const auto out = parsed.Option("out");
    if (!out) throw UsageError("--out OUT.pdf or OUT.png is required");
    const std::unique_ptr<PrintDocument> page = OutputOf(
        *out, LayoutOf(parsed, what == "view" ? kViewPageOrientation : kReportPageOrientation));

    const auto app = MakeGuiApplication();
    const auto session = OpenReportSession(parsed, 1);
    AppState& state = session->state;
    if (const auto view = parsed.IntOption("view", 0, 2))
        state.document.state.ViewOption = static_cast<int>(*view);
    if (const auto part = parsed.IntOption("part", 0, 2))
        state.document.state.SplitPart = static_cast<int>(*part);

    if (what == "view") {
        Check(PrintView(*page, state.print, ViewInputOf(state.document), DrawAreaOf(state.geometry),
                        state.settings, state.graphs));
        return 0;
    }
    if (what == "report") {
        Check(PrintOnePage(*page, state.print, [&](Dc& dc) {
            DrawReportPage(dc, state.print, ReportSourceOf(state), state.analysis.outcome,
                           state.graphs.BodymakerTypeShown);
        }));
        return 0;
    }
    // The re-alignment screen explains the outcome of the report drawn last.
    RecordingDc report;
    ExpertSystemScreen(state).Paint(report, ReportPaint{});
    if (state.analysis.outcome.Mode == -1)
        throw std::runtime_error("the report stopped at a validity check: nothing to adjust");
    state.analysis.XYMode = parsed.Flag("xy");
    AdjustmentsScreen screen(state);
    CAdjustmentsDlg dialog(screen, state.geometry, nullptr);
    const auto picture = dialog.Picture();
    const std::vector<PageTitle> titles = AdjustmentsPageTitles(AdjustmentsTitleSourceOf(state));
    Check(PrintOnePage(*page, state.print,
                       [&](Dc& dc) { DrawAdjustmentsPage(dc, state.print, titles, *picture); }));
    return 0;
}

}  // namespace qv::cli
