// qvn-cli report FILE.dat | report --left LEFT.dat --right RIGHT.dat [--json]:
// the expert-system report as the "Expert System" screen draws it, one line
// per text in drawing order with its position, and with --json its outcome.

#include <cstdio>
#include <iostream>

#include "analysis/expert_system_screen.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/report_json.h"
#include "cli/report_session.h"
#include "platform/recording_dc.h"

namespace qv::cli {

int RunReport(const Args& args) {
    const CliArgs parsed(args, kReportOptions, {"json"});
    const auto session = OpenReportSession(parsed);
    AppState& state = session->state;
    RecordingDc dc;
    ExpertSystemScreen(state).Paint(dc, ReportPaint{});

    if (!parsed.Flag("json")) {
        for (const RecordedText& t : dc.texts)
            std::printf("%4d %4d  %s\n", t.pos.y, t.pos.x, t.text.c_str());
        return 0;
    }
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Key("Lines").BeginArray();
    for (const RecordedText& t : dc.texts)
        json.BeginObject()
            .Field("Y", t.pos.y)
            .Field("X", t.pos.x)
            .Field("Text", t.text)
            .EndObject();
    json.EndArray();
    json.Key("ReportOutcome");
    WriteReportOutcome(json, state.analysis.outcome, state.graphs.BodymakerTypeShown);
    json.EndObject();
    json.Finish();
    return 0;
}

}  // namespace qv::cli
