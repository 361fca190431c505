// qvn-cli measure [--root DIR] [--hardware usb|pccard] [--position 1|2]
// (--strokes N | --seconds S) --out FILE.dat [--real-time]: a complete
// dynamic measurement against the stand-in hardware, as the dynamic screen
// makes it, written as a data file, with a one-line summary.

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/measure_session.h"
#include "dynamic/headless_measurement.h"
#include "model/field_text.h"

namespace qv::cli {

namespace {

const char* EndText(CaptureEnd end) {
    switch (end) {
        case CaptureEnd::SensorFault:
            return " (sensor fault)";
        case CaptureEnd::Stalled:
            return " (the hardware stopped delivering)";
        default:
            return "";
    }
}

}  // namespace

int RunMeasure(const Args& args) {
    std::set<std::string> valued = kMeasureOptions;
    valued.insert({"strokes", "seconds", "out"});
    const CliArgs parsed(args, valued, {"real-time"});
    if (!parsed.Positional().empty())
        throw UsageError("measure takes no file; the record goes to --out");
    const auto out = parsed.Option("out");
    if (!out) throw UsageError("--out FILE.dat is required");
    MeasureRequest request;
    request.positionIndex = PositionOption(parsed);
    request.strokes = static_cast<int>(parsed.IntOption("strokes", 1, 100000).value_or(0));
    if (const auto seconds = parsed.Option("seconds")) {
        const auto s = ParseNumber(*seconds);
        if (!s || !(*s > 0 && *s <= 86400))
            throw UsageError("--seconds takes a number more than 0, up to 86400");
        request.seconds = *s;
    }
    if ((request.strokes > 0) == (request.seconds > 0))
        throw UsageError("give one of --strokes N and --seconds S");
    // A machine that never shows a stroke must not keep the tool waiting.
    if (request.strokes > 0) request.timeoutSeconds = 30.0 + 5.0 * request.strokes;

    const auto session = OpenMeasureSession(parsed, parsed.Flag("real-time"));
    AppState& app = *session->state;
    const MeasureOutcome outcome = MeasureDynamic(app, request);
    if (!outcome.refused.empty()) throw std::runtime_error(outcome.refused);
    if (outcome.strokeCount <= 0)
        throw std::runtime_error(std::string("no stroke was captured") + EndText(outcome.end));
    if (!app.document.OnSaveDocument(*out))
        throw std::runtime_error("cannot write \"" + *out + "\"");

    const MeasurementRecord& r = app.document.records[0];
    const long seconds = r.RunDurationSec;
    char line[200];
    std::snprintf(
        line, sizeof line, "%d strokes kept, %d cpm, run time %ld:%02ld, position %d \"%s\"%s",
        r.StrokeCount / 2, r.SpeedCpm, seconds / 60, seconds % 60, r.GaugePositionIndex + 1,
        FieldText(r.GaugePositionName).c_str(), EndText(outcome.end));
    std::cout << line << '\n';
    return 0;
}

}  // namespace qv::cli
