#pragma once
// CMainFrame: the single top-level window. It holds the view, the main menu
// (shown from the menu model in AppState) and the toolbar, sends every
// command to its handler, and guards unsaved data when it closes.

#include <QMainWindow>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/main_menu.h"

class QAction;
class QMenu;
class QScreen;
class QToolBar;

namespace qv {

struct AppState;
class CQuorvView;
class RecentFileList;
struct ScreenGeometry;

class CMainFrame final : public QMainWindow {
    Q_OBJECT
  public:
    CMainFrame(AppState& state, RecentFileList& recentFiles, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The geometry for a display, worked out before the window is shown.
    static ScreenGeometry GeometryFor(const QScreen& screen, int menuBarHeight);

    CQuorvView& View() { return *view_; }
    QToolBar& ToolBar() { return *toolBar_; }
    // The action of a command, shared by its menu item, button and keys.
    QAction* Action(int command) const;

    // Carries out a command as its menu item, button or key would.
    void RunCommand(int command);
    // Enabling, check marks, menus and title after a change of the document.
    void RefreshCommands();
    // The problems start-up found, told once the window is up and after the
    // start-up information box.
    void TellStartupProblems(std::vector<std::string> problems);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void TellPendingStartupProblems();
    void CreateActions();
    void CreateToolBar();
    void PlaceWindow();
    void RebuildMenuBar();
    void AddRecentFileItems(QMenu& menu);

    void OnRecentFile(const std::string& path);

    AppState& state_;
    RecentFileList& recentFiles_;
    std::vector<std::string> startupProblems_;  // told after the start-up information box
    bool startupInfoShown_ = false;
    CQuorvView* view_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::map<int, QAction*> actions_;
    std::vector<QMenu*> menus_;
    MenuBar shownMenu_;
    std::vector<std::string> shownRecentFiles_;
};

}  // namespace qv
