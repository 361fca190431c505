/*
 * Checks that the table of modal screens and the windows registered with QtUi agree, and how those
 * windows open. RegisterScreens fills the QtUi with runners, and a screen is then run through the
 * one for its dialog number. A window that really opens is closed by a timer, since running it
 * blocks the test.
 */
#include "app/qt/screen_registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QTimer>
#include <set>
#include <stdexcept>

#include "app/app_state.h"
#include "app/modal_screens.h"
#include "calibration/calibration_dialogs.h"
#include "platform/form_screen.h"
#include "platform/qt/qt_ui.h"
#include "platform/scripted_ui.h"
#include "record/comments_screen.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// The state talks to a ScriptedUi while the windows are registered on the QtUi. Members are built
// in order, so root, clock and scripted must stay above state.
struct Registry {
    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi scripted;
    AppState state{root.MakePaths(), clock, scripted};
    QtUi ui;
};

TEST(ScreenRegistryTest, EveryModalScreenHasItsWindow) {
    Registry r;
    RegisterScreens(r.ui, r.state);
    for (const ModalScreenEntry& screen : ModalScreens())
        EXPECT_TRUE(r.ui.HasRunner(screen.dialogId)) << screen.dialogId << " " << screen.name;
}

TEST(ScreenRegistryTest, EveryModalScreenHasItsOwnNumber) {
    std::set<int> numbers;
    for (const ModalScreenEntry& screen : ModalScreens())
        EXPECT_TRUE(numbers.insert(screen.dialogId).second)
            << screen.dialogId << " " << screen.name;
}

// The runner is filed under the comments number but takes a FormScreen, so the number matches and
// the type does not.
TEST(ScreenRegistryTest, AScreenOfAnotherTypeThanItsWindowsIsRefused) {
    QtUi ui;
    ui.RegisterScreen<FormScreen>([](FormScreen&, QWidget*) { return kIdOk; }, kCommentsDialog);
    CommentsScreen comments;
    EXPECT_THROW(ui.RunModal(comments), std::logic_error);
}

// Below 744 pixels the cradle's finish is fitted to the display and scrolls,
// as the tall screens do; the other forms keep their own size.
TEST(ScreenRegistryTest, CradleFinishScrollsOnASmallDisplay) {
    Registry r;
    r.state.geometry.ScreenWidth = 1277;
    r.state.geometry.ScreenHeight = 716;
    RegisterScreens(r.ui, r.state);
    const auto shown = [&r](FormScreen form) {
        QSize size;
        bool scrolls = false;
        // Queued before Run(), which blocks in its own event loop; the timer fires there, measures
        // the window and rejects it.
        QTimer::singleShot(0, [&] {
            auto* dlg = static_cast<QDialog*>(QApplication::activeModalWidget());
            size = dlg->size();
            scrolls = dlg->findChild<QScrollArea*>() != nullptr;
            dlg->reject();
        });
        EXPECT_EQ(form.Run(r.ui), form.CloseAnswer()) << "Esc";
        return std::pair(scrolls, size);
    };
    EXPECT_EQ(shown(CradleFinishScreen({}, {}, false)), std::pair(true, QSize(1277, 712)));
    EXPECT_FALSE(shown(KnownAlignmentScreen(false)).first);
}

}  // namespace
}  // namespace qv
