#include "static/static_command.h"

#include "calibration/zero_calibration_reminder.h"
#include "static/static_viewer.h"

namespace qv {

namespace {

StaticBrowseContext BrowseContextOf(const StaticContext& c) {
    return StaticBrowseContext{
        c.dataFolder, c.selection, c.settings.Units == 0, c.settings.AlarmStaticToolpack,
        c.print,      c.ui};
}

}  // namespace

void BrowseStaticMeasurements(const StaticContext& c) {
    BrowseStaticMeasurements(BrowseContextOf(c));
}

void OpenStaticFile(const StaticContext& c, const std::string& path) {
    ShowStaticFile(BrowseContextOf(c), path);
}

void RunStaticMeasurement(const StaticContext& c, const Paths& paths, bool hardwareAvailable) {
    if (!hardwareAvailable) {
        BrowseStaticMeasurements(c);
        return;
    }
    SensorFaultWatch faults;  // counted over the whole visit
    RemindOfZeroCalibration(paths, c.setup, c.clock, c.ui);
    for (;;) {
        StaticMeasureScreen screen(c, faults);
        screen.browse = [&c] { BrowseStaticMeasurements(c); };
        // Only a cancelled screen comes back; CLOSE (also Esc), lost
        // hardware or the application closing end the command.
        if (c.ui.RunModal(screen) != kIdCancel) return;
    }
}

}  // namespace qv
