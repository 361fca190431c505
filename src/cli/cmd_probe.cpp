// qvn-cli probe [--root DIR]: which acquisition hardware answers, as the
// program finds it: the PC card's socket search and identification, and the
// USB board's name check and test scan.

#include <array>
#include <iostream>
#include <stdexcept>

#include "acquisition/card_search.h"
#include "acquisition/usb_acquisition.h"
#include "cli/cli_args.h"
#include "cli/cli_root.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "model/units_file.h"
#include "platform/scripted_ui.h"

namespace qv::cli {

int RunProbe(const Args& args) {
    const CliArgs parsed(args, {"root"}, {});
    if (!parsed.Positional().empty()) throw UsageError("probe takes no file");
    const Paths paths = CliPathsOf(parsed).paths;
    Settings settings;
    LoadUnits(paths, settings);
    VirtualClock clock;
    ScriptedUi ui;
    AcquisitionState acq;
    if (const auto error = AttachStandInHardware(acq, paths, clock))
        throw std::runtime_error(*error);

    ProbeCard(acq, clock, settings.FastBodymaker != 0, 9.5f);
    // The zeroed buffer makes the name an empty string if the call writes nothing into it.
    std::array<char, kCbBoardNameLength> name{};
    acq.library->cbGetBoardName(settings.BoardNumber, name.data());
    CheckUsbHardware(acq, ui, settings.BoardNumber, settings.FastBodymaker != 0, true);

    // Writing starts after both probes have run, so a failed attach puts no partial JSON on
    // standard output. Hardware that does not answer is a result here and no error: the fields
    // tell it and the command still returns 0.
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("CardPresent", acq.CardPresent).Field("CardIdentified", acq.CardIdentified);
    json.Key("Socket");
    // A null card pointer gives JSON null, so the Socket and Model keys are present either way and
    // a reader can tell "no card" from a real value.
    acq.card ? json.Value(acq.card->Socket()) : json.Null();
    json.Key("Model");
    acq.card ? json.Value(acq.card->Model()) : json.Null();
    json.Field("UsbAvailable", acq.UsbAvailable)
        .Field("BoardNumber", settings.BoardNumber)
        .Field("BoardName", std::string(name.data()));
    json.EndObject();
    json.Finish();
    return 0;
}

}  // namespace qv::cli
