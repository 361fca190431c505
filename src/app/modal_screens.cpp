/*
 * Holds one constant table that pairs dialog numbers with readable names and gives it out as a
 * read-only view. The numbers come from the headers of the screens and boxes rather than being
 * typed again, which is why so many headers are included: a number changed there reaches the table
 * at the next build. Nothing is opened or computed here.
 */
#include "app/modal_screens.h"

#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "app/markers_screen.h"
#include "app/options_screen.h"
#include "app/setup_screen.h"
#include "calibration/calibration_dialogs.h"
#include "calibration/calibration_screen.h"
#include "database/database_setup.h"
#include "database/load_screen.h"
#include "database/save_screen.h"
#include "dynamic/dynamic_measure_screen.h"
#include "dynamic/gauge_position_choice.h"
#include "record/comments_screen.h"
#include "record/data_file_dialog.h"
#include "static/static_measure_screen.h"
#include "static/static_save.h"
#include "static/static_viewer.h"
#include "trend/trend_screen.h"

namespace qv {

namespace {

// The array size follows from the rows, so a new entry needs its row and the header that declares
// its number, but no count to keep in step. Some rows take a class's kDialogId and others a free
// constant. Two rows with the same number would still compile.
constexpr ModalScreenEntry kScreens[] = {
    {DatabaseSetup::kDialogId, "Database Setup"},
    {kCommentsDialog, "Add/Edit Comments"},
    {kDataFileDialog, "Open / Save As file dialog"},
    {ExpertSystemScreen::kDialogId, "Expert System"},
    {AdjustmentsScreen::kDialogId, "Required re-alignment"},
    {InformationScreen::kDialogId, "Information"},
    {SaveScreen::kDialogId, "Save"},
    {LoadScreen::kDialogId, "Load"},
    {DynamicMeasureScreen::kDialogId, "Dynamic Measurement"},
    {GaugePositionChoice::kDialogId, "Gauge Ring Position"},
    {CalibrationScreen::kDialogId, "Calibration"},
    {kCalibrationNoticeDialog, "Zero calibration notice"},
    {kCradleFinishDialog, "Calibration cradle finish"},
    {kKnownAlignmentDialog, "Known alignment"},
    {kAdvancedFunctionsDialog, "Advanced functions"},
    {kGainThicknessDialog, "Gain calibration thickness"},
    {kGainNameDialog, "Gain calibration name"},
    {TrendScreen::kDialogId, "Trend for this Bodymaker"},
    {SetupScreen::kDialogId, "Set-Up"},
    {kSaveSetupDialogId, "Save Set-Up File"},
    {kNewGaugeRingDialogId, "New Gauge Ring"},
    {kAdvancedDialogId, "Advanced Data Capture Settings"},
    {MarkersScreen::kDialogId, "Markers"},
    {kAddMarkerDialogId, "Add a 'Marker'"},
    {kEditMarkerDialogId, "Edit a 'Marker'"},
    {OptionsScreen::kDialogId, "Options"},
    {kNewFolderDialogId, "New Folder"},
    {StaticMeasureScreen::kDialogId, "Static Measurement"},
    {StaticSaveScreen::kDialogId, "Static Save"},
    {StaticSelectScreen::kDialogId, "Static file selection"},
    {StaticViewerScreen::kDialogId, "Static viewer"},
    {StaticDeleteScreen::kDialogId, "Static file deletion"},
};

}  // namespace

std::span<const ModalScreenEntry> ModalScreens() {
    // The table has static storage, so the span stays valid for the whole run and the caller has
    // nothing to free.
    return kScreens;
}

}  // namespace qv
