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
#include "platform/qt/entry_form_dlg.h"
#include "platform/qt/form_dlg.h"
#include "platform/qt/qt_ui.h"
#include "record/comments_screen.h"
#include "record/data_file_dialog.h"
#include "record/qt/comments_dlg.h"
#include "record/qt/data_file_dialog_runner.h"
#include "static/qt/static_screens.h"

namespace qv {

void RegisterScreens(QtUi& ui, AppState& state) {
    // One line per screen: ui.Register(<dialog number>, <runner>).
    ui.Register(DatabaseSetup::kDialogId, [&state](ModalScreen& s, QWidget* parent) {
        return RunDatabaseSetupDlg(s, parent, state.geometry);
    });
    ui.Register(kCommentsDialog, RunCommentsDlg);
    ui.Register(kDataFileDialog, RunDataFileDialog);
    ui.Register(ExpertSystemScreen::kDialogId, [&state](ModalScreen& s, QWidget* parent) {
        return RunExpertSystemDlg(s, parent, state.geometry);
    });
    ui.Register(AdjustmentsScreen::kDialogId, [&state](ModalScreen& s, QWidget* parent) {
        return RunAdjustmentsDlg(s, parent, state.geometry);
    });
    ui.Register(InformationScreen::kDialogId, [&state](ModalScreen& s, QWidget* parent) {
        return RunInformationDlg(s, parent, state.geometry);
    });
    ui.Register(SaveScreen::kDialogId, [&state](ModalScreen& s, QWidget* parent) {
        return RunSaveDlg(s, parent, state.geometry);
    });
    ui.Register(LoadScreen::kDialogId, [&state](ModalScreen& s, QWidget* parent) {
        return RunLoadDlg(s, parent, state.geometry);
    });
    ui.Register(DynamicMeasureScreen::kDialogId, RunDynamicMeasureDlg);
    ui.Register(GaugePositionChoice::kDialogId, RunGaugePositionDlg);
    ui.Register(CalibrationScreen::kDialogId, RunCalibrationDlg);
    for (const int form : {kCalibrationNoticeDialog, kCradleFinishDialog, kKnownAlignmentDialog,
                           kAdvancedFunctionsDialog, kGainThicknessDialog, kGainNameDialog})
        ui.Register(form, RunFormDlg);
    RegisterStaticScreens(ui);
    ui.Register(SetupScreen::kDialogId, [&state](ModalScreen& s, QWidget* parent) {
        return RunSetupDlg(s, parent, state.geometry);
    });
    ui.Register(OptionsScreen::kDialogId, [&state](ModalScreen& s, QWidget* parent) {
        return RunOptionsDlg(s, parent, state.geometry);
    });
    ui.Register(MarkersScreen::kDialogId, RunMarkersDlg);
    for (const int form : {kAddMarkerDialogId, kEditMarkerDialogId, kSaveSetupDialogId,
                           kNewGaugeRingDialogId, kAdvancedDialogId, kNewFolderDialogId})
        ui.Register(form, RunEntryFormDlg);
}

}  // namespace qv
