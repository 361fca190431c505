// qvn-cli calibrate against the root's simulated gauge ring, run as a user
// runs it: the files it writes and what it refuses.

#include <gtest/gtest.h>

#include "calibration/calibration_files.h"
#include "platform/files.h"
#include "support/run_cli.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::Quoted;
using test::RunCli;

// Reads the first number stored under the key in the JSON text. The 3 skips two quotes and the
// colon, and stod stops at the comma or brace after the number. A key that is not found gives
// 1e300, which fails the comparisons here instead of throwing.
double Number(const std::string& json, const std::string& key) {
    const auto at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return 1e300;
    return std::stod(json.substr(at + key.size() + 3));
}

TEST(CalibrateCommandTest, ZeroAndGainWriteTheProgramsFiles) {
    test::TempRoot root;
    const std::string at = " --root " + Quoted(root.Dir());
    const auto folder = root.Dir() / "Calibration Files";
    for (const char* hardware : {"usb", "pccard"}) {
        // The default machine's cradle fixture: 0.5 thou right, 0.3 thou high.
        const auto cradle =
            RunCli(std::string("calibrate zero --method cradle --hardware ") + hardware + at);
        ASSERT_EQ(cradle.exitCode, 0) << hardware;
        EXPECT_NEAR(Number(cradle.out, "fixtureHorizontal"), 0.5, 0.05) << cradle.out;
        EXPECT_NEAR(Number(cradle.out, "fixtureVertical"), 0.3, 0.05) << cradle.out;
        const auto datum = DecodeDatum(*ReadWholeFile(folder / "datum.inf"));
        ASSERT_TRUE(datum);
        // Exact equality holds only if the JSON carries enough digits to give back the same
        // double.
        EXPECT_EQ(datum->horizontalDatum, Number(cradle.out, "horizontalDatum"));
        // Three 8-byte doubles: the two fixture offsets and the wear-bar compensation.
        EXPECT_EQ(ReadWholeFile(folder / "compensation.inf")->size(), 24u);
        EXPECT_EQ(ReadWholeFile(folder / "last.zcd")->size(), 4u);
    }
    const auto known = RunCli("calibrate zero --method known --known-h 1.2 --known-v 0.8" + at);
    EXPECT_EQ(known.exitCode, 0);

    const auto gain = RunCli("calibrate gain --thickness 8 --name Sleeve --punch" + at);
    ASSERT_EQ(gain.exitCode, 0);
    const float g = *DecodeGain(*ReadWholeFile(folder / "Sleeve.cal"));
    EXPECT_NEAR(g, 0.159, 0.159 * 0.01);
    // The printed value is read as a double, so it is narrowed to float before it is compared with
    // the stored gain.
    EXPECT_EQ(static_cast<float>(Number(gain.out, "punchGain")), g);
    EXPECT_NE(gain.out.find("\"PunchCalibrationName\":\"Sleeve\""), std::string::npos);

    // The name exists now: refused without --replace, the file kept.
    const auto again = RunCli("calibrate gain --thickness 6 --name Sleeve --ram" + at);
    // Exit code 1 means the program refused the job; a malformed command line gives 2, as the next
    // test checks.
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(*DecodeGain(*ReadWholeFile(folder / "Sleeve.cal")), g);
    // The same command passes once --replace is given, so the existing name alone caused the
    // refusal.
    EXPECT_EQ(RunCli("calibrate gain --thickness 6 --name Sleeve --ram --replace" + at).exitCode,
              0);
}

TEST(CalibrateCommandTest, RefusesBadInput) {
    test::TempRoot root;
    const std::string at = " --root " + Quoted(root.Dir());
    // These lines leave out a required option, name an unknown method, give an option of the other
    // method, ask for both gains at once or enter a thickness that is not above zero.
    for (const char* args :
         {"calibrate", "calibrate zero", "calibrate zero --method sideways",
          "calibrate zero --method cradle --known-h 1", "calibrate zero --method known --known-h x",
          "calibrate gain --name A", "calibrate gain --thickness 0 --name A",
          "calibrate gain --thickness -2 --name A", "calibrate gain --thickness 8",
          "calibrate gain --thickness 8 --name A "
          "--punch --ram"})
        EXPECT_EQ(RunCli(args + at).exitCode, 2) << args;
    // A name that cannot be a file name is the program's own refusal.
    EXPECT_EQ(RunCli("calibrate gain --thickness 8 --name 'a/b'" + at).exitCode, 1);
    EXPECT_FALSE(ReadWholeFile(root.Dir() / "Calibration Files" / "a"));
}

}  // namespace
}  // namespace qv
