#pragma once
// The capture loop of ARM TRIGGER, without its drawing: one stroke after
// another into the store until the capture ends or the stop test says so.

#include <cstdint>
#include <functional>

#include "dynamic/dynamic_capture.h"
#include "dynamic/stroke_store.h"
#include "model/settings.h"

namespace qv {

// The automatic stop: on, and more than AutoStopSeconds since the first stroke.
bool AutoStopDue(const Settings& settings, const StrokeStore& store, std::int64_t nowMs);

// Called after each kept stroke, before the next stop test (the screen draws
// its trace and figures here).
using StrokeShown = std::function<void(const AcceptedStroke&)>;

// PrepareCapture, then CaptureStroke and AcceptStroke in turn, with the stop
// test after each stroke; stops the acquisition at the end. Returns the
// StrokeCount of the run.
int RunCaptureLoop(DynamicCapture& capture, StrokeStore& store, const SetupFile& setup,
                   const Settings& settings, Clock& clock, int positionIndex,
                   const std::function<bool()>& pumpAndCheckStop, const StrokeShown& shown = {});

}  // namespace qv
