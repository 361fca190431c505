/*
 * Ties each kind of modal screen to the function that shows it as a Qt window. A screen's type
 * picks its runner, and where one type serves several windows the dialog number tells them apart.
 * Runners that need the display's size get it from the application state through a captured
 * reference; the others are registered directly. A runner takes the screen object and a parent
 * widget and returns the dialog's result.
 */
#include "app/qt/screen_registry.h"

#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "analysis/qt/adjustments_dlg.h"
#include "analysis/qt/expert_system_dlg.h"
#include "app/app_state.h"
#include "app/markers_screen.h"
#include "app/options_screen.h"
#include "app/qt/markers_dlg.h"
#include "app/qt/options_dlg.h"
#include "app/qt/setup_dlg.h"
#include "app/setup_screen.h"
#include "calibration/calibration_dialogs.h"
#include "calibration/calibration_screen.h"
#include "calibration/qt/calibration_dlg.h"
#include "database/database_setup.h"
#include "database/load_screen.h"
#include "database/qt/database_setup_dlg.h"
#include "database/qt/load_dlg.h"
#include "database/qt/save_dlg.h"
#include "database/save_screen.h"
#include "dynamic/dynamic_measure_screen.h"
#include "dynamic/gauge_position_choice.h"
#include "dynamic/qt/dynamic_measure_dlg.h"
#include "dynamic/qt/gauge_position_dlg.h"
#include "model/screen_geometry.h"
#include "platform/form_screen.h"
#include "platform/qt/form_dlg.h"
#include "platform/qt/qt_ui.h"
#include "record/comments_screen.h"
#include "record/data_file_dialog.h"
#include "record/qt/comments_dlg.h"
#include "record/qt/data_file_dialog_runner.h"
#include "static/qt/static_screens.h"
#include "trend/qt/trend_dlg.h"
#include "trend/trend_screen.h"

namespace qv {

// ui and state must both outlive the use of the runners, because several of them refer to
// state.geometry after this function has returned.
void RegisterScreens(QtUi& ui, AppState& state) {
    // One line per screen type: ui.RegisterScreen<Type>(runner[, dialog number]).
    // Every screen of app/modal_screens.cpp is here.
    const ScreenGeometry& geometry = state.geometry;
    // geometry is itself a reference, so capturing it by reference leads to state.geometry and not
    // to a local that ends with this function. The runner therefore sees the geometry as it stands
    // when the screen is opened, not as it was at registration.
    ui.RegisterScreen<DatabaseSetup>([&geometry](DatabaseSetup& s, QWidget* parent) {
        return RunDatabaseSetupDlg(s, parent, geometry);
    });
    ui.RegisterScreen<CommentsScreen>(RunCommentsDlg, kCommentsDialog);
    ui.RegisterScreen<DataFileDialog>(RunDataFileDialog, kDataFileDialog);
    ui.RegisterScreen<ExpertSystemScreen>([&geometry](ExpertSystemScreen& s, QWidget* parent) {
        return RunExpertSystemDlg(s, parent, geometry);
    });
    ui.RegisterScreen<AdjustmentsScreen>([&geometry](AdjustmentsScreen& s, QWidget* parent) {
        return RunAdjustmentsDlg(s, parent, geometry);
    });
    ui.RegisterScreen<InformationScreen>([&geometry](InformationScreen& s, QWidget* parent) {
        return RunInformationDlg(s, parent, geometry);
    });
    ui.RegisterScreen<SaveScreen>(
        [&geometry](SaveScreen& s, QWidget* parent) { return RunSaveDlg(s, parent, geometry); });
    ui.RegisterScreen<LoadScreen>(
        [&geometry](LoadScreen& s, QWidget* parent) { return RunLoadDlg(s, parent, geometry); });
    ui.RegisterScreen<DynamicMeasureScreen>(RunDynamicMeasureDlg);
    ui.RegisterScreen<GaugePositionChoice>(RunGaugePositionDlg);
    ui.RegisterScreen<CalibrationScreen>(RunCalibrationDlg);
    ui.RegisterScreen<TrendScreen>(RunTrendDlg);
    ui.RegisterScreen<SetupScreen>(
        [&geometry](SetupScreen& s, QWidget* parent) { return RunSetupDlg(s, parent, geometry); });
    ui.RegisterScreen<OptionsScreen>([&geometry](OptionsScreen& s, QWidget* parent) {
        return RunOptionsDlg(s, parent, geometry);
    });
    ui.RegisterScreen<MarkersScreen>(RunMarkersDlg);
    // The calibration's pages and the small entry boxes: one window for them all. The
    // cradle's finish is fitted to a small display as the tall screens are.
    const int forms[] = {kCalibrationNoticeDialog, kKnownAlignmentDialog, kAdvancedFunctionsDialog,
                         kGainThicknessDialog,     kGainNameDialog,       kSaveSetupDialogId,
                         kNewGaugeRingDialogId,    kAdvancedDialogId,     kAddMarkerDialogId,
                         kEditMarkerDialogId,      kNewFolderDialogId};
    // FormScreen is one type for many windows, so it is registered once per number. A new form
    // needs its number in this list, or a registration of its own if it needs a size to fit, as
    // the cradle's finish does.
    for (const int form : forms)
        ui.RegisterScreen<FormScreen>(
            [](FormScreen& s, QWidget* parent) { return RunFormDlg(s, parent); }, form);
    ui.RegisterScreen<FormScreen>(
        [&geometry](FormScreen& s, QWidget* parent) {
            // Worked out inside the runner, so that each opening fits the window to the geometry
            // of that moment.
            const ScreenSize fit = TallScreenFit(geometry);
            return RunFormDlg(s, parent, {fit.width, fit.height});
        },
        kCradleFinishDialog);
    RegisterStaticScreens(ui);
}

}  // namespace qv
