#pragma once
// The framework's start-up steps in the desktop program: the recent-file list
// in Qt's settings, the main window, the document (empty, or opened from the
// data file named on the command line) and showing the window.

#include <memory>
#include <optional>
#include <string>

#include "app/app_framework.h"

namespace qv {

struct AppState;
class CMainFrame;
class QtUi;
class RecentFileList;
class RecentFileStore;

class QtAppFramework final : public AppFramework {
  public:
    QtAppFramework(AppState& state, QtUi& ui, std::optional<std::string> commandLineFile);
    ~QtAppFramework() override;

    void LoadRecentFileList(std::string_view registryKey, int entries) override;
    void RegisterDocumentTemplate() override;
    bool ProcessCommandLine() override;
    void ShowMainWindow() override;

    CMainFrame* Frame() const { return frame_.get(); }

  private:
    AppState& state_;
    QtUi& ui_;
    std::optional<std::string> commandLineFile_;
    std::unique_ptr<RecentFileStore> recentStore_;
    std::unique_ptr<RecentFileList> recentFiles_;
    std::unique_ptr<CMainFrame> frame_;
};

}  // namespace qv
