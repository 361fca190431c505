/*
 * Builds the main window around one QAction per command, which the menu bar, toolbar and shortcuts
 * share, so enabling and check marks are set in one place. A triggered action goes through
 * RunCommand to the free command handler, and RefreshCommands then brings actions, menus and title
 * back in line with the document. The document reaches the window through hooks that the
 * constructor installs and the destructor clears. Actions must exist before the menus and toolbar
 * are built, because both look them up with at(), which throws on an unknown id.
 */
#include "app/qt/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "acquisition/card_search.h"
#include "app/app_state.h"
#include "app/command_handlers.h"
#include "app/command_table.h"
#include "app/info_boxes.h"
#include "app/qt/quorv_view.h"
#include "app/qt/toolbar_icon.h"
#include "app/recent_file_list.h"
#include "app/recent_file_menu.h"
#include "model/commands.h"
#include "model/screen_geometry.h"
#include "model/toolbar.h"
#include "static/static_command.h"

namespace qv {

namespace {

QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// Replaces any problems still waiting. They are told on the next turn of the event loop if the
// information box has been shown or a record is loaded, and otherwise wait for the StartupInfoDue
// handler.
void CMainFrame::TellStartupProblems(std::vector<std::string> problems) {
    startupProblems_ = std::move(problems);
    // Without a record the start-up information box comes with the first
    // paint; the problems follow it, so that none lies behind it.
    if (startupInfoShown_ || !state_.document.state.NothingLoaded)
        QTimer::singleShot(0, this, [this] { TellPendingStartupProblems(); });
}

void CMainFrame::TellPendingStartupProblems() {
    // The list is taken out before the first box opens, so a second call made while a box is up
    // finds nothing to repeat.
    const std::vector<std::string> problems = std::move(startupProblems_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    startupProblems_.clear();
    for (const std::string& problem : problems)
        state_.ui.Tell("Quorvane", problem, DialogIcon::Warning);
}

ScreenGeometry CMainFrame::GeometryFor(const QScreen& screen, int menuBarHeight) {
    // The client area of a full-screen window: the work area less its caption.
    const QRect work = screen.availableGeometry();
    const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // With a work area 1040 pixels high and a caption of 30, the geometry is computed from a
    // height of 1010.
    return ComputeScreenGeometry(work.width(), work.height() - caption, menuBarHeight);
}

CMainFrame::CMainFrame(AppState& state, RecentFileList& recentFiles, QWidget* parent)
    : QMainWindow(parent), state_(state), recentFiles_(recentFiles) {
    state_.acquisition.CardPresent =
        ProbeCard(state_.acquisition, state_.clock, state_.settings.FastBodymaker == 1,
                  state_.setup.InRangeVolts);
    setWindowTitle("Quorvane");
    CreateActions();
    // The menu bar is filled before its size hint is read for the geometry below, so the hint
    // reflects the real menus.
    RebuildMenuBar();
    CreateToolBar();

    if (const QScreen* display = screen())
        state_.geometry = GeometryFor(*display, menuBar()->sizeHint().height());

    view_ = new CQuorvView(state_);
    // The view's size hint becomes its minimum, so a smaller window scrolls the view instead of
    // squeezing it.
    view_->setMinimumSize(view_->sizeHint());
    auto* scroller = new QScrollArea;
    scroller->setWidget(view_);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    setCentralWidget(scroller);
    // The flag is set only once the box has been answered. Problems handed over while it is still
    // open, with nothing loaded, are just stored, and the last call here tells them.
    connect(view_, &CQuorvView::StartupInfoDue, this, [this] {
        state_.ui.Ask(StartupInformationBox());
        startupInfoShown_ = true;
        TellPendingStartupProblems();
    });

    // The hooks capture this and use view_, so they are installed after the view has been created.
    DocumentHooks& hooks = state_.document.hooks;
    hooks.updateAllViews = [this] {
        view_->Redraw();
        RefreshCommands();
    };
    hooks.addRecentFile = [this](const std::string& path) { recentFiles_.Add(path); };
    hooks.showStaticFile = [this](const std::string& path) {
        OpenStaticFile(StaticContextOf(state_), path);
    };

    // Placement reads state_.geometry, which was set above from the display.
    PlaceWindow();
    RefreshCommands();
}

// The document outlives the window: it must not call back into it.
CMainFrame::~CMainFrame() {
    state_.document.hooks = DocumentHooks{};
}

// Returns null for an id without an action, unlike the at() lookups used elsewhere in the class.
QAction* CMainFrame::Action(int command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions() {
    for (const CommandInfo& c : AllCommands()) {
        auto* action = new QAction(ToQString(c.text), this);
        action->setToolTip(ToQString(ToolTip(c)));
        action->setStatusTip(ToQString(StatusPrompt(c)));
        action->setCheckable(c.checkable);
        // The id is copied so that the connection holds a plain number and no reference to the
        // loop's item.
        const int id = c.id;
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        actions_[id] = action;
        // Keys work whether or not the command is in a menu just now.
        addAction(action);
    }
    // setShortcuts replaces an action's whole list, so all keys of one command are gathered first
    // and set together.
    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& a : Accelerators()) keys[a.id].append(QKeySequence(ToQString(a.keys)));
    for (const auto& [id, sequences] : keys) actions_.at(id)->setShortcuts(sequences);
}

void CMainFrame::CreateToolBar() {
    toolBar_ = new QToolBar("Toolbar", this);
    toolBar_->setObjectName("toolbar128");
    toolBar_->setIconSize(QSize(kToolbarPictureWidth, kToolbarPictureHeight));
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : ToolbarButtons()) {
        if (id == kCmdSeparator) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = actions_.at(id);
        // The icon is set on the shared action, not on a separate button.
        action->setIcon(ToolbarIcon(id));
        toolBar_->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
}

void CMainFrame::PlaceWindow() {
    // Outer size (ScreenWidth + 8) × ScreenHeight with 4-pixel side borders:
    // a client area ScreenWidth wide, below the caption.
    const QScreen* display = screen();
    const QPoint origin = display ? display->availableGeometry().topLeft() : QPoint(0, 0);
    const WindowRect outer = MainWindowRect(state_.geometry);
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // In Qt, move places the window with its frame while resize sets the area inside the frame. An
    // outer width of 1032 therefore becomes 1024 here.
    move(origin);
    resize(outer.width - 8, outer.height - caption);
}

void CMainFrame::RebuildMenuBar() {
    // Copies of what is being shown are kept so that RefreshCommands can tell when the bar is out
    // of date.
    shownMenu_ = state_.menu;
    shownRecentFiles_ = recentFiles_.Entries();
    QMenuBar* bar = menuBar();
    bar->clear();
    // Later: a command chosen from one of these menus may still be on its way out of it.
    for (QMenu* old : menus_) old->deleteLater();
    menus_.clear();
    for (const MenuPopup& popup : shownMenu_) {
        // An entry with a command of its own sits on the bar as a plain action and opens no menu.
        if (popup.command != 0) {
            bar->addAction(actions_.at(popup.command));
            continue;
        }
        QMenu* menu = bar->addMenu(ToQString(popup.title));
        menus_.push_back(menu);
        for (int id : popup.items) {
            if (id == kCmdSeparator)
                menu->addSeparator();
            else if (id == kCmdRecentFile)
                AddRecentFileItems(*menu);
            else
                menu->addAction(actions_.at(id));
        }
    }
}

void CMainFrame::AddRecentFileItems(QMenu& menu) {
    // With no recent files the command's own action stands in, greyed. RefreshCommands skips that
    // command, so it stays disabled.
    if (shownRecentFiles_.empty()) {
        QAction* placeholder = actions_.at(kCmdRecentFile);
        placeholder->setEnabled(false);
        menu.addAction(placeholder);
        return;
    }
    const std::string home = QDir::homePath().toStdString();
    for (std::size_t i = 0; i < shownRecentFiles_.size(); ++i) {
        const std::string path = shownRecentFiles_[i];
        // These entries belong to the menu and go when it is deleted, whereas the command actions
        // belong to the window and survive a rebuild.
        QAction* entry =
            menu.addAction(ToQString(RecentFileMenuText(static_cast<int>(i), path, home)));
        entry->setStatusTip(ToQString(path));
        // The path is captured by value, so the entry still opens the right file if the list
        // changes later.
        connect(entry, &QAction::triggered, this, [this, path] { OnRecentFile(path); });
    }
}

void CMainFrame::RefreshCommands() {
    // Rebuilding clears every menu, so it happens only when the menu model or the recent files
    // differ from those shown.
    if (shownMenu_ != state_.menu || shownRecentFiles_ != recentFiles_.Entries()) RebuildMenuBar();
    const DocumentState& s = state_.document.state;
    for (const CommandInfo& c : AllCommands()) {
        if (c.id == kCmdRecentFile) continue;
        QAction* action = actions_.at(c.id);
        const CommandStatus status = StatusOf(c, s);
        action->setEnabled(status.enabled);
        // Qt flips a checkable action when it is clicked, and this sets the mark back to what the
        // document says. setChecked does not emit triggered, so no command runs.
        if (c.checkable) action->setChecked(status.checked);
    }
    setWindowTitle(QString::fromStdString(DocumentName(s)) + " - Quorvane");
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // OnClose: unsaved data are kept unless the user chooses to go on.
    if (!state_.document.ConfirmUnsavedData()) {
        event->ignore();
        return;
    }
    event->accept();
}

void CMainFrame::RunCommand(int command) {
    CommandContext context{state_, command, [this] { view_->Redraw(); }, [this] { close(); }};
    // The qualified name is needed because the member function of the same name hides the free
    // one.
    qv::RunCommand(context);
    RefreshCommands();
}

void CMainFrame::OnRecentFile(const std::string& path) {
    CQuorvDoc& doc = state_.document;
    if (!doc.OpenDocumentFile(path)) {
        std::error_code ec;
        // A failed file leaves the list only if it cannot be found; one that exists but did not
        // open stays. The error code keeps exists from throwing.
        if (!std::filesystem::exists(path, ec)) recentFiles_.Remove(path);
    }
    view_->Redraw();
    RefreshCommands();
}

}  // namespace qv
