// The set-up editor's values reach the next measurement: the windows, the
// zone offset and the domer angles edited and saved are the ones it uses.

#include <gtest/gtest.h>

#include "app/setup_screen.h"
#include "app/startup.h"
#include "dynamic/measurement_fixture.h"
#include "platform/form_screen.h"

namespace qv {
namespace {

TEST(SetupToMeasurement, EditedWindowsZoneAndDomerAnglesAreUsed) {
    test::MeasurementRig m(test::MachineAt(1, 250, true), true, false);
    // An installation on disk: the default set-up and its gain files.
    ASSERT_TRUE(CreateInstallationFolders(m.app.paths));
    ASSERT_TRUE(CreateDefaultSetup(m.app.paths, m.app.setup, m.app.settings, m.app.calibration));
    m.app.setup.AutoTrigger = 0;
    m.ui.replies = {
        std::function<int(ModalScreen&)>([](ModalScreen& s) {
            auto& screen = static_cast<SetupScreen&>(s);
            screen.ChooseAutoTrigger(false);
            screen.TypeBox(1027, "2");   // offset: zone 72 to 292
            screen.TypeBox(1028, "84");  // forward window 84 to 116
            screen.TypeBox(1029, "116");
            screen.TypeBox(1035, "166");  // 'JUST BEFORE DOMER'
            screen.TypeBox(1036, "184");  // 'IN DOMER'
            return kIdOk;
        }),
        std::function<int(ModalScreen&)>([](ModalScreen& s) {
            static_cast<FormScreen&>(s).items.at(0).value = "Line 1";
            return kIdOk;
        }),
    };
    SetupScreenServices services{m.app.paths, 0, m.ui, nullptr};
    ASSERT_TRUE(EditSetup({m.app.settings, m.app.setup, m.app.calibration}, services));
    EXPECT_EQ(m.app.settings.SetupName, "Line 1");
    EXPECT_EQ(m.app.setup.Positions[0].ZoneFrom, 72);

    ASSERT_EQ(m.Run(1, 6).strokesCaptured, 6);
    const MeasurementRecord& r = m.Record();
    // The stored window runs between the centres of its outer points.
    EXPECT_FLOAT_EQ(r.ForwardWindowStart, 84 + 32.0f / 32);
    EXPECT_FLOAT_EQ(r.ForwardWindowEnd, 116 - 32.0f / 32);
    EXPECT_EQ(r.BeforeDomerStart, 166);
    EXPECT_EQ(r.InDomerStart, 184);
    EXPECT_EQ(TextOf(r.GaugePositionName), "1st IRON");
}

}  // namespace
}  // namespace qv
