/*
 * Ties each static screen type to the function that runs its dialog, so that QtUi can show the
 * right window for a screen; a new static screen needs its own line here.
 */
#include "static/qt/static_screens.h"

#include "platform/qt/qt_ui.h"
#include "static/qt/static_measure_dlg.h"
#include "static/qt/static_save_dlg.h"
#include "static/qt/static_viewer_dlgs.h"
#include "static/static_measure_screen.h"
#include "static/static_viewer.h"

namespace qv {

void RegisterStaticScreens(QtUi& ui) {
    ui.RegisterScreen<StaticMeasureScreen>(RunStaticMeasureDlg);
    ui.RegisterScreen<StaticSaveScreen>(RunStaticSaveDlg);
    ui.RegisterScreen<StaticSelectScreen>(RunStaticSelectDlg);
    ui.RegisterScreen<StaticViewerScreen>(RunStaticViewerDlg);
    ui.RegisterScreen<StaticDeleteScreen>(RunStaticDeleteDlg);
}

}  // namespace qv
