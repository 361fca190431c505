#pragma once
// The parts of the application state a dynamic measurement (and the set-up
// editor's zone reset) uses.

#include "acquisition/acquisition_state.h"
#include "model/gauge_calibration.h"
#include "model/main_menu.h"
#include "model/settings.h"
#include "model/setup_file.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "record/quorv_doc.h"

namespace qv {

struct MeasurementParts {
    const Paths& paths;
    Clock& clock;
    Ui& ui;
    const Settings& settings;
    const SetupFile& setup;
    GaugeCalibration& calibration;  // the datums are adapted as the capture starts
    AcquisitionState& acquisition;
    CQuorvDoc& document;  // record 0 is filled from the capture
    MenuBar& menu;        // and the display mode's menu edits made
};

}  // namespace qv
