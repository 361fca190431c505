#include "app/qt/screen_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "app/app_state.h"
#include "app/modal_screens.h"
#include "platform/form_screen.h"
#include "platform/qt/qt_ui.h"
#include "platform/scripted_ui.h"
#include "record/comments_screen.h"
#include "support/temp_root.h"

namespace qv {
namespace {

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

TEST(ScreenRegistryTest, AScreenOfAnotherTypeThanItsWindowsIsRefused) {
    QtUi ui;
    ui.RegisterScreen<FormScreen>([](FormScreen&, QWidget*) { return kIdOk; }, kCommentsDialog);
    CommentsScreen comments;
    EXPECT_THROW(ui.RunModal(comments), std::logic_error);
}

}  // namespace
}  // namespace qv
