#pragma once
// What "qvn-cli measure" and "qvn-cli zone-reset" work on: the program's
// state read from the root as at start-up (settings, set-up, calibration),
// the stand-in hardware of the root's hardware.ini, and the clock it runs on.

#include <memory>
#include <set>
#include <string>

#include "app/app_state.h"
#include "cli/cli_args.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

namespace qv::cli {

struct MeasureSession {
    std::unique_ptr<Clock> clock;
    ScriptedUi ui;
    std::unique_ptr<AppState> state;
};

// The options both sub-commands take.
inline const std::set<std::string> kMeasureOptions = {"root", "hardware", "position"};

// --hardware chooses the path (else the root's HardwareType); --real-time
// runs the stand-in hardware on the real clock instead of the virtual one.
// `ui`: the Ui the program's state answers through, instead of the
// session's ScriptedUi.
std::unique_ptr<MeasureSession> OpenMeasureSession(const CliArgs& args, bool realTime,
                                                   Ui* ui = nullptr);

// --position 1|2 as 0 or 1 (position 1 when not given).
int PositionOption(const CliArgs& args);

}  // namespace qv::cli
