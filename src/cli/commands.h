#pragma once
// The sub-commands of qvn-cli. Each takes its arguments (without the
// sub-command word) and returns the process exit code; bad input throws
// UsageError.

#include <string>
#include <vector>

namespace qv::cli {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;  // one line, shown by "qvn-cli help"
    int (*run)(const Args& args);
};

int RunDump(const Args& args);
int RunDb(const Args& args);
int RunFigures(const Args& args);
int RunResave(const Args& args);
int RunExport(const Args& args);
int RunRender(const Args& args);
int RunPrint(const Args& args);
int RunReport(const Args& args);
int RunAdjust(const Args& args);
int RunProbe(const Args& args);
int RunScan(const Args& args);
int RunMeasure(const Args& args);
int RunZoneReset(const Args& args);
int RunSetup(const Args& args);
int RunOptions(const Args& args);
int RunTrend(const Args& args);
int RunCalibrate(const Args& args);
int RunStatic(const Args& args);

// All sub-commands, in the order "help" lists them.
const std::vector<Command>& Commands();

}  // namespace qv::cli
