// qvn-cli setup and options: show as JSON, set with the screens' checks.

#include <gtest/gtest.h>

#include "calibration/calibration_files.h"
#include "calibration/setup_store.h"
#include "model/setup_codec.h"
#include "model/setup_name_file.h"
#include "model/units_file.h"
#include "platform/binio.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::Quoted;
using test::RunCli;

// Gives each test a root with one default set-up and the ram and punch calibration files. The
// default set-up refers to "Default Ram" by name, so that file has to be there for the name to
// resolve.
class SetupCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root.Write("Setup Files/Line 3.stp", EncodeSetup(DefaultSetup()));
        root.Write("Calibration Files/Default Ram.cal", EncodeGain(0.113f));
        root.Write("Calibration Files/Default Punch.cal", EncodeGain(0.159f));
    }
    test::CliRun Cli(const std::string& args) {
        return RunCli(args + " --root " + Quoted(root.Dir()));
    }
    // Reads the set-up back from the file, so a test checks what was stored and not just what the
    // command printed. The file must exist, because the result of the read is dereferenced
    // unchecked.
    SetupFile OnDisk() const {
        SetupFile s;
        DecodeSetup(*ReadWholeFile(root.Dir() / "Setup Files" / "Line 3.stp"), 0, s);
        return s;
    }
    test::TempRoot root;
};

TEST_F(SetupCommandTest, ShowPrintsTheNamedOrTheCurrentSetup) {
    const auto named = Cli("setup show 'Line 3'");
    ASSERT_EQ(named.exitCode, 0);
    EXPECT_NE(named.out.find("\"BeforeDomerAngle\":164"), std::string::npos);
    EXPECT_NE(named.out.find("\"Name\":\"1st IRON\""), std::string::npos);
    // Without a name: the set-up setupname.ini names, else "Default".
    EXPECT_EQ(Cli("setup show").exitCode, 1);
    root.Write("setupname.ini", EncodeSetupNameFile("Line 3"));
    EXPECT_EQ(Cli("setup show").out, named.out);
    // A name with a path in it is refused as a usage error and not looked up as a missing set-up,
    // which would give 1.
    EXPECT_EQ(Cli("setup show ../x").exitCode, 2);
}

TEST_F(SetupCommandTest, SetChecksAndWritesTheValues) {
    // Positions count from 1 on the command line and from 0 in the record, so Position2 is
    // Positions[1]. Arguments with a space are quoted for the shell.
    const auto run =
        Cli("setup set 'Line 3' BeforeDomerAngle=170 Position2.ZoneOffset=12 "
            "Position2.ForwardStart=120 "
            "Position1.Enabled=0 BodymakerType=3 GaugeOrientation=2 'Marker=150:Dome entry' "
            "Position2.Name='DIE END' CompensationFactor=1.5");
    ASSERT_EQ(run.exitCode, 0);
    const SetupFile s = OnDisk();
    EXPECT_EQ(s.BeforeDomerAngle, 170);
    EXPECT_EQ(s.Positions[1].ZoneOffset, 12);
    // The zone's ends are derived, not set. With offset 0 the default zone of 70 to 290 has its
    // middle at 180; here 119 to 265 has its middle at 192, which is 180 plus the offset of 12.
    EXPECT_EQ(s.Positions[1].ZoneFrom, 119);
    EXPECT_EQ(s.Positions[1].ZoneTo, 265);
    EXPECT_EQ(s.Positions[1].ForwardStart, 120);
    EXPECT_EQ(TextOf(s.Positions[1].Name), "DIE END");
    EXPECT_EQ(s.Positions[0].Enabled, 0);
    // A vertical bodymaker stores orientation 1 and no compensation factor.
    EXPECT_EQ(s.GaugeOrientation, 1);
    EXPECT_EQ(s.CompensationFactor, 1.0f);
    EXPECT_EQ(s.MarkerCount, 1);
    EXPECT_EQ(TextOf(s.Markers[0].Text), "Dome entry");
    EXPECT_NE(run.out.find("\"ZoneFrom\":119"), std::string::npos);
}

TEST_F(SetupCommandTest, RefusedValuesWriteNothing) {
    // The bytes are kept to compare the whole file at the end, which would reveal even a change to
    // a field that no check names.
    const Bytes before = *ReadWholeFile(root.Dir() / "Setup Files" / "Line 3.stp");
    // Many of these sit just past a limit, such as 361 degrees, an offset of -101 or a name of 21
    // characters. Others name something that can't be set: an unknown field, a third position, the
    // version or the derived ZoneFrom.
    for (const char* assignment :
         {"InDomerAngle=99", "Position1.ForwardEnd=361", "Position1.ZoneOffset=-101",
          "CompensationFactor=2.5", "GaugeRingName=Missing", "GaugeRingName=../x",
          "RamCalibrationName=Nothing", "Nonsense=1", "Position3.Name=x", "Version=200",
          "Position1.ZoneWidth=100", "Position2.ZoneFrom=5", "InRangeVolts=8",
          "Position1.Enabled=2", "BodymakerType=4", "'Position1.Name=TWENTY-ONE CHARACTERS'"}) {
        const auto run = Cli(std::string("setup set 'Line 3' ") + assignment);
        EXPECT_EQ(run.exitCode, 1) << assignment;
        EXPECT_TRUE(run.out.empty()) << assignment;
    }
    // An argument without "=" is malformed and gives 2; a set-up that does not exist gives 1.
    EXPECT_EQ(Cli("setup set 'Line 3' BeforeDomerAngle").exitCode, 2);
    EXPECT_EQ(Cli("setup set Missing BeforeDomerAngle=170").exitCode, 1);
    EXPECT_EQ(*ReadWholeFile(root.Dir() / "Setup Files" / "Line 3.stp"), before);
}

TEST_F(SetupCommandTest, OptionsShowAndSet) {
    const auto shown = Cli("options show");
    ASSERT_EQ(shown.exitCode, 0);
    EXPECT_NE(shown.out.find("\"HardwareType\":1"), std::string::npos);  // no units.ini
    ASSERT_EQ(Cli("options set Units=0 AlarmForwardStroke=3 AutoStop=1 AutoStopSeconds=45 "
                  "HardwareType=0 BoardNumber=7")
                  .exitCode,
              0);
    // Read back with LoadUnits from the same root, which shows that the command stored the values
    // in the form the loader reads.
    Settings s;
    LoadUnits(root.MakePaths(), s);
    EXPECT_EQ(s.Units, 0);
    EXPECT_EQ(s.AlarmForwardStroke, 3.0f);
    EXPECT_EQ(s.AutoStopSeconds, 45);
    EXPECT_EQ(s.HardwareType, 0);
    EXPECT_EQ(s.BoardNumber, 7);
    for (const char* bad :
         {"BoardNumber=100", "AutoStopSeconds=0", "Units=2", "AlarmDomeStation=x", "Colour=red"})
        EXPECT_EQ(Cli(std::string("options set ") + bad).exitCode, 1) << bad;
    EXPECT_EQ(Cli("options frob").exitCode, 2);
    // Loaded again after the refused values, so that the 7 set earlier is checked against the file
    // as it is now.
    LoadUnits(root.MakePaths(), s);
    EXPECT_EQ(s.BoardNumber, 7);
}

}  // namespace
}  // namespace qv
