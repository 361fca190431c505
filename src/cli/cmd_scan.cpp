// qvn-cli scan --hardware usb|pccard --scans N [--root DIR] [--real-time]:
// N scans of the gauge ring through the calls the program makes, as CSV:
// time in seconds, then the volts of ch0..ch3 (Sensors 1, 3, 2, 4). The
// stand-in hardware runs on the virtual clock unless --real-time is given.

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "acquisition/scan_collection.h"
#include "cli/cli_args.h"
#include "cli/cli_root.h"
#include "cli/commands.h"
#include "hardware/cbw32.h"
#include "model/units_file.h"
#include "platform/scripted_ui.h"

namespace qv::cli {

int RunScan(const Args& args) {
    const CliArgs parsed(args, {"root", "hardware", "scans"}, {"real-time"});
    if (!parsed.Positional().empty()) throw UsageError("scan takes no file");
    const auto hardware = parsed.Option("hardware");
    if (!hardware || (*hardware != "usb" && *hardware != "pccard"))
        throw UsageError("--hardware takes usb or pccard");
    const auto scans = parsed.IntOption("scans", 1, 10'000'000);
    if (!scans) throw UsageError("--scans N is required");
    const bool usb = *hardware == "usb";

    const Paths paths = CliPathsOf(parsed).paths;
    Settings settings;
    LoadUnits(paths, settings);
    std::unique_ptr<Clock> clock;
    if (parsed.Flag("real-time"))
        clock = std::make_unique<RealClock>();
    else
        clock = std::make_unique<VirtualClock>();
    ScriptedUi ui;
    AcquisitionState acq;
    if (const auto error = AttachStandInHardware(acq, paths, *clock))
        throw std::runtime_error(*error);

    const bool fast = settings.FastBodymaker != 0;
    const auto taken =
        usb ? CollectUsbScans(acq, *clock, ui, settings.BoardNumber, fast, static_cast<int>(*scans))
            : CollectCardScans(acq, *clock, ui, fast, static_cast<int>(*scans));
    if (!taken) throw std::runtime_error("Hardware not detected");

    std::cout << "time_s,ch0,ch1,ch2,ch3\n";
    char line[128];
    for (const auto& scan : *taken) {
        double volts[kChannels];
        for (int ch = 0; ch < kChannels; ++ch) {
            float v = 0;
            if (usb)
                acq.library->cbToEngUnits(settings.BoardNumber, kCbRangeBip10Volts, scan.raw[ch],
                                          &v);
            volts[ch] = usb ? v : PcCardVolts(scan.raw[ch]);
        }
        std::snprintf(line, sizeof line, "%.6f,%.4f,%.4f,%.4f,%.4f\n", scan.seconds, volts[0],
                      volts[1], volts[2], volts[3]);
        std::cout << line;
    }
    return 0;
}

}  // namespace qv::cli
