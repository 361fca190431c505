/*
 * Opens the data files a report is made from and brings the state to the point where the report
 * can be asked for. OpenReportSession sorts out which arguments name files, Open loads each into
 * its record, and LeaveMainViewFigures then computes the view figures from the loaded records.
 * Wrong argument combinations throw UsageError, and files that cannot be used throw runtime_error.
 */
#include "cli/report_session.h"

#include <algorithm>
#include <stdexcept>

#include "cli/cli_root.h"
#include "display/view_drawing.h"
#include "display/view_figures.h"
#include "display/view_input.h"
#include "model/units_file.h"

namespace qv::cli {

namespace {

void Open(ReportSession& s, int side, const std::string& path) {
    // The side goes in through the state, since OnOpenDocument takes only the path; the emptiness
    // check below reads the same side.
    s.state.document.state.ActiveSide = side;
    if (!s.state.document.OnOpenDocument(path)) {
        std::string why = "cannot open \"" + path + "\"";
        // The first text of the last dialog shown tells the reason. Its line breaks become spaces
        // to keep the message on one line.
        if (!s.ui.shown.empty() && !s.ui.shown.back().texts.empty())
            why += ": " + s.ui.shown.back().texts[0];
        std::replace(why.begin(), why.end(), '\n', ' ');
        throw std::runtime_error(why);
    }
    if (s.state.document.records[side].IsEmpty())
        throw std::runtime_error("\"" + path + "\" holds no measurement");
}

// The main window shows what was opened before the report is asked for; its
// drawing leaves the dome scale, the worst-stroke figures and the bodymaker
// type of its labels.
void LeaveMainViewFigures(AppState& state) {
    const ViewPaint paint = MakeViewPaint(DrawAreaOf(state.geometry), state.settings, false);
    LeaveFigures(ComputeViewFigures(ViewInputOf(state.document), LimitsOf(paint), state.graphs),
                 state.graphs);
}

}  // namespace

std::unique_ptr<ReportSession> OpenReportSession(const CliArgs& args, std::size_t first) {
    const CliPaths where = CliPathsOf(args);
    auto s = std::make_unique<ReportSession>(where.paths);
    LoadUnits(where.paths, s->state.settings);
    s->state.settings.SiteProfile = where.siteProfile;

    const auto left = args.Option("left");
    auto right = args.Option("right");
    // The min keeps the unsigned subtraction from wrapping: with first 1 and no positionals it
    // gives 0 - 0.
    const std::size_t files = args.Positional().size() - std::min(first, args.Positional().size());
    if (left && !right && files == 1)
        right = args.Positional()[first];
    else if (left || right) {
        if (!left || !right) throw UsageError("--left and --right go together");
        if (files != 0) throw UsageError("give FILE.dat or --left and --right, not both");
    }
    // From here a set right implies a set left, because the checks above threw otherwise.
    if (right) {
        // Record 1 is opened before record 0, so side 0 is the last one made active, as with a
        // single file.
        Open(*s, 1, *left);
        Open(*s, 0, *right);
        s->state.document.state.SplitScreen = 1;
    } else {
        const std::string& path = args.Required(first, "FILE.dat");
        if (files > 1) throw UsageError("one FILE.dat, or --left and --right");
        Open(*s, 0, path);
    }
    LeaveMainViewFigures(s->state);
    return s;
}

}  // namespace qv::cli
