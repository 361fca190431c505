// The Set-Up, Options and Markers windows over their core screens: each group
// of controls edited through its widgets, OK, and what was stored.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>

#include "app/markers_screen.h"
#include "app/options_screen.h"
#include "app/qt/markers_dlg.h"
#include "app/qt/options_dlg.h"
#include "app/qt/setup_dlg.h"
#include "app/setup_screen.h"
#include "app/startup.h"
#include "calibration/setup_store.h"
#include "model/screen_geometry.h"
#include "model/setup_codec.h"
#include "platform/binio.h"
#include "platform/form_screen.h"
#include "platform/qt/form_dlg.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// Finds a widget by both type and object name, so the right name on another type also gives null.
// EXPECT_NE is used because ASSERT_NE does not compile in a function that returns a value.
template <typename W>
W* Child(QWidget& parent, const QString& name) {
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Types into a box as a user does: the text changes and the edit is signalled.
void Type(QWidget& parent, const QString& name, const QString& text) {
    auto* edit = Child<QLineEdit>(parent, name);
    edit->setText(text);
    // setText() by itself emits textChanged but not textEdited, so handlers tied to a user's edit
    // would not run without this.
    emit edit->textEdited(text);
}

// Picks a list entry as a user does. setCurrentIndex() does not emit activated, so the signal is
// sent by hand, even when the index was already current.
void Choose(QWidget& parent, const QString& name, int index) {
    auto* combo = Child<QComboBox>(parent, name);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Gives each test its own temporary installation with the default set-up. The folders are made
// before CreateDefaultSetup, and root stands before paths because members are initialised in
// order. A fatal failure in SetUp() keeps the test body from running.
class SetupScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(CreateInstallationFolders(paths));
        ASSERT_TRUE(CreateDefaultSetup(paths, setup, settings, calibration));
    }
    test::TempRoot root;
    Paths paths = root.MakePaths();
    ScriptedUi ui;
    Settings settings;
    SetupFile setup;
    GaugeCalibration calibration;
};

TEST_F(SetupScreensTest, SetupWindowEditsEveryGroupAndOkWritesTheFile) {
    SetupScreen screen(setup, "Default", {paths, 0, ui, nullptr});
    CSetupDlg dlg(screen, ScreenGeometry{}, nullptr);

    // In Auto capture the windows are disabled.
    EXPECT_FALSE(Child<QLineEdit>(dlg, "Box1028")->isEnabled());
    // Zone2 belongs to Positions[1]: the widget names count from 1, the array from 0. This is the
    // zone before an offset is typed.
    EXPECT_EQ(Child<QLineEdit>(dlg, "Zone2")->text(), " 107  to  253");
    EXPECT_EQ(Child<QComboBox>(dlg, "RamGain")->currentText(), "Default Ram");

    Choose(dlg, "BodymakerType", kRagsdaleToolpack);
    EXPECT_TRUE(Child<QLineEdit>(dlg, "Box1119")->isEnabled());
    Child<QRadioButton>(dlg, "Orientation3")->click();
    Child<QRadioButton>(dlg, "WearBars2")->click();
    Child<QRadioButton>(dlg, "Manual")->click();
    EXPECT_TRUE(Child<QLineEdit>(dlg, "Box1028")->isEnabled());
    Child<QCheckBox>(dlg, "MakingCans")->click();
    Child<QCheckBox>(dlg, "DomeDisabled")->click();
    Type(dlg, "Box1035", "160");
    Type(dlg, "Box1036", "190");
    Type(dlg, "Box1119", "1.4");
    Type(dlg, "Box1117", "DIE END");
    // The offset shifts both ends of the zone: 107 + 12 = 119 and 253 + 12 = 265. The new start is
    // saved as ZoneFrom.
    Type(dlg, "Box1044", "12");
    EXPECT_EQ(Child<QLineEdit>(dlg, "Zone2")->text(), " 119  to  265");
    Type(dlg, "Box1046", "130");
    Child<QCheckBox>(dlg, "Doming1")->click();
    EXPECT_FALSE(Child<QLineEdit>(dlg, "Box1031")->isEnabled());
    Child<QCheckBox>(dlg, "Enabled1")->click();
    EXPECT_FALSE(Child<QLineEdit>(dlg, "Box1116")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(dlg, "Reset1")->isEnabled());

    // A vertical bodymaker and back: the pictures keep their buttons.
    Choose(dlg, "BodymakerType", kVerticalBodymaker);
    EXPECT_FALSE(Child<QRadioButton>(dlg, "Orientation3")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(dlg, "Orientation3")->isEnabled());
    Choose(dlg, "BodymakerType", kRagsdaleToolpack);
    EXPECT_TRUE(Child<QRadioButton>(dlg, "Orientation3")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dlg, "WearBars2")->isChecked());
    // Typed again after the bodymaker changes, so the factor checked in the file does not depend
    // on what those changes left in the box.
    Type(dlg, "Box1119", "1.4");

    ui.replies = {std::function<int(ModalScreen&)>([](ModalScreen& s) {
        static_cast<FormScreen&>(s).items.at(0).value = "Line 7";
        return kIdOk;
    })};
    Child<QPushButton>(dlg, "OK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    SetupFile saved;
    ASSERT_TRUE(DecodeSetup(*ReadWholeFile(paths.SetupFolder() / "Line 7.stp"), 0, saved));
    EXPECT_EQ(saved.BodymakerType, kRagsdaleToolpack);
    EXPECT_EQ(saved.GaugeOrientation, 3);
    EXPECT_EQ(saved.WearBarPosition, 2);
    EXPECT_EQ(saved.AutoTrigger, 0);
    EXPECT_EQ(saved.MakingCans, 1);
    EXPECT_EQ(saved.DomeMeasurementDisabled, 1);
    EXPECT_EQ(saved.BeforeDomerAngle, 160);
    EXPECT_EQ(saved.InDomerAngle, 190);
    // Compared as a float: 1.4 has no exact binary form, so the double 1.4 would not equal the
    // stored value.
    EXPECT_EQ(saved.CompensationFactor, 1.4f);
    EXPECT_EQ(TextOf(saved.Positions[1].Name), "DIE END");
    EXPECT_EQ(saved.Positions[1].ZoneOffset, 12);
    EXPECT_EQ(saved.Positions[1].ZoneFrom, 119);
    EXPECT_EQ(saved.Positions[1].ForwardStart, 130);
    EXPECT_EQ(saved.Positions[0].DomingEnabled, 0);
    EXPECT_EQ(saved.Positions[0].Enabled, 0);
}

TEST_F(SetupScreensTest, SetupWindowRefusesAValueAndStaysOpen) {
    SetupScreen screen(setup, "Default", {paths, 0, ui, nullptr});
    CSetupDlg dlg(screen, ScreenGeometry{}, nullptr);
    Type(dlg, "Box1035", "99");
    // Focus is first put on another box, so the check below proves that the refusal moved it.
    Child<QLineEdit>(dlg, "Box1116")->setFocus();
    Child<QPushButton>(dlg, "OK")->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().texts.at(0), "Please enter an integer between 100 and 300.");
    // The refused box has the focus and its text selected, ready to be typed over.
    auto* refused = Child<QLineEdit>(dlg, "Box1035");
    // focusWidget() tells which child would get the focus once the window is active, so it works
    // although dlg is not shown.
    EXPECT_EQ(dlg.focusWidget(), refused);
    EXPECT_EQ(refused->selectedText(), "99");
}

TEST_F(SetupScreensTest, TallScreensScrollBelow744Pixels) {
    // A height of 716 is below the limit of 744, so the contents go into a scroll area and the
    // window is 712 high; a default ScreenGeometry needs none.
    ScreenGeometry small;
    small.ScreenWidth = 1277;
    small.ScreenHeight = 716;
    SetupScreen screen(setup, "Default", {paths, 0, ui, nullptr});
    CSetupDlg setupDlg(screen, small, nullptr);
    ASSERT_NE(setupDlg.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(setupDlg.size(), QSize(1277, 712));
    OptionsScreen options(settings, paths, FolderTree({"/"}, root.Dir()), ui);
    COptionsDlg optionsDlg(options, small, nullptr);
    ASSERT_NE(optionsDlg.findChild<QScrollArea*>(), nullptr);
    CSetupDlg large(screen, ScreenGeometry{}, nullptr);
    EXPECT_EQ(large.findChild<QScrollArea*>(), nullptr);
}

TEST_F(SetupScreensTest, BothWindowsFitThe1021By707PixelsOfA1024By768Display) {
    SetupScreen screen(setup, "Default", {paths, 0, ui, nullptr});
    CSetupDlg setupDlg(screen, ScreenGeometry{}, nullptr);
    OptionsScreen options(settings, paths, FolderTree({"/"}, root.Dir()), ui);
    COptionsDlg optionsDlg(options, ScreenGeometry{}, nullptr);
    // sizeHint() is the size the layout asks for, so the fit can be checked without showing either
    // window.
    for (const QDialog* dlg :
         {static_cast<QDialog*>(&setupDlg), static_cast<QDialog*>(&optionsDlg)}) {
        EXPECT_LE(dlg->sizeHint().width(), 1021) << dlg->windowTitle().toStdString();
        EXPECT_LE(dlg->sizeHint().height(), 707) << dlg->windowTitle().toStdString();
    }
}

TEST_F(SetupScreensTest, OptionsWindowConvertsUnitsAndStores) {
    // The file is there to create the folder Plant A, which the tree offers later.
    root.Write("Docs/Plant A/x", Bytes{1});
    OptionsScreen screen(settings, paths, FolderTree({"/"}, root.Dir() / "Docs"), ui);
    COptionsDlg dlg(screen, ScreenGeometry{}, nullptr);
    EXPECT_EQ(Child<QLineEdit>(dlg, "Alarm0")->text(), "2");
    EXPECT_FALSE(Child<QLineEdit>(dlg, "Duration")->isEnabled());
    // This 9 is dropped when the units change: the box then shows the alarm as it stood before, 2
    // x 25 = 50, and not 9 x 25 = 225.
    Type(dlg, "Alarm0", "9");
    Child<QRadioButton>(dlg, "Units0")->click();
    EXPECT_EQ(Child<QLineEdit>(dlg, "Alarm0")->text(), "50");
    EXPECT_EQ(Child<QLabel>(dlg, "StaticRecommendation")->text(), "Recommended value is 25µm");
    // Shown in µm but stored in the other unit: 75 / 25 = 3, the 3.0f expected below.
    Type(dlg, "Alarm0", "75");
    Child<QRadioButton>(dlg, "Hardware0")->click();
    EXPECT_FALSE(Child<QLineEdit>(dlg, "BoardNumber")->isEnabled());
    // The box is disabled by now, but setting its text from code still works, and the number is
    // stored all the same.
    Type(dlg, "BoardNumber", "3");
    Child<QCheckBox>(dlg, "AutoStop")->click();
    EXPECT_TRUE(Child<QLineEdit>(dlg, "Duration")->isEnabled());
    Type(dlg, "Duration", "90");
    Child<QCheckBox>(dlg, "HideMarkers")->click();

    // The documents folder's tree gives the data folder.
    auto* tree = Child<QTreeWidget>(dlg, "FolderTree");
    // The button is picked by its position in the child list, so another button added ahead of it
    // in the window would shift the index.
    dlg.findChildren<QPushButton*>().at(1)->click();  // "My Documents"
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "My Documents");
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    Child<QPushButton>(dlg, "UseSelectedFolder")->click();
    EXPECT_EQ(Child<QLineEdit>(dlg, "DataFolder")->text().toStdString(),
              (root.Dir() / "Docs" / "Plant A").string());

    // A refused duration keeps the window open and hands its box the focus.
    Type(dlg, "Duration", "601");
    Child<QPushButton>(dlg, "OK")->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.focusWidget(), Child<QLineEdit>(dlg, "Duration"));
    EXPECT_EQ(Child<QLineEdit>(dlg, "Duration")->selectedText(), "601");
    Type(dlg, "Duration", "90");

    Child<QPushButton>(dlg, "OK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The window reports just its result, so the settings are fetched by calling Accept() on the
    // screen, which still holds the edited values.
    const auto stored = screen.Accept();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Units, 0);
    EXPECT_EQ(stored->AlarmForwardStroke, 3.0f);
    EXPECT_EQ(stored->HardwareType, 0);
    EXPECT_EQ(stored->BoardNumber, 3);
    EXPECT_EQ(stored->AutoStop, 1);
    EXPECT_EQ(stored->AutoStopSeconds, 90);
    EXPECT_EQ(stored->ShowMarkers, 1);
}

// Adds a marker through a scripted form, then deletes one. The table starts with 100 alone; the
// new 50 takes row 0, so rows follow the angle and not the order of entry.
TEST_F(SetupScreensTest, MarkersWindowShowsTheOrderedTable) {
    MarkersScreen screen({{100, "a"}}, ui);
    CMarkersDlg dlg(screen, nullptr);
    ui.replies = {std::function<int(ModalScreen&)>([](ModalScreen& s) {
        auto& form = static_cast<FormScreen&>(s);
        form.items.at(0).value = "50";
        form.items.at(1).value = "Cup feed";
        return kIdOk;
    })};
    for (auto* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "Add") b->click();
    auto* table = Child<QTreeWidget>(dlg, "Markers");
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->topLevelItem(0)->text(0), "50");
    EXPECT_EQ(table->topLevelItem(0)->text(1), "Cup feed");
    EXPECT_EQ(table->headerItem()->text(1), "Event Description");
    // Row 1 is now the original 100; Delete acts on the current row, so it has to be selected
    // first.
    table->setCurrentItem(table->topLevelItem(1));
    for (auto* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "Delete") b->click();
    EXPECT_EQ(table->topLevelItemCount(), 1);
    EXPECT_TRUE(screen.changed);
}

// Runs a real form window through one refused and one accepted OK. RunFormDlg() blocks until the
// form closes, so timers queued beforehand do the work and leave what they see in the two flags.
TEST_F(SetupScreensTest, FormWindowKeepsARefusedValueOpen) {
    FormScreen form(kAddMarkerDialogId, "Add a 'Marker'", FormLayout::Boxes);
    form.AddIntegerField("Crank Angle\n(degrees)", "", 0, 360);
    form.AddTextField("Event Description", "", 31);
    form.AddOkCancel();
    bool stayedOpen = false;
    bool refusedBoxFocused = false;
    // The timers nest to follow the event loops. The first runs inside the form, types 400, above
    // the limit of 360, and clicks OK. That click does not return while the message box is up, so
    // the second timer must be queued before it; it runs in the box's loop, closes the box and
    // queues the third, which runs once the form is back.
    QTimer::singleShot(0, [&] {
        auto* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        Type(*dlg, "Field0", "400");
        Child<QLineEdit>(*dlg, "Field1")->setFocus();
        // The refusal's message box is modal too: close it once it is up.
        QTimer::singleShot(0, [&, dlg] {
            // The comparison with dlg keeps this from accepting the form itself when no message
            // box is open.
            if (auto* box = QApplication::activeModalWidget(); box && box != dlg)
                static_cast<QDialog*>(box)->accept();
            // Once the message box is gone, the form is back.
            QTimer::singleShot(0, [&, dlg] {
                stayedOpen = dlg->isVisible();
                // The refused box has the focus and its text selected, ready to be typed over.
                auto* angle = Child<QLineEdit>(*dlg, "Field0");
                refusedBoxFocused = dlg->focusWidget() == angle && angle->selectedText() == "400";
                Type(*dlg, "Field0", "40");
                Type(*dlg, "Field1", "Dome");
                for (auto* b : dlg->findChildren<QPushButton*>())
                    if (b->text() == "OK") b->click();
            });
        });
        for (auto* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "OK") b->click();
    });
    EXPECT_EQ(RunFormDlg(form, nullptr), kIdOk);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(refusedBoxFocused);
    EXPECT_EQ(form.items[0].value, "40");
    EXPECT_EQ(form.items[1].value, "Dome");
}

}  // namespace
}  // namespace qv
