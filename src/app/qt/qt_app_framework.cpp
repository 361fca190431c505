#include "app/qt/qt_app_framework.h"

#include <QApplication>

#include "app/app_state.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_recent_file_store.h"
#include "app/qt/quorv_view.h"
#include "app/recent_file_list.h"
#include "platform/qt/qt_ui.h"

namespace qv {

QtAppFramework::QtAppFramework(AppState& state, QtUi& ui,
                               std::optional<std::string> commandLineFile)
    : state_(state), ui_(ui), commandLineFile_(std::move(commandLineFile)) {}

QtAppFramework::~QtAppFramework() = default;

void QtAppFramework::LoadRecentFileList(std::string_view registryKey, int entries) {
    recentStore_ = std::make_unique<QtRecentFileStore>(registryKey, entries);
    recentFiles_ =
        std::make_unique<RecentFileList>(*recentStore_, static_cast<std::size_t>(entries));
    recentFiles_->Load();
}

void QtAppFramework::RegisterDocumentTemplate() {
    // One document type: its window title and the file filter of the open
    // and save dialogs are the document string's. No application display
    // name is set: Qt would append it to every caption, which already names
    // the program where it should ("Quorvane -  Dynamic Measurement").
}

bool QtAppFramework::ProcessCommandLine() {
    if (!recentFiles_) LoadRecentFileList(kRecentFileListKey, kRecentFileCount);
    // The stand-in hardware of the root, in place before the window looks for
    // the card; a refused file is told with the other start-up problems.
    AttachStandInHardware(state_.acquisition, state_.paths, state_.clock);
    frame_ = std::make_unique<CMainFrame>(state_, *recentFiles_);
    ui_.SetParent(frame_.get());
    // A file that cannot be opened has been reported; the program then starts
    // on an empty document rather than ending.
    if (!commandLineFile_ || !state_.document.OpenDocumentFile(*commandLineFile_))
        state_.document.OnNewDocument();
    frame_->RefreshCommands();
    return true;
}

void QtAppFramework::ShowMainWindow() {
    frame_->show();
    frame_->View().Redraw();
}

}  // namespace qv
