// qvn-cli adjust FILE.dat | adjust --left LEFT.dat --right RIGHT.dat: the
// "Required re-alignment " screen and its "X and Y" screen for the report of
// the files, as JSON: the seven texts, the notes and each arrow's direction.
// Exits 1 when the report stopped at a validity check (nothing to adjust).

#include <cstdlib>
#include <iostream>

#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/report_json.h"
#include "cli/report_session.h"
#include "platform/recording_dc.h"

namespace qv::cli {

namespace {

// The compass direction an arrow points in, y downwards on the screen.
std::string Direction(const AdjustmentArrow& a) {
    const Point tail = a.head == a.from ? a.to : a.from;
    const int dx = a.head.x - tail.x, dy = a.head.y - tail.y;
    std::string d;
    if (std::abs(dy) * 5 > std::abs(dx)) d = dy < 0 ? "up" : "down";
    if (std::abs(dx) * 5 > std::abs(dy))
        d += std::string(d.empty() ? "" : "-") + (dx < 0 ? "left" : "right");
    return d;
}

void WriteText(JsonWriter& json, const AdjustmentText& t) {
    json.BeginObject().Field("Id", t.id).Field("Text", t.text).Field("Visible", t.visible);
    json.Key("At").BeginArray().Value(t.rect.left).Value(t.rect.top).EndArray();
    json.EndObject();
}

void WriteScreen(JsonWriter& json, const AdjustmentLayout& l) {
    static constexpr const char* kNames[5] = {"ToolpackValueA", "ToolpackValueB", "ToolpackValueH",
                                              "DomeValueA", "DomeValueB"};
    json.BeginObject();
    json.Field("ToolpackPicture", static_cast<int>(l.toolpackPicture));
    json.Field("DomePicture", l.domePicture);
    for (int i = 0; i < 5; ++i) {
        json.Key(kNames[i]);
        WriteText(json, l.values[i]);
    }
    json.Key("ToolpackLine");
    WriteText(json, l.toolpackLine);
    json.Key("DomeLine");
    WriteText(json, l.domeLine);
    json.Key("Notes").BeginArray();
    if (l.toolpackNote) WriteText(json, *l.toolpackNote);
    if (l.domeWarning) WriteText(json, *l.domeWarning);
    json.EndArray();
    json.Key("Arrows").BeginArray();
    for (const AdjustmentArrow& a : l.arrows) {
        const Point tail = a.head == a.from ? a.to : a.from;
        json.BeginObject();
        json.Key("Tail").BeginArray().Value(tail.x).Value(tail.y).EndArray();
        json.Key("Head").BeginArray().Value(a.head.x).Value(a.head.y).EndArray();
        json.Field("Direction", Direction(a));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

}  // namespace

int RunAdjust(const Args& args) {
    const CliArgs parsed(args, kReportOptions, {});
    const auto session = OpenReportSession(parsed);
    AppState& state = session->state;
    RecordingDc dc;
    ExpertSystemScreen(state).Paint(dc, ReportPaint{});
    const ReportOutcome& outcome = state.analysis.outcome;

    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("Mode", outcome.Mode);
    if (outcome.Mode != -1) {
        json.Key("Adjustments");
        WriteScreen(json, AdjustmentsScreen(state).Layout());
        state.analysis.XYMode = true;
        json.Key("XAndY");
        WriteScreen(json, AdjustmentsScreen(state).Layout());
        state.analysis.XYMode = false;
    }
    json.Key("ReportOutcome");
    WriteReportOutcome(json, outcome, state.graphs.BodymakerTypeShown);
    json.EndObject();
    json.Finish();
    return outcome.Mode == -1 ? 1 : 0;
}

}  // namespace qv::cli
