#pragma once
// A complete dynamic measurement without the screen, as the dynamic screen
// makes it: the command's checks, the hardware prepared, the capture loop
// and the record filled. For the command-line tool and end-to-end tests.

#include <cstdint>
#include <string>

#include "dynamic/dynamic_capture.h"
#include "dynamic/measurement_parts.h"

namespace qv {

struct MeasureRequest {
    int positionIndex = 0;        // the gauge position of Manual capture (0 or 1)
    int strokes = 0;              // stop after this many strokes (0: no limit)
    double seconds = 0.0;         // stop this long after arming (0: no limit)
    double timeoutSeconds = 0.0;  // give up this long after arming (0: never)
};

struct MeasureOutcome {
    std::string refused;      // why no measurement was made; empty when one was
    int strokesCaptured = 0;  // strokes returned by the capture
    int strokeCount = 0;      // the record's StrokeCount (two per kept stroke)
    CaptureEnd end = CaptureEnd::None;
    std::int64_t runMs = 0;  // arming to the end of the loop
};

// The hardware path chosen by HardwareType can measure (the USB board answers
// its test scan, or the PC card was identified); shows "Hardware not
// detected" when it cannot.
bool DynamicHardwareAvailable(MeasurementParts app);
// The set-up and calibration allow a measurement: a gauge position enabled
// and both gains non-zero. Shows the refusal's "Error" box and returns its
// text; empty when they do.
std::string DynamicSetupRefusal(MeasurementParts app);

// The checks of the "Dynamic Measurement" command that need no answer from
// the user; a reason when the measurement cannot be made.
std::string DynamicMeasurementRefusal(MeasurementParts app, int positionIndex);

// Prepares the path chosen by HardwareType (PC card: created for triggered
// blocks with its buffer). False when the card is not found.
bool PrepareHardware(MeasurementParts app);

MeasureOutcome MeasureDynamic(MeasurementParts app, const MeasureRequest& request);

}  // namespace qv
