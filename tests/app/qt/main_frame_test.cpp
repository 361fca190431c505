/*
 * Runs the real main window with a scripted UI, to check that its menus, buttons and keys follow
 * the application state and that each command reaches the right screen. Commands go in through
 * RunCommand or by triggering the action itself, which also covers the link from action to
 * command. They change the shared AppState, from which the frame takes its menus, marks and title.
 * The tests then read the frame's actions, the state and the list of dialogs the UI has recorded.
 */
#include "app/qt/main_frame.h"
#include "calibration/calibration_dialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "acquisition/hardware_not_detected_dlg.h"
#include "app/app_state.h"
#include "app/command_table.h"
#include "app/qt/quorv_view.h"
#include "app/recent_file_list.h"
#include "database/load_screen.h"
#include "hardware/hardware_rig.h"
#include "model/commands.h"
#include "platform/scripted_ui.h"
#include "record/data_file.h"
#include "record/data_file_dialog.h"
#include "static/static_measure_screen.h"
#include "static/static_viewer.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// Keeps the recent file list in memory, so that a test neither reads nor changes the list of the
// person who runs it.
class MemoryRecentFiles final : public RecentFileStore {
  public:
    std::vector<std::string> Load() override { return stored; }
    void Save(const std::vector<std::string>& entries) override { stored = entries; }
    std::vector<std::string> stored;
};

using Texts = std::vector<std::string>;

// The members are built in the order declared and destroyed in reverse. The frame comes last
// because it refers to the state and the recent list, which have to outlive it.
class MainFrameTest : public ::testing::Test {
  protected:
    // Gives the texts of one menu with "-" for a separator. The title must match exactly, with its
    // ampersand, and an unknown title gives an empty list.
    Texts MenuTexts(const QString& title) const {
        for (QAction* top : frame.menuBar()->actions()) {
            if (top->text() != title || !top->menu()) continue;
            Texts texts;
            for (QAction* a : top->menu()->actions())
                texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
            return texts;
        }
        return {};
    }

    // Writes a valid data file into the temporary root and returns its full path for ChooseFile.
    std::string WriteData(const std::string& name) {
        return root.Write(name, EncodeDataFile(test::RecordBuilder().Build())).string();
    }

    // Queues the choice of a file. The cast to a reference throws if another screen comes first,
    // so replies queued in the wrong order show up at once.
    void ChooseFile(const std::string& path) {
        ui.replies.push_back(std::function<int(ModalScreen&)>([path](ModalScreen& s) {
            dynamic_cast<DataFileDialog&>(s).chosenPath = path;
            return kIdOk;
        }));
    }

    bool Enabled(int id) const { return frame.Action(id)->isEnabled(); }
    bool Checked(int id) const { return frame.Action(id)->isChecked(); }

    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state{root.MakePaths(), clock, ui};
    MemoryRecentFiles store;
    RecentFileList recent{store, 4};
    CMainFrame frame{state, recent};
};

TEST_F(MainFrameTest, MenusFollowTheDisplayMode) {
    Texts titles;
    for (QAction* top : frame.menuBar()->actions()) titles.push_back(top->text().toStdString());
    EXPECT_EQ(titles, (Texts{"&File", "Calibration", "Set-Up", "Measure", "&View", "Tools",
                             "Options", "&Help"}));
    // The File menu ends the same way in each display mode checked here; only its head changes,
    // and file() joins the two.
    const Texts tail = {"-",
                        "Database Setup",
                        "-",
                        "&Print...\tCtrl+P",
                        "Print Pre&view",
                        "P&rint Setup...",
                        "Export PDF...",
                        "Export CSV...",
                        "-",
                        "Recent File",
                        "-",
                        "E&xit\tCtrl+Q"};
    auto file = [&tail](Texts head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    EXPECT_EQ(MenuTexts("&File"), file({"Open...", "Save...", "-", "Add/Edit Comments"}));
    EXPECT_EQ(MenuTexts("Tools").size(), 6u);
    auto menus = [this] {
        // Direct children only, so submenus and menus held by other widgets are not counted.
        return frame.menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size();
    };
    const auto menusAtStart = menus();

    frame.RunCommand(kCmdSplitScreen);
    EXPECT_EQ(MenuTexts("&File"), file({"Left Open...", "Right Open..."}));
    EXPECT_EQ(
        MenuTexts("&View"),
        (Texts{"Primary Display", "Split Screen Display", "-", "First 5 strokes", "Last 5 strokes",
               "First AND last 5 strokes", "-", "Forward Stroke", "Doming", "Return Stroke"}));
    EXPECT_EQ(MenuTexts("Tools"), (Texts{"Expert System", "-", "Trend for this Bodymaker..."}));

    // Back in the primary display, the head has "Save As..." where it had "Save..." at the start.
    frame.RunCommand(kCmdToggleDisplay);
    EXPECT_EQ(MenuTexts("&File"), file({"Open...", "Save As...", "-", "Add/Edit Comments"}));
    EXPECT_EQ(MenuTexts("&View").size(), 6u);
    EXPECT_EQ(MenuTexts("Tools").size(), 6u);

    // The menus of earlier modes go once nothing uses them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Objects given to deleteLater go when their deferred delete event is handled. The test runs
    // no event loop, so that event is sent by hand before this count.
    EXPECT_EQ(menus(), menusAtStart);
}

TEST_F(MainFrameTest, ButtonsAreEnabledAndCheckedLikeTheirCommands) {
    Texts tips;
    for (QAction* a : frame.ToolBar().actions())
        tips.push_back(a->isSeparator() ? "|" : a->toolTip().toStdString());
    // Separators are counted as well, and the positions checked below include them.
    EXPECT_EQ(tips.size(), 23u);
    EXPECT_EQ(tips[1], "Open file and display on left side");
    EXPECT_EQ(tips[12], "Toggle between Primary and Split Screen Displays");

    EXPECT_TRUE(Checked(kCmdFirst5));
    EXPECT_TRUE(Checked(kCmdPrimaryDisplay));
    EXPECT_FALSE(Enabled(kCmdLeftOpen));
    EXPECT_FALSE(Enabled(kCmdForwardStroke));
    // A disabled button's picture is greyed: every drawn pixel grey.
    for (const int id : {kCmdLeftOpen, kCmdRightOpen}) {
        const QIcon icon = frame.Action(id)->icon();
        const QImage off = icon.pixmap(QSize(16, 15), QIcon::Disabled).toImage();
        const QImage on = icon.pixmap(QSize(16, 15), QIcon::Normal).toImage();
        // Without this check, a picture that is drawn in grey even when enabled would pass.
        EXPECT_NE(off, on);
        int drawn = 0;
        for (int y = 0; y < off.height(); ++y)
            for (int x = 0; x < off.width(); ++x) {
                const QRgb p = off.pixel(x, y);
                // The colour of a fully transparent pixel means nothing, so it is skipped.
                if (qAlpha(p) == 0) continue;
                ++drawn;
                EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 150);
            }
        // An empty picture would pass the loop without a single check, so some pixels must have
        // been drawn.
        EXPECT_GT(drawn, 10);
    }
    EXPECT_TRUE(Enabled(kCmdSave));

    // The actions are triggered as a click would do, so Qt's own handling of the check marks takes
    // part in the test.
    frame.Action(kCmdToggleDisplay)->trigger();
    frame.Action(kCmdDoming)->trigger();
    frame.Action(kCmdFirstAndLast5)->trigger();
    EXPECT_EQ(state.document.state.SplitPart, kDoming);
    EXPECT_TRUE(Checked(kCmdSplitScreen));
    EXPECT_FALSE(Checked(kCmdPrimaryDisplay));
    EXPECT_TRUE(Checked(kCmdDoming));
    EXPECT_FALSE(Checked(kCmdForwardStroke));
    EXPECT_TRUE(Checked(kCmdFirstAndLast5));
    EXPECT_FALSE(Checked(kCmdFirst5));
    EXPECT_TRUE(Enabled(kCmdRightOpen));
    // The split screen turns the enabled buttons round: opening by side is possible, while saving
    // and comments are not.
    EXPECT_FALSE(Enabled(kCmdSave));
    EXPECT_FALSE(Enabled(kCmdComments));
    EXPECT_FALSE(Enabled(kCmdOpenDummy));

    // Triggering a checked item does not clear its mark.
    frame.Action(kCmdSplitScreen)->trigger();
    // The mark has to follow the display mode, because Qt by itself flips a checkable action that
    // is in no exclusive group.
    EXPECT_TRUE(Checked(kCmdSplitScreen));
}

TEST_F(MainFrameTest, KeysOfTheAcceleratorTable) {
    EXPECT_TRUE(frame.Action(kCmdFileOpen)->shortcuts().contains(QKeySequence("Ctrl+O")));
    EXPECT_TRUE(frame.Action(kCmdPrint)->shortcuts().contains(QKeySequence("Ctrl+P")));
    const auto undo = frame.Action(kCmdEditUndo)->shortcuts();
    EXPECT_TRUE(undo.contains(QKeySequence("Ctrl+Z")));
    // One command can have several keys, so the whole list is searched and not just the first key.
    EXPECT_TRUE(undo.contains(QKeySequence("Alt+Backspace")));
    EXPECT_FALSE(Enabled(kCmdEditUndo));
}

TEST_F(MainFrameTest, ClosingWithUnsavedDataAsksFirst) {
    state.document.state.DataNotSaved = true;
    ui.replies.push_back(std::string("Go back and save"));
    // close() returns false when the window refuses the close event, which happens here because
    // the user chose to go back.
    EXPECT_FALSE(frame.close());
    ASSERT_NE(ui.Last(155), nullptr);
    EXPECT_EQ(ui.Last(155)->caption, "File Not Saved");
    ui.replies.push_back(std::string("Continue without saving"));
    EXPECT_TRUE(frame.close());

    state.document.state.DataNotSaved = false;
    // The number of boxes so far is kept, to show that closing without unsaved data asks nothing.
    const std::size_t shown = ui.shown.size();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(ui.shown.size(), shown);
}

TEST_F(MainFrameTest, ExitAsksAboutUnsavedDataAsClosingDoes) {
    // The window must be shown first, as its visibility is what tells below whether Exit closed
    // it.
    frame.show();
    EXPECT_EQ(frame.Action(kCmdExit)->shortcut(), QKeySequence("Ctrl+Q"));
    state.document.state.DataNotSaved = true;
    ui.replies.push_back(std::string("Go back and save"));
    frame.Action(kCmdExit)->trigger();
    ASSERT_NE(ui.Last(155), nullptr);
    EXPECT_TRUE(frame.isVisible());
    ui.replies.push_back(std::string("Continue without saving"));
    frame.Action(kCmdExit)->trigger();
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(MainFrameTest, SetUpOptionsAndTheMarkerToolsReachTheirScreens) {
    // Cancelled screens change nothing.
    ui.replies = {kIdCancel, kIdCancel};
    frame.RunCommand(kCmdSetUp);
    frame.RunCommand(kCmdOptions);
    EXPECT_NE(ui.Last(144), nullptr);
    EXPECT_EQ(ui.shown.back().id, 222);

    // The transfer refuses an empty record without a box, so a file has to be opened before its
    // question can appear.
    ChooseFile(WriteData("run.dat"));
    frame.RunCommand(kCmdFileOpen);
    ui.replies = {1};  // the transfer's first box: Cancel
    frame.RunCommand(kCmdTransferCrankAngles);
    EXPECT_EQ(ui.shown.back().id, 183);
    state.setup.MarkerCount = 1;
    state.setup.Markers[0].Angle = 150;
    // This command works on the open record and needs no reply.
    frame.RunCommand(kCmdUpdateMarkers);
    EXPECT_EQ(state.document.records[0].MarkerCount, 1);
    EXPECT_EQ(state.document.records[0].MarkerAngle[0], 150);
}

TEST_F(MainFrameTest, TheAboutBoxShowsItself) {
    frame.RunCommand(kCmdAbout);
    EXPECT_EQ(ui.shown.back().id, 100);
}

TEST_F(MainFrameTest, TheFileMenuPrintsPreviewsAndExportsTheViewOnOnePage) {
    // With no file shown, "Export PDF..." starts in the data folder.
    ui.replies.push_back(kIdCancel);
    frame.RunCommand(kCmdExportPdf);
    // The folder offered is recorded even though the dialog is cancelled.
    EXPECT_EQ(ui.pdfFolder, (root.Dir() / "Data Files").string());

    ChooseFile(WriteData("run.dat"));
    frame.RunCommand(kCmdFileOpen);
    ASSERT_FALSE(state.document.state.NothingLoaded);

    // The view is wide: every way of printing it asks for a landscape page.
    ui.orientation.reset();
    // The print dialog is confirmed, since no reply is queued. The job has one page, and the
    // Printing flag is off again once it ends.
    frame.RunCommand(kCmdPrint);
    EXPECT_EQ(ui.orientation, PageOrientation::Landscape);
    EXPECT_EQ(ui.printer.started, Texts{"MyPrintJob"});
    EXPECT_EQ(ui.printer.pagesEnded, 1);
    EXPECT_NE(ui.printer.page.FindText("FORWARD STROKE"), nullptr);
    EXPECT_FALSE(state.print.Printing);

    ui.replies.push_back(kIdCancel);
    frame.RunCommand(kCmdPrint);
    // The count stays at one, so a cancelled print dialog starts no job.
    EXPECT_EQ(ui.printer.started.size(), 1u);

    ui.orientation.reset();
    // The preview draws on a device of its own, so its page count does not mix with the printer's.
    frame.RunCommand(kCmdPrintPreview);
    EXPECT_EQ(ui.orientation, PageOrientation::Landscape);
    EXPECT_EQ(ui.preview.pagesEnded, 1);
    frame.RunCommand(kCmdPrintSetup);
    EXPECT_EQ(ui.CountShown(ScriptedUi::kSetupCaption), 1);

    // The orientation is cleared before each way of printing; otherwise the value left by the
    // previous one would satisfy the check.
    ui.orientation.reset();
    frame.RunCommand(kCmdExportPdf);
    EXPECT_EQ(ui.orientation, PageOrientation::Landscape);
    // The name offered comes from the open file: "run.dat" gives "run.pdf".
    EXPECT_EQ(ui.pdfName, "run.pdf");
    EXPECT_EQ(ui.pdfFolder, root.Dir().string());  // the shown file's folder
    // Both pages carry the same texts, so the PDF shows what the printer gets.
    EXPECT_EQ(ui.pdfFile.page.TextStrings(), ui.printer.page.TextStrings());
}

TEST_F(MainFrameTest, AnOpenedFileJoinsTheRecentFileList) {
    // The item "Recent File" is a disabled placeholder while the list is empty.
    EXPECT_FALSE(frame.Action(kCmdRecentFile)->isEnabled());
    const std::string path = WriteData("run.dat");
    ChooseFile(path);
    frame.RunCommand(kCmdFileOpen);
    EXPECT_FALSE(state.document.state.NothingLoaded);
    EXPECT_EQ(recent.Entries(), Texts{path});
    const Texts file = MenuTexts("&File");
    ASSERT_GE(file.size(), 3u);
    // The list ends with the entry, a separator and Exit, so with one entry the file is third from
    // the end. The size check above keeps this index valid.
    EXPECT_EQ(file[file.size() - 3].substr(0, 3), "&1 ");  // before the separator and Exit
    EXPECT_EQ(frame.windowTitle(), "run - Quorvane");
}

TEST_F(MainFrameTest, LeftOpenBrowsesIntoRecordOne) {
    // The data folder must exist, or the command would stop at the message about a missing folder
    // and not reach the load screen.
    std::filesystem::create_directories(root.Dir() / "Data Files");
    const std::string path = WriteData("left.dat");
    frame.RunCommand(kCmdSplitScreen);
    ui.replies.push_back(std::function<int(ModalScreen&)>([](ModalScreen& s) {
        // The browse flag together with Cancel leaves the database screen and leads on to the
        // ordinary file dialog, which takes the second reply.
        dynamic_cast<LoadScreen&>(s).browse = true;
        return kIdCancel;
    }));
    ChooseFile(path);
    frame.RunCommand(kCmdLeftOpen);
    // The left side is side 1 and fills record 1. Record 0 belongs to the primary display and must
    // stay empty.
    EXPECT_EQ(state.document.state.ActiveSide, 1);
    EXPECT_EQ(state.document.state.FileTitle[1], "left");
    EXPECT_TRUE(state.document.records[0].IsEmpty());
    EXPECT_FALSE(state.document.records[1].IsEmpty());
}

TEST_F(MainFrameTest, WithoutHardwareCalibrationSaysSoAndStaticGoesToTheStoredOnes) {
    state.settings.HardwareType = 0;  // PCMCIA card, and no card found at creation
    frame.RunCommand(kCmdCalibration);
    EXPECT_EQ(ui.shown.back().id, kHardwareNotDetectedDialogId);
    const std::size_t before = ui.shown.size();
    frame.RunCommand(kCmdStaticMeasurement);
    // Exactly one more screen: the selection of stored measurements comes directly, without a
    // message about the hardware.
    ASSERT_EQ(ui.shown.size(), before + 1);
    EXPECT_EQ(ui.shown.back().id, StaticSelectScreen::kDialogId);
}

TEST(MainFrameHardwareTest, TheSelectedPathOfTheRigMakesTheHardwareAvailable) {
    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state{root.MakePaths(), clock, ui};
    // The rig is attached before the frame is created, because the frame looks for the card at
    // that time.
    UseRig(state.acquisition, std::make_unique<HardwareRig>(HardwareConfig{}, clock));
    MemoryRecentFiles store;
    RecentFileList recent{store, 4};
    CMainFrame frame{state, recent};
    EXPECT_TRUE(state.acquisition.CardPresent);
    for (int type : {0, 1}) {
        // The type is changed while the frame exists, so each command has to read the setting when
        // it runs.
        state.settings.HardwareType = type;
        frame.RunCommand(kCmdCalibration);
        EXPECT_EQ(ui.shown.back().id, kCalibrationScreenDialog) << type;
        // Cleared so that the two indexes below count only the screens of the static measurement.
        ui.shown.clear();
        frame.RunCommand(kCmdStaticMeasurement);
        // Never zero calibrated: the reminder first.
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[0].id, 245);
        EXPECT_EQ(ui.shown[1].id, StaticMeasureScreen::kDialogId);
    }
    EXPECT_EQ(ui.Last(kHardwareNotDetectedDialogId), nullptr);
}

TEST_F(MainFrameTest, TheStartupBoxComesOnceOverTheEmptyView) {
    frame.show();
    // grab() makes the view paint itself without a real display update, and processEvents then
    // handles what the painting has queued. The second round, after Redraw, must not bring the box
    // again.
    frame.View().grab();
    QCoreApplication::processEvents();
    frame.View().Redraw();
    frame.View().grab();
    QCoreApplication::processEvents();
    int boxes = 0;
    // The comparison adds 1 for each box with this id and 0 for any other.
    for (const auto& s : ui.shown) boxes += s.id == 202;
    EXPECT_EQ(boxes, 1);
    ASSERT_NE(ui.Last(202), nullptr);
    EXPECT_EQ(ui.Last(202)->texts.at(1), "Measurement and Analysis of Bodymaker Alignment");
    // The drawing width is 3 less than the screen width, so the painting has also set the
    // geometry.
    EXPECT_EQ(state.geometry.DrawWidth, state.geometry.ScreenWidth - 3);
    frame.hide();
}

}  // namespace
}  // namespace qv
