/*
 * Runs start-up as one fixed sequence over the shared AppState: folders, the framework's steps,
 * site profile, units, set-up, preferences, and the main window last. File problems are collected
 * in problems_ and do not stop the sequence.
 */
#include "app/quorv_app.h"

#include "app/startup.h"
#include "model/preferences_file.h"
#include "model/site_profile.h"
#include "model/units_file.h"

namespace qv {

CQuorvApp::CQuorvApp(AppState& state, AppFramework& framework, std::function<int()> siteProfile)
    : state_(state), framework_(framework), siteProfile_(std::move(siteProfile)) {}

int CQuorvApp::DefaultSiteProfile() {
    return SiteProfileOf(LocalComputerName());
}

bool CQuorvApp::InitInstance() {
    problems_.clear();
    if (const FileResult made = CreateInstallationFolders(state_.paths); !made)
        problems_.push_back(made.error);

    framework_.LoadRecentFileList(kRecentFileListKey, kRecentFileCount);
    framework_.RegisterDocumentTemplate();
    // Stopping here leaves the settings unread and the window unshown; a folder problem noted
    // above stays readable through StartupProblems.
    if (!framework_.ProcessCommandLine()) return false;
    if (const std::string& refused = state_.acquisition.standIn.refusal; !refused.empty())
        problems_.push_back(StandInRefusalText(refused));

    state_.settings.SiteProfile = siteProfile_();
    LoadUnits(state_.paths, state_.settings);
    const auto setupProblems = LoadSetupAtStart(state_);
    problems_.insert(problems_.end(), setupProblems.begin(), setupProblems.end());
    LoadPreferences(state_.paths, state_.settings);

    framework_.ShowMainWindow();
    return true;
}

}  // namespace qv
