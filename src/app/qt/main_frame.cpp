#include "app/qt/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>

#include "acquisition/card_search.h"
#include "acquisition/hardware_not_detected_dlg.h"
#include "acquisition/usb_acquisition.h"
#include "analysis/expert_system_screen.h"
#include "app/app_state.h"
#include "app/calibration_command.h"
#include "app/command_status.h"
#include "app/database_commands.h"
#include "app/hardware_availability.h"
#include "app/info_boxes.h"
#include "app/marker_tools.h"
#include "app/options_screen.h"
#include "app/print_commands.h"
#include "app/qt/quorv_view.h"
#include "app/qt/toolbar_icon.h"
#include "app/recent_file_list.h"
#include "app/recent_file_menu.h"
#include "app/setup_screen.h"
#include "dynamic/dynamic_measurement.h"
#include "dynamic/recalc_dome_dlg.h"
#include "dynamic/zone_reset.h"
#include "model/commands.h"
#include "model/screen_geometry.h"
#include "model/toolbar.h"
#include "record/document_commands.h"
#include "static/static_command.h"

namespace qv {

namespace {

bool IsCheckable(int command) {
    switch (command) {
        case kCmdFirst5:
        case kCmdLast5:
        case kCmdFirstAndLast5:
        case kCmdPrimaryDisplay:
        case kCmdSplitScreen:
        case kCmdForwardStroke:
        case kCmdReturnStroke:
        case kCmdDoming:
            return true;
        default:
            return false;
    }
}

// The placeholder of a command whose screen comes with a later part of the program.
void NotYet(Ui& ui, int command) {
    TellNotAvailableYet(ui, PlainText(*FindCommand(command)));
}

QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

ScreenGeometry CMainFrame::GeometryFor(const QScreen& screen, int menuBarHeight) {
    // The client area of a full-screen window: the work area less its caption.
    const QRect work = screen.availableGeometry();
    const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return ComputeScreenGeometry(work.width(), work.height() - caption, menuBarHeight);
}

CMainFrame::CMainFrame(AppState& state, RecentFileList& recentFiles, QWidget* parent)
    : QMainWindow(parent), state_(state), recentFiles_(recentFiles) {
    state_.acquisition.CardPresent =
        ProbeCard(state_.acquisition, state_.clock, state_.settings.FastBodymaker == 1,
                  state_.setup.InRangeVolts);
    setWindowTitle("Quorvane");
    CreateActions();
    RebuildMenuBar();
    CreateToolBar();

    if (const QScreen* display = screen())
        state_.geometry = GeometryFor(*display, menuBar()->sizeHint().height());

    view_ = new CQuorvView(state_);
    view_->setMinimumSize(view_->sizeHint());
    auto* scroller = new QScrollArea;
    scroller->setWidget(view_);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    setCentralWidget(scroller);
    connect(view_, &CQuorvView::StartupInfoDue, this,
            [this] { state_.ui.Ask(StartupInformationBox()); });

    DocumentHooks& hooks = state_.document.hooks;
    hooks.updateAllViews = [this] {
        view_->Redraw();
        RefreshCommands();
    };
    hooks.addRecentFile = [this](const std::string& path) { recentFiles_.Add(path); };
    hooks.showStaticFile = [this](const std::string&) { NotYet(state_.ui, kCmdStaticMeasurement); };

    PlaceWindow();
    RefreshCommands();
}

// The document outlives the window: it must not call back into it.
CMainFrame::~CMainFrame() {
    state_.document.hooks = DocumentHooks{};
}

QAction* CMainFrame::Action(int command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions() {
    for (const CommandInfo& c : AllCommands()) {
        auto* action = new QAction(ToQString(c.text), this);
        action->setToolTip(ToQString(ToolTip(c)));
        action->setStatusTip(ToQString(StatusPrompt(c)));
        action->setCheckable(IsCheckable(c.id));
        const int id = c.id;
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        actions_[id] = action;
        // Keys work whether or not the command is in a menu just now.
        addAction(action);
    }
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
    move(origin);
    resize(outer.width - 8, outer.height - caption);
}

void CMainFrame::RebuildMenuBar() {
    shownMenu_ = state_.menu;
    shownRecentFiles_ = recentFiles_.Entries();
    QMenuBar* bar = menuBar();
    bar->clear();
    // Later: a command chosen from one of these menus may still be on its way out of it.
    for (QMenu* old : menus_) old->deleteLater();
    menus_.clear();
    for (const MenuPopup& popup : shownMenu_) {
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
    if (shownRecentFiles_.empty()) {
        QAction* placeholder = actions_.at(kCmdRecentFile);
        placeholder->setEnabled(false);
        menu.addAction(placeholder);
        return;
    }
    const std::string home = QDir::homePath().toStdString();
    for (std::size_t i = 0; i < shownRecentFiles_.size(); ++i) {
        const std::string path = shownRecentFiles_[i];
        QAction* entry =
            menu.addAction(ToQString(RecentFileMenuText(static_cast<int>(i), path, home)));
        entry->setStatusTip(ToQString(path));
        connect(entry, &QAction::triggered, this, [this, path] { OnRecentFile(path); });
    }
}

void CMainFrame::RefreshCommands() {
    if (shownMenu_ != state_.menu || shownRecentFiles_ != recentFiles_.Entries()) RebuildMenuBar();
    const DocumentState& s = state_.document.state;
    for (const auto& [id, action] : actions_) {
        if (id == kCmdRecentFile) continue;
        const CommandStatus status = StatusOfCommand(id, s.ViewOption, s.SplitScreen, s.SplitPart);
        action->setEnabled(status.enabled);
        if (action->isCheckable()) action->setChecked(status.checked);
    }
    const std::string& path = state_.document.PathName();
    const QString name =
        path.empty() ? QStringLiteral("Untitled")
                     : QString::fromStdString(std::filesystem::path(path).filename().string());
    setWindowTitle(name + " - Quorvane");
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // OnClose: unsaved data are kept unless the user chooses to go on.
    if (!state_.document.ConfirmUnsavedData()) {
        event->ignore();
        return;
    }
    event->accept();
}

std::filesystem::path CMainFrame::FileDialogFolder() const {
    const std::string& last = state_.document.state.LastOpenedPath;
    if (!last.empty()) return std::filesystem::path(last).parent_path();
    return state_.paths.FromStored(state_.settings.DataFolder);
}

void CMainFrame::RunCommand(int command) {
    CQuorvDoc& doc = state_.document;
    MenuBar& menu = state_.menu;
    switch (command) {
        case kCmdCalibration:
            OnCalibration();
            break;
        case kCmdStaticMeasurement:
            OnStaticMeasurement();
            break;
        case kCmdSetUp:
            OnSetUp();
            break;
        case kCmdDatabaseSetup:
            OnDatabaseSetup();
            break;
        case kCmdAbout:
            OnAppAbout();
            break;

        case kCmdDynamicMeasurement:
            OnDynamicMeasurement();
            break;
        case kCmdComments:
            OnEditComments();
            break;
        case kCmdRecalculateDome:
            OnRecalculateDome();
            break;
        case kCmdExpertSystem:
            OnExpertSystem();
            break;
        case kCmdUpdateMarkers:
            OnUpdateMarkers();
            break;
        case kCmdTransferCrankAngles:
            OnTransferCrankAngles();
            break;
        case kCmdPrint:
            OnFilePrint();
            break;
        case kCmdPrintPreview:
            OnFilePrintPreview();
            break;
        case kCmdPrintSetup:
            OnFilePrintSetup();
            break;
        case kCmdExportPdf:
            qv::OnFileExportPdf(state_);
            break;

        case kCmdFirst5:
            ChooseViewOption(doc, kFirstFiveStrokes);
            break;
        case kCmdLast5:
            ChooseViewOption(doc, kLastFiveStrokes);
            break;
        case kCmdFirstAndLast5:
            ChooseViewOption(doc, kFirstAndLastFiveStrokes);
            break;
        case kCmdForwardStroke:
            ChooseSplitPart(doc, kForwardStroke);
            break;
        case kCmdReturnStroke:
            ChooseSplitPart(doc, kReturnStroke);
            break;
        case kCmdDoming:
            ChooseSplitPart(doc, kDoming);
            break;
        case kCmdPrimaryDisplay:
            ChoosePrimaryDisplay(doc, menu);
            break;
        case kCmdSplitScreen:
            ChooseSplitScreen(doc, menu);
            break;
        case kCmdToggleDisplay:
            ToggleDisplay(doc, menu);
            break;
        case kCmdOpen:
        case kCmdOpenDummy:
        case kCmdLeftOpen:
        case kCmdRightOpen:
            OnOpen(command);
            break;
        case kCmdFileOpen:
            OnFileOpen();
            break;
        case kCmdSave:
            OnSave();
            break;
        case kCmdFileSave:
        case kCmdFileSaveAs:
            OnSaveAs();
            break;
        case kCmdFileNew:
            OnFileNew();
            break;
        case kCmdOptions:
            OnOptions();
            break;
        default:
            break;  // editing and pane keys: no handler here
    }
    RefreshCommands();
}

// ---- The frame's commands. ----

bool CMainFrame::HardwareIsAvailable() {
    const Settings& s = state_.settings;
    return HardwareAvailable(s.HardwareType, state_.acquisition.CardPresent, [this, &s] {
        return CheckUsbHardware(state_.acquisition, state_.ui, s.BoardNumber, s.FastBodymaker == 1,
                                false);
    });
}

void CMainFrame::OnCalibration() {
    AppState& a = state_;
    RunCalibrationCommand(CalibrationContext{a.paths, a.settings, a.setup, a.calibration, a.ui},
                          CalibrationHardware{a.acquisition, a.clock}, HardwareIsAvailable());
}

// Live static measurement with the hardware, otherwise the viewing of stored
// static measurements.
void CMainFrame::OnStaticMeasurement() {
    AppState& a = state_;
    RunStaticMeasurement(
        StaticContext{a.settings, a.setup, a.calibration, a.acquisition, a.database,
                      a.paths.FromStored(a.settings.DataFolder), a.print, a.clock, a.ui},
        a.paths, HardwareIsAvailable());
}

void CMainFrame::OnSetUp() {
    SetupScreenServices services{state_.paths, state_.settings.SiteProfile, state_.ui,
                                 [this](int position, SetupFile& edited) {
                                     return ResetMeasurementZone(state_, position, edited);
                                 }};
    if (EditSetup({state_.settings, state_.setup, state_.calibration}, std::move(services)))
        view_->Redraw();
}

void CMainFrame::OnDatabaseSetup() {
    ShowDatabaseSetup(state_);
}

void CMainFrame::OnAppAbout() {
    state_.ui.Ask(AboutBox());
}

// ---- The view's commands. ----

void CMainFrame::OnDynamicMeasurement() {
    qv::OnDynamicMeasurement(state_);
}

void CMainFrame::OnEditComments() {
    EditComments(state_.document, state_.ui);
}

void CMainFrame::OnRecalculateDome() {
    if (RecalculateDomeStation(state_.document, state_.setup, state_.ui)) view_->Redraw();
}

void CMainFrame::OnExpertSystem() {
    qv::OnExpertSystem(state_);
}

void CMainFrame::OnUpdateMarkers() {
    UpdateDisplayedMarkers(state_.document, state_.setup);
}

void CMainFrame::OnTransferCrankAngles() {
    TransferCrankAngles(state_.document, {state_.paths, state_.setup, state_.settings.SetupName},
                        state_.ui);
}

void CMainFrame::OnFilePrint() {
    qv::OnFilePrint(state_);
}

void CMainFrame::OnFilePrintPreview() {
    qv::OnFilePrintPreview(state_);
}

void CMainFrame::OnFilePrintSetup() {
    qv::OnFilePrintSetup(state_);
}

// ---- The document's commands. ----

void CMainFrame::OnOpen(int command) {
    CQuorvDoc& doc = state_.document;
    doc.state.ActiveSide = SideForOpen(command, doc.state.ActiveSide);
    OpenFromDatabase(state_, [this] { OnFileOpen(); });
}

void CMainFrame::OnFileOpen() {
    OpenDataFile(state_.document, state_.ui, kCmdFileOpen, FileDialogFolder());
}

void CMainFrame::OnSave() {
    SaveToDatabase(state_, [this] { OnSaveAs(); });
}

void CMainFrame::OnSaveAs() {
    SaveDataFileAs(state_.document, state_.ui, FileDialogFolder());
}

void CMainFrame::OnFileNew() {
    state_.document.OnNewDocument();
    view_->Redraw();
}

void CMainFrame::OnOptions() {
    if (EditOptions(state_.settings, state_.paths, UserFolderTree(), state_.ui)) view_->Redraw();
}

void CMainFrame::OnRecentFile(const std::string& path) {
    CQuorvDoc& doc = state_.document;
    if (!doc.OpenDocumentFile(path)) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) recentFiles_.Remove(path);
    }
    view_->Redraw();
    RefreshCommands();
}

}  // namespace qv
