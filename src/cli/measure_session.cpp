#include "cli/measure_session.h"

#include <stdexcept>

#include "acquisition/acquisition_state.h"
#include "app/startup.h"
#include "cli/cli_root.h"
#include "model/units_file.h"

namespace qv::cli {

std::unique_ptr<MeasureSession> OpenMeasureSession(const CliArgs& args, bool realTime, Ui* ui) {
    const auto hardware = args.Option("hardware");
    if (hardware && *hardware != "usb" && *hardware != "pccard")
        throw UsageError("--hardware takes usb or pccard");
    CliPaths where = CliPathsOf(args);

    auto session = std::make_unique<MeasureSession>();
    if (realTime)
        session->clock = std::make_unique<RealClock>();
    else
        session->clock = std::make_unique<VirtualClock>(VirtualClock::StartingNow());
    session->state =
        std::make_unique<AppState>(where.paths, *session->clock, ui ? *ui : session->ui);
    AppState& app = *session->state;
    app.settings.SiteProfile = where.siteProfile;
    if (const FileResult made = CreateInstallationFolders(app.paths); !made)
        throw std::runtime_error(made.error);
    LoadUnits(app.paths, app.settings);
    LoadSetupAtStart(app);
    // Set after the loads, so the command line wins over the stored type. The check at the top
    // leaves only "pccard" for the 0.
    if (hardware) app.settings.HardwareType = *hardware == "usb" ? 1 : 0;
    // A returned value is the error text; an empty optional means the hardware is attached.
    if (const auto error = AttachStandInHardware(app.acquisition, app.paths, *session->clock))
        throw std::runtime_error(*error);
    return session;
}

int PositionOption(const CliArgs& args) {
    return static_cast<int>(args.IntOption("position", 1, 2).value_or(1)) - 1;
}

}  // namespace qv::cli
