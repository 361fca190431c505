#pragma once
// What "qvn-cli report" and "qvn-cli adjust" work on: the program's state
// with the data files opened as the program opens them (FILE.dat into the
// Primary Display; --left into record 1 and --right into record 0 of the
// Split Screen Display), and the figures the main window's drawing would
// leave for the report.

#include <memory>
#include <set>
#include <string>

#include "app/app_state.h"
#include "cli/cli_args.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

namespace qv::cli {

struct ReportSession {
    ScriptedUi ui;
    VirtualClock clock;
    AppState state;
    explicit ReportSession(Paths paths) : state(std::move(paths), clock, ui) {}
};

// The options both sub-commands take.
inline const std::set<std::string> kReportOptions = {"root", "left", "right"};

// FILE.dat is the positional argument at `first`; FILE.dat with --left
// alone opens the split screen of the two, FILE.dat as record 0.
std::unique_ptr<ReportSession> OpenReportSession(const CliArgs& args, std::size_t first = 0);

}  // namespace qv::cli
