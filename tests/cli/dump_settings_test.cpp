// qvn-cli dump over settings, set-up and calibration files.

#include <gtest/gtest.h>

#include "calibration/calibration_files.h"
#include "model/preferences_file.h"
#include "model/setup_codec.h"
#include "model/setup_name_file.h"
#include "model/units_file.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::Quoted;
using test::RunCli;

// Writes each encoded file into the root, dumps it and looks for every expected part in the
// output. A failed check names the file and the loop goes on to the next one.
TEST(DumpSettingsTest, EachFileKindPrintsItsFieldNames) {
    test::TempRoot root;
    Settings settings;
    // 0.1f has no exact binary form. The dump is expected to print 0.1, not the digits that appear
    // when the float is widened to double.
    settings.AlarmForwardStroke = 0.1f;
    settings.CalibrationNoticeSeen = 1;
    SetupFile setup = DefaultSetup();
    setup.MarkerCount = 1;
    setup.Markers[0].Angle = 180;
    SetText(setup.Markers[0].Text, "DOME \"A\"");
    // The part looked for ends in a comma, so 0.3 with more digits after it, such as 0.30000001,
    // would not match.
    setup.Positions[1].RecognitionRatio = 0.3f;
    // An older file's text in a Windows code page next to text in UTF-8: the
    // output stays valid UTF-8.
    SetupFile oldText = setup;
    SetText(oldText.GaugeRingName, "Ring \xB0 2");
    SetText(oldText.Markers[0].Text, "5 \xC2\xB5m, cut \xE2\x82");

    // The expected strings are separate pieces of the output, searched for without regard to their
    // order. Long set-ups list a few telling pieces; short files give their whole line, newline
    // included.
    struct Case {
        const char* file;
        Bytes bytes;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"units.ini",
         EncodeUnits(settings),
         {"{\"Units\":1,\"ShowMarkers\":0,\"ZeroingMethod\":0,\"FastBodymaker\":1,"
          "\"AlarmForwardStroke\":0.1,\"AlarmDomeStation\":5,\"AlarmStaticToolpack\":1,"
          "\"DataFolder\":\"C:\\\\Quorvane\\\\Data Files\",\"HardwareType\":1,\"BoardNumber\":0,"
          "\"AlarmReturnStroke\":4,\"ToolpackAdjustMethod\":0,\"AutoStop\":0,"
          "\"AutoStopSeconds\":30}\n"}},
        {"preferences.ini", EncodePreferences(settings), {"{\"CalibrationNoticeSeen\":1}\n"}},
        {"setupname.ini", EncodeSetupNameFile("Line 3"), {"{\"SetupName\":\"Line 3\"}\n"}},
        {"Line 3.stp",
         EncodeSetup(setup),
         {"{\"Version\":237,\"BodymakerType\":0,",
          "\"CompensationFactor\":1,\"InRangeVolts\":9.5,\"GaugeRingName\":\"\","
          "\"RamCalibrationName\":\"Default Ram\",",
          "\"Positions\":[{\"Name\":\"1st IRON\",\"Enabled\":1,\"RecognitionRatio\":0.7,"
          "\"ZoneWidth\":220,\"ZoneOffset\":0,\"ForwardStart\":79,\"ForwardEnd\":103,"
          "\"DomingEnabled\":1,\"DomingStart\":124,\"DomingEnd\":244,\"ReturnStart\":265,"
          "\"ReturnEnd\":289,\"ZoneFrom\":70,\"ZoneTo\":290},{\"Name\":\"3rd IRON\"",
          "\"RecognitionRatio\":0.3,",
          "\"MarkerCount\":1,\"Markers\":[{\"Angle\":180,\"Text\":\"DOME \\\"A\\\"\"}]}\n"}},
        {"Old.stp",
         EncodeSetup(oldText),
         {"\"GaugeRingName\":\"Ring \\u00b0 2\",",
          "\"Markers\":[{\"Angle\":180,\"Text\":\"5 \xC2\xB5m, cut \\u00e2\\u201a\"}]"}},
        {"Default Punch.CAL", EncodeGain(0.159f), {"{\"gain\":0.159}\n"}},
        {"datum.inf",
         EncodeDatum(0.25, -1.0 / 3, 2, 1),
         {"{\"horizontalDatum\":0.25,\"verticalDatum\":-0.3333333333333333,"
          "\"calibratedWearBars\":2,\"calibratedOrientation\":1}\n"}},
        {"compensation.inf",
         EncodeCompensation({0.2, 0.0, -1.0605}),
         {"{\"fixtureHorizontal\":0.2,\"fixtureVertical\":0,\"wearBarCompensation\":-1.0605}\n"}},
        {"last.zcd", EncodeLastZero(1'780'000'123), {"{\"time\":1780000123}\n"}},
    };
    for (const auto& c : cases) {
        // The file is written under the case's own name, which for entries such as datum.inf and
        // compensation.inf is the visible difference between two kinds with the same extension.
        const auto run = RunCli("dump " + Quoted(root.Write(c.file, c.bytes)));
        EXPECT_EQ(run.exitCode, 0) << c.file;
        for (const auto& part : c.expected)
            EXPECT_NE(run.out.find(part), std::string::npos) << c.file << ": " << run.out;
    }
}

TEST(DumpSettingsTest, SiteProfileChangesTheOldestSetup) {
    test::TempRoot root;
    // A set-up of 44 zero bytes is accepted, and its output depends on the site profile: without
    // one the wear-bar position and orientation print as 0 and 0, with profile 3 as 1 and 1.
    const auto path = Quoted(root.Write("old.stp", Bytes(44, 0)));
    EXPECT_NE(RunCli("dump " + path).out.find("\"WearBarPosition\":0,\"GaugeOrientation\":0"),
              std::string::npos);
    EXPECT_NE(RunCli("dump " + path + " --site-profile 3")
                  .out.find("\"WearBarPosition\":1,\"GaugeOrientation\":1"),
              std::string::npos);
}

TEST(DumpSettingsTest, BadInputFailsWithoutOutput) {
    test::TempRoot root;
    // The files are all written while this array is built, before the first run. a.stp has the 44
    // bytes accepted in the test above, so there it is the profile number 13 that has to cause the
    // failure.
    const std::string cases[] = {
        "dump " + Quoted(root.Write("short.stp", Bytes(100, 0))),
        "dump " + Quoted(root.Write("x.cal", Bytes(3, 0))),
        "dump " + Quoted(root.Write("datum.inf", Bytes(19, 0))),
        "dump " + Quoted(root.Write("notes.txt", Bytes(4, 0))),
        "dump " + Quoted(root.Dir() / "missing.stp"),
        "dump " + Quoted(root.Write("a.stp", Bytes(44, 0))) + " --site-profile 13",
        "dump",
    };
    for (const auto& args : cases) {
        const auto run = RunCli(args);
        EXPECT_NE(run.exitCode, 0) << args;
        // Standard output must stay empty on failure, so that a program reading the JSON never
        // gets part of a document.
        EXPECT_EQ(run.out, "") << args;
    }
}

}  // namespace
}  // namespace qv
