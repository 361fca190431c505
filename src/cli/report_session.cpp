#include "cli/report_session.h"

#include <algorithm>

#include "analysis/stroke_statistics.h"
#include "app/units_file.h"
#include "cli/cli_root.h"

namespace qv::cli {

namespace {

void Open(ReportSession& s, int side, const std::string& path) {
    s.state.document.state.ActiveSide = side;
    if (!s.state.document.OnOpenDocument(path)) {
        std::string why = "cannot open \"" + path + "\"";
        if (!s.ui.shown.empty() && !s.ui.shown.back().texts.empty()) why += ": " + s.ui.shown.back().texts[0];
        std::replace(why.begin(), why.end(), '\n', ' ');
        throw UsageError(why);
    }
    if (s.state.document.records[side].IsEmpty()) throw UsageError("\"" + path + "\" holds no measurement");
}

// As the main window's drawing leaves them: the dome scale and worst stroke
// of each record drawn, and the bodymaker type its labels were drawn for.
void DrawnFigures(AppState& state, bool split) {
    const CQuorvDoc& doc = state.document;
    GraphState& g = state.graphs;
    g.WorstStrokeDome = {0, 0};
    for (int side = 0; side < 2; ++side) {
        if (!split && side != doc.state.ActiveSide) continue;
        const MeasurementRecord& r = doc.records[side];
        if (const auto scale = DomeScale(r)) g.DomeScale[side] = *scale;
        g.WorstStrokeDome[side] = WorstStrokeDome(r, g.DomeScale[side]);
    }
    g.BodymakerTypeShown = split ? doc.records[0].BodymakerType : doc.ActiveRecord().BodymakerType;
}

}  // namespace

std::unique_ptr<ReportSession> OpenReportSession(const CliArgs& args) {
    const CliPaths where = CliPathsOf(args);
    auto s = std::make_unique<ReportSession>(where.paths);
    LoadUnits(where.paths, s->state.settings);
    s->state.settings.SiteProfile = where.siteProfile;

    const auto left = args.Option("left");
    const auto right = args.Option("right");
    const bool split = left || right;
    if (split) {
        if (!left || !right) throw UsageError("--left and --right go together");
        if (!args.Positional().empty()) throw UsageError("give FILE.dat or --left and --right, not both");
        Open(*s, 1, *left);
        Open(*s, 0, *right);
        s->state.document.state.SplitScreen = 1;
    } else {
        const std::string& path = args.Required(0, "FILE.dat");
        if (args.Positional().size() > 1) throw UsageError("one FILE.dat, or --left and --right");
        Open(*s, 0, path);
    }
    DrawnFigures(s->state, split);
    return s;
}

}  // namespace qv::cli
