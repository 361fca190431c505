/*
 * Leads from the menu command to the filled record: a failed check ends it before the screen
 * exists, and FillRecord reads the store while the closed screen is still in scope.
 */
#include "dynamic/dynamic_measurement.h"

#include "calibration/zero_calibration_reminder.h"
#include "dynamic/dynamic_measure_screen.h"
#include "dynamic/fill_record.h"
#include "dynamic/gauge_position_choice.h"
#include "dynamic/headless_measurement.h"

namespace qv {

void OnDynamicMeasurement(MeasurementParts app) {
    Ui& ui = app.ui;
    CQuorvDoc& doc = app.document;
    if (!DynamicHardwareAvailable(app)) return;
    if (!doc.ConfirmUnsavedData()) return;
    if (!DynamicSetupRefusal(app).empty()) return;
    // With AutoTrigger on nobody is asked and 0 is passed; in Manual capture a negative answer
    // abandons the measurement.
    int position = 0;
    if (app.setup.AutoTrigger == 0) {
        position = AskGaugePosition(ui, app.setup);
        if (position < 0) return;
    }
    RemindOfZeroCalibration(app.paths, app.setup, app.clock, ui);

    doc.state.ActiveSide = 0;
    DynamicMeasureScreen screen(app, position);
    ui.RunModal(screen);

    // Whatever was kept, back to the Primary Display with its menus.
    FillRecord(doc, app.menu, screen.store, screen.Capture(), app.setup, screen.StrokeCount,
               app.clock, screen.End() == CaptureEnd::Stalled);
}

}  // namespace qv
