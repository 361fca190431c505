#pragma once
// The application-wide state, created once at start-up and passed by
// reference. A test builds its own.

#include "acquisition/acquisition_state.h"
#include "analysis/analysis_state.h"
#include "analysis/report_parts.h"
#include "app/database_commands.h"
#include "database/database_paths.h"
#include "dynamic/measurement_parts.h"
#include "model/gauge_calibration.h"
#include "model/graph_state.h"
#include "model/main_menu.h"
#include "model/screen_geometry.h"
#include "model/settings.h"
#include "model/setup_file.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/print_job.h"
#include "platform/ui.h"
#include "record/quorv_doc.h"

namespace qv {

struct AppState {
    AppState(Paths paths_, Clock& clock_, Ui& ui_)
        : paths(std::move(paths_)), clock(clock_), ui(ui_) {}

    Paths paths;
    Clock& clock;
    Ui& ui;

    Settings settings;
    SetupFile setup;
    GaugeCalibration calibration;
    ScreenGeometry geometry;
    DatabaseSelection database;
    GraphState graphs;                 // left by the main view's drawing
    CQuorvDoc document{ui, settings};  // the two records and the document and view state
    MenuBar menu = MainMenuAtStart();  // the main menu as the display mode has edited it
    AnalysisState analysis;            // the report's outcome for the re-alignment screens
    AcquisitionState acquisition;      // the hardware paths and their kits
    PrintState print;                  // Printing and the page extents, during one print

    // The parts a core screen or command uses, handed to it in place of the whole.
    operator MeasurementParts() {
        return {paths, clock, ui, settings, setup, calibration, acquisition, document, menu};
    }
    operator ReportParts() { return {document, settings, graphs, analysis, ui, print}; }
    operator DatabaseParts() { return {paths, settings, database, document, ui}; }
};

}  // namespace qv
