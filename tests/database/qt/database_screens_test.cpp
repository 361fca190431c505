/*
 * Opens the Qt dialogs for setup, load and save on real folders and checks that the widgets and
 * the screen objects behind them agree. Each screen object is built first and handed to its
 * dialog, and the tests find the widgets by type, order or caption. The load and save dialogs run
 * modally and hold up the test, so a zero-delay timer queued beforehand does the user's part and
 * closes the dialog from within.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include "database/database_setup.h"
#include "database/load_screen.h"
#include "database/qt/database_setup_dlg.h"
#include "database/qt/level_combo_boxes.h"
#include "database/qt/load_dlg.h"
#include "database/qt/save_dlg.h"
#include "database/save_screen.h"
#include "model/screen_geometry.h"
#include "platform/scripted_ui.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// The visible texts in row order, for comparison with a whole expected list.
QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

TEST(DatabaseScreensTest, SetupDialogShowsTheTreeAndAddsBodymakers) {
    test::TempRoot root;
    root.Write("P1/L1/BM1/a.dat", {1});
    ScriptedUi ui;
    DatabaseSetup setup(root.Dir(), "", "", ui);
    // The setup must have read the tree before the dialog is built on it.
    setup.Open();
    CDatabaseSetupDlg dlg(setup, ScreenGeometry{}, nullptr);
    // The lists come in the order plants, lines, bodymakers, and the indexes below rely on it.
    const auto lists = dlg.findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(Items(lists[0]), QStringList{"P1"});
    EXPECT_EQ(Items(lists[1]), QStringList{"L1"});
    EXPECT_EQ(Items(lists[2]), QStringList{"BM1"});

    const auto spins = dlg.findChildren<QSpinBox*>();
    ASSERT_EQ(spins.size(), 2);
    // The two spin boxes are the start and the end of the range, so this asks for BM2 and BM3
    // beside the existing BM1.
    spins[0]->setValue(2);
    spins[1]->setValue(3);
    QLineEdit* plantName = nullptr;
    for (auto* g : dlg.findChildren<QGroupBox*>())
        if (g->title() == "Add a Plant") plantName = g->findChild<QLineEdit*>();
    ASSERT_NE(plantName, nullptr);
    plantName->setText("Typed");  // not yet added: must survive the refill
    QPushButton* addBodymakers = nullptr;
    for (auto* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "ADD") addBodymakers = b;  // the last ADD is "Add Bodymakers"
    ASSERT_NE(addBodymakers, nullptr);
    // The click runs the handler before it returns, so the lists can be compared at once.
    addBodymakers->click();
    EXPECT_EQ(Items(lists[2]), (QStringList{"BM1", "BM2", "BM3"}));
    EXPECT_EQ(plantName->text(), "Typed");
}

TEST(DatabaseScreensTest, LevelComboBoxesShowTheCascade) {
    test::TempRoot root;
    root.Write("Line A/BM1/a.dat", {1});
    root.Write("Line A/BM2/a.dat", {1});
    LevelCombos combos(root.Dir(), "", "", "BM2");
    combos.Fill();
    // The callback gets the level and the picked name. This test ignores the level and passes each
    // pick on as a bodymaker.
    LevelComboBoxes boxes(combos,
                          [&combos](int, const std::string& name) { combos.PickBodymaker(name); });
    const auto combo = boxes.findChildren<QComboBox*>();
    ASSERT_EQ(combo.size(), 3);
    EXPECT_EQ(combo[0]->currentText(), " ");
    EXPECT_EQ(combo[1]->currentText(), "Line A");
    EXPECT_EQ(combo[2]->currentText(), "BM2");
    // The blank entry, BM1 and BM2.
    EXPECT_EQ(combo[2]->count(), 3);
}

TEST(DatabaseScreensTest, LoadDialogTakesTheSelectedRowNotTheCurrentOne) {
    test::TempRoot root;
    root.Write("BM1/BM1 ~1st IRON 05-03-24.dat", {1});
    LoadScreen load(root.Dir(), {" ", " ", "BM1"});
    // -2 is neither a row nor the -1 for no selection, so it shows up if the timer code did not
    // run.
    int currentOnly = -2, selected = -2;
    // RunLoadDlg returns only when the dialog closes. The timer fires once its event loop is
    // running, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        auto* files = dlg->findChild<QTreeWidget*>();
        // NoUpdate makes the row current, with the focus on it, but leaves it unselected, so the
        // screen must still report -1.
        files->setCurrentItem(files->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
        currentOnly = load.selectedRow;
        // Without that flag the same call also selects the row, and selectedRow becomes 0.
        files->setCurrentItem(files->topLevelItem(0));
        selected = load.selectedRow;
        // Clearing the selection must bring the screen back to -1, which is checked after the
        // dialog has closed.
        files->clearSelection();
        // This ends the modal loop; without it RunLoadDlg would not return.
        static_cast<QDialog*>(dlg)->reject();
    });
    RunLoadDlg(load, nullptr, ScreenGeometry{});
    EXPECT_EQ(currentOnly, -1);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(load.selectedRow, -1);
}

TEST(DatabaseScreensTest, TheForbiddenCharacterIsGoneFromTheBoxBeforeDialog217Shows) {
    test::TempRoot root;
    root.Write("BM1/.keep", {});
    // Notes what the Save box shows at the moment a box appears over it.
    struct WatchingUi final : Ui {
        // The scripted ui does the answering and recording; this wrapper only looks at the dialog
        // before passing the question on.
        ScriptedUi script;
        // A value the edit box would not hold, so a question that is never asked cannot look like
        // a pass.
        QString behind = "not shown";
        int Ask(const FixedDialog& dialog) override {
            // The scripted ui opens no window of its own, so the active modal widget is still the
            // Save dialog. Its one writable edit is the additional info.
            for (auto* edit : QApplication::activeModalWidget()->findChildren<QLineEdit*>())
                if (!edit->isReadOnly()) behind = edit->text();
            return script.Ask(dialog);
        }
        int RunModal(ModalScreen& screen) override { return script.RunModal(screen); }
        void PumpMessages() override {}
        PrintDocument* ChoosePrinter(PageOrientation orientation) override {
            return script.ChoosePrinter(orientation);
        }
        PrintDocument* ChoosePdfFile(const std::string& folder, const std::string& name,
                                     PageOrientation orientation) override {
            return script.ChoosePdfFile(folder, name, orientation);
        }
        void PrintPreview(PageOrientation orientation,
                          const std::function<void(PrintDocument&)>& print) override {
            script.PrintPreview(orientation, print);
        }
        void PrintSetup() override { script.PrintSetup(); }
    } ui;
    SaveScreen save(root.Dir(), {" ", " ", "BM1"}, test::RecordBuilder().Build(), "", ui);
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        // Setting the text triggers the same check as typing. The slash is removed and Ask is
        // called before setText returns.
        for (auto* edit : dlg->findChildren<QLineEdit*>())
            if (!edit->isReadOnly()) edit->setText("a/b");
        static_cast<QDialog*>(dlg)->reject();
    });
    RunSaveDlg(save, nullptr, ScreenGeometry{});
    ASSERT_NE(ui.script.Last(217), nullptr);
    // The text was read inside Ask, so this proves the order: the box was cleaned first and the
    // message came second.
    EXPECT_EQ(ui.behind, "ab");
    EXPECT_EQ(save.additionalInfo, "ab");
}

}  // namespace
}  // namespace qv
