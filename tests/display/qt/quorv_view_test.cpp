/*
 * Paints the view widget with nothing loaded, checks its background colour, then paints it again
 * to make sure that the startup signal comes only once.
 */
#include "display/qt/quorv_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/app_state.h"
#include "platform/scripted_ui.h"
#include "support/temp_root.h"

namespace qv {
namespace {

TEST(QuorvView, EmptyViewPaintsTheEmptyColourAndAsksForTheStartupBoxOnce) {
    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state(root.MakePaths(), clock, ui);
    CQuorvView view(state);
    view.resize(640, 400);
    int asked = 0;
    QObject::connect(&view, &CQuorvView::StartupInfoDue, [&] { ++asked; });
    const QImage first = view.grab().toImage();
    EXPECT_EQ(first.pixelColor(100, 100), QColor(236, 234, 214));
    view.Redraw();
    view.grab();
    // Lets queued deliveries run before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace qv
