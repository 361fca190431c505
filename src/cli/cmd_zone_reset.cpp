// qvn-cli zone-reset --position 1|2 [--root DIR] [--hardware usb|pccard]: the
// measurement-zone reset of the set-up editor against the stand-in hardware;
// prints what it learned as JSON (the set-up file is not changed).

#include <iostream>
#include <stdexcept>

#include "acquisition/hardware_not_detected_dlg.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/measure_session.h"
#include "dynamic/zone_reset.h"

namespace qv::cli {

int RunZoneReset(const Args& args) {
    const CliArgs parsed(args, kMeasureOptions, {"real-time"});
    if (!parsed.Positional().empty()) throw UsageError("zone-reset takes no file");
    if (!parsed.Option("position")) throw UsageError("--position 1|2 is required");
    const int position = PositionOption(parsed);
    const auto session = OpenMeasureSession(parsed, parsed.Flag("real-time"));
    AppState& app = *session->state;

    SetupFile edited = app.setup;
    if (!ResetMeasurementZone(app, position, edited))
        throw std::runtime_error(session->ui.Last(kHardwareNotDetectedDialogId)
                                     ? "Hardware not detected"
                                     : "'Measurement Zone' was not reset.");
    const GaugePosition& p = edited.Positions[position];
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("Position", position + 1);
    json.Field("InRangeVolts", edited.InRangeVolts);
    json.Field("ZoneWidth", static_cast<int>(p.ZoneWidth));
    json.Field("ZoneFrom", static_cast<int>(p.ZoneFrom));
    json.Field("ZoneTo", static_cast<int>(p.ZoneTo));
    json.Field("RecognitionRatio", p.RecognitionRatio);
    json.EndObject();
    json.Finish();
    return 0;
}

}  // namespace qv::cli
