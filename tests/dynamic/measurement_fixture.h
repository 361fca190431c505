#pragma once
// A root with the default set-up and the stand-in hardware built from a
// machine configuration, under the virtual clock.

#include <memory>

#include "app/app_state.h"
#include "calibration/setup_store.h"
#include "dynamic/headless_measurement.h"
#include "hardware/hardware_rig.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv::test {

// The default machine without movement, drift or a return-stroke shift;
// `quiet` also turns off noise, vibration and scatter. Position 1 sees a
// 220° zone, position 2 a 146° zone, the sleeve end following the zone.
inline HardwareConfig MachineAt(int position, double cpm, bool quiet) {
    HardwareConfig hw;
    hw.speedCpm = cpm;
    hw.zoneWidthDeg = position == 1 ? 220 : 146;
    hw.movementH = hw.movementV = 0;
    hw.driftH = hw.driftV = 0;
    hw.returnShiftH = hw.returnShiftV = 0;
    if (quiet) hw.noiseVolts = hw.vibrationThou = hw.scatterThou = 0;
    return hw;
}

class MeasurementRig {
  public:
    MeasurementRig(const HardwareConfig& hw, bool usb, bool autoCapture)
        : app(root.MakePaths(), clock, ui) {
        CreateDefaultSetup(app.paths, app.setup, app.settings, app.calibration);
        app.settings.HardwareType = usb ? 1 : 0;
        app.settings.FastBodymaker = hw.speedCpm >= 160 ? 1 : 0;
        app.setup.AutoTrigger = autoCapture ? 1 : 0;
        UseRig(app.acquisition, std::make_unique<HardwareRig>(hw, clock));
    }

    // position 1 or 2 (Manual capture); stops after `strokes` strokes or
    // `seconds` after arming, whichever comes first.
    MeasureOutcome Run(int position, int strokes, double seconds = 60) {
        MeasureRequest request;
        request.positionIndex = position - 1;
        request.strokes = strokes;
        request.seconds = seconds;
        return MeasureDynamic(app, request);
    }
    const MeasurementRecord& Record() const { return app.document.records[0]; }

    // A busy window: every turn of the user interface takes about `turnMs`
    // (±10 ms), so the board is polled that long apart, twice as long after
    // a stroke (the capture gives a turn before each poll and after each stroke).
    void BusyUserInterface(int turnMs) {
        if (turnMs <= 0) return;
        ui.onPump = [this, turnMs, turn = 0]() mutable {
            clock.Sleep(turnMs - 10 + 10 * (turn++ % 3));
        };
    }

    TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState app;
};

}  // namespace qv::test
