// qvn-cli figures FILE.dat [--strokes first|last]: the run figures of a data
// file as the main window works them out when it draws the record in the
// Primary Display.

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/data_file_input.h"
#include "cli/json_writer.h"
#include "record/stroke_statistics.h"

namespace qv::cli {

namespace {

void WritePair(JsonWriter& json, std::string_view key, const Alignment& pair) {
    json.Key(key).BeginArray().Value(pair[0]).Value(pair[1]).EndArray();
}

// Which strokes the shift and the forward-stroke fit are of: the Primary
// Display's choice unless --strokes says otherwise.
bool UseFirstStrokes(const CliArgs& args, const MeasurementRecord& record) {
    const auto strokes = args.Option("strokes");
    if (!strokes) return ShiftUsesFirstStrokes(record);
    if (*strokes == "first") return true;
    if (*strokes == "last") return false;
    throw UsageError("--strokes takes first or last");
}

}  // namespace

int RunFigures(const Args& args) {
    const CliArgs parsed(args, {"strokes"}, {});
    const std::string& path = parsed.Required(0, "FILE.dat");
    if (parsed.Positional().size() > 1) throw UsageError("figures takes one file");
    const MeasurementRecord record = LoadDataFile(path, 0);
    // The main window draws no figures for an empty record.
    if (record.IsEmpty()) throw std::runtime_error("\"" + path + "\" holds an empty record");

    const bool useFirst = UseFirstStrokes(parsed, record);
    // A window that has drawn no record with doming yet holds the initial scale.
    const std::optional<float> scale = DomeScale(record);
    const qv::RunFigures f =
        ComputeRunFigures(record, useFirst, scale.value_or(kDomeScaleBeforeDrawing));
    const StrokeWindowCounts counts = WindowCounts(record);

    std::ostringstream out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("WindowCounts")
        .BeginObject()
        .Field("nFirst", counts.nFirst)
        .Field("nLast", counts.nLast)
        .EndObject();
    json.Field("UseFirstStrokes", useFirst);
    json.Field("ZoneFactor", f.ZoneFactor);
    json.Key("ProfileRange").BeginArray();
    for (const Alignment& range : f.ProfileRange)
        json.BeginArray().Value(range[0]).Value(range[1]).EndArray();
    json.EndArray();
    WritePair(json, "Drift", f.Drift);
    json.Field("DriftSquared", f.DriftSquared);
    json.Field("DriftAngle", f.DriftAngle);
    WritePair(json, "ForwardReturnShift", f.ForwardReturnShift);
    WritePair(json, "ReturnRange", f.ReturnRange);
    json.Field("StrokeSpread", f.StrokeSpread);
    WritePair(json, "FitChange", f.FitChange);
    json.Field("FitMagnitude", f.FitMagnitude);
    json.Field("FitAngle", f.FitAngle);
    json.Field("ResidualRange", f.ResidualRange);
    json.Field("ToolpackSquared", f.ToolpackSquared);
    json.Field("DomeSquared", f.DomeSquared);
    json.Field("DomeAvailable", DomeAvailable(record));
    json.Key("DomeScale");
    if (scale)
        json.Value(*scale);
    else
        json.Null();
    json.Field("WorstStrokeDome", f.WorstStrokeDome);
    json.EndObject();
    json.Finish();
    std::cout << out.str();
    return 0;
}

}  // namespace qv::cli
