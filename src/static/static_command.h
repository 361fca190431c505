#pragma once
// The "Static Measurement" command: with the hardware, the live screen
// (after the 36-hour zero-calibration reminder), shown again each time it
// ends other than by CLOSE; without it, straight to the saved measurements.

#include <string>

#include "platform/paths.h"
#include "static/static_measure_screen.h"

namespace qv {

// hardwareAvailable: the check of the path chosen by HardwareType.
void RunStaticMeasurement(const StaticContext& context, const Paths& paths, bool hardwareAvailable);

// The browsing of saved measurements with the settings of `context`.
void BrowseStaticMeasurements(const StaticContext& context);

// A .stm file opened with File, Open: shown in the viewer.
void OpenStaticFile(const StaticContext& context, const std::string& path);

}  // namespace qv
