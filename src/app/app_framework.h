#pragma once
// The framework's part of start-up: the steps the desktop program's window
// system performs. The Qt program implements it; tests record the calls.

#include <string_view>

namespace qv {

// Where the recent-file list is kept, and how many entries it holds.
inline constexpr std::string_view kRecentFileListKey = "Local AppWizard-Generated Applications";
inline constexpr int kRecentFileCount = 4;

class AppFramework {
  public:
    virtual ~AppFramework() = default;
    // Loads the recent-file list of `entries` entries kept under `registryKey`.
    virtual void LoadRecentFileList(std::string_view registryKey, int entries) = 0;
    // The single document type: CQuorvDoc in CMainFrame with CQuorvView.
    virtual void RegisterDocumentTemplate() = 0;
    // Creates the main window and the document, empty or holding the data file
    // named on the command line. False when the command line cannot be processed.
    virtual bool ProcessCommandLine() = 0;
    // Shows the main window and paints it.
    virtual void ShowMainWindow() = 0;
};

}  // namespace qv
