/*
 * Checks how datum, compensation and gain files are found, read, replaced and written, by running
 * the store on real files in a temporary root. Tests put encoded bytes in the calibration folder
 * or in a gauge ring's subfolder, call the start-up load, the reload or a writer, and compare the
 * calibration values, the names left in the setup and the result. The start-up load makes up for
 * what it cannot read, from the root or with default gains, while the reload reports the failure
 * and keeps the gains in use.
 */
#include "calibration/calibration_store.h"

#include <gtest/gtest.h>

#include <limits>

#include "calibration/calibration_files.h"
#include "support/temp_root.h"

namespace qv {
namespace {

class CalibrationStoreTest : public ::testing::Test {
  protected:
    CalibrationStoreTest() : paths(root.MakePaths()) {
        std::filesystem::create_directories(paths.CalibrationFolder());
    }

    SetupFile Naming(const char* ring, const char* ram, const char* punch) const {
        SetupFile s;
        SetText(s.GaugeRingName, ring);
        SetText(s.RamCalibrationName, ram);
        SetText(s.PunchCalibrationName, punch);
        return s;
    }
    void Put(const std::string& relative, const Bytes& bytes) {
        root.Write(std::filesystem::path("Calibration Files") / relative, bytes);
    }

    // Members are initialised in declaration order and paths is made from root in the constructor,
    // so root must stay first.
    test::TempRoot root;
    Paths paths;
};

TEST_F(CalibrationStoreTest, StartUpReadsTheGaugeRingsFiles) {
    Put("Ring A/datum.inf", EncodeDatum(0.5, -0.25, 1, 3));
    Put("Ring A/compensation.inf", EncodeCompensation({0.1, 0.2, -0.3}));
    Put("Ring A/Ram 1.cal", EncodeGain(0.101f));
    Put("Ring A/Punch 1.cal", EncodeGain(0.171f));
    SetupFile s = Naming("Ring A", "Ram 1", "Punch 1");
    GaugeCalibration c;
    // Site profile 1 has compensation defaults of its own, 0.2, 0.0 and -1.0605, so the vertical
    // 0.2 and the -0.3 checked below can only come from compensation.inf.
    ASSERT_TRUE(LoadAtStartUp(paths, 1, s, c));
    EXPECT_EQ(c.horizontalDatum, 0.5);
    EXPECT_EQ(c.verticalDatum, -0.25);
    EXPECT_EQ(c.calibratedWearBars, 1);
    EXPECT_EQ(c.calibratedOrientation, 3);
    EXPECT_EQ(c.fixtureVertical, 0.2);
    EXPECT_EQ(c.wearBarCompensation, -0.3);
    EXPECT_EQ(c.ramGain, 0.101f);
    EXPECT_EQ(c.punchGain, 0.171f);
    EXPECT_EQ(TextOf(s.GaugeRingName), "Ring A");
}

TEST_F(CalibrationStoreTest, MissingGaugeRingFolderFallsBackToTheRoot) {
    Put("datum.inf", EncodeDatum(0.75, 0.0, 2, 1));
    Put("Ram 1.cal", EncodeGain(0.09f));
    Put("Punch 1.cal", EncodeGain(0.19f));
    // The second name would lead out of the calibration folder. It is treated like a ring whose
    // folder is gone: the load still succeeds, the ring name is cleared and the files come from
    // the root.
    for (const char* ring : {"Gone", "../Setup Files"}) {
        SetupFile s = Naming(ring, "Ram 1", "Punch 1");
        GaugeCalibration c;
        ASSERT_TRUE(LoadAtStartUp(paths, 0, s, c));
        EXPECT_EQ(TextOf(s.GaugeRingName), "") << ring;
        EXPECT_EQ(c.horizontalDatum, 0.75) << ring;
        EXPECT_EQ(c.ramGain, 0.09f) << ring;
        EXPECT_EQ(c.punchGain, 0.19f) << ring;
    }
}

TEST_F(CalibrationStoreTest, MissingGainFileIsReplacedByTheDefault) {
    std::filesystem::create_directories(paths.CalibrationFolder() / "Ring A");
    Put("Ring A/Punch 1.cal", EncodeGain(0.2f));
    SetupFile s = Naming("Ring A", "Worn Ram", "Punch 1");
    GaugeCalibration c;
    c.ramGain = 0.5f;
    ASSERT_TRUE(LoadAtStartUp(paths, 0, s, c));
    EXPECT_EQ(c.ramGain, 0.113f);
    EXPECT_EQ(TextOf(s.RamCalibrationName), "Default Ram");
    EXPECT_EQ(c.punchGain, 0.2f);
    // The default is also saved, in the ring's own folder, so the new name in the setup has a file
    // to open next time.
    EXPECT_EQ(ReadWholeFile(paths.CalibrationFolder() / "Ring A" / "Default Ram.cal"),
              EncodeGain(0.113f));
}

TEST_F(CalibrationStoreTest, AGainNoMeasurementCanUseIsADamagedFileReportedAndReplaced) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), -0.159f}) {
        SCOPED_TRACE(bad);
        Put("Ram 1.cal", EncodeGain(0.1f));
        Put("Punch 1.cal", EncodeGain(bad));
        SetupFile s = Naming("", "Ram 1", "Punch 1");
        GaugeCalibration c;
        // A damaged file makes the result false, where an absent one does not, yet the load still
        // finishes: the punch gets its default and the ram gain is read as usual.
        const FileResult r = LoadAtStartUp(paths, 0, s, c);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("\"Punch 1.cal\" holds no valid gain"), std::string::npos)
            << r.error;
        EXPECT_EQ(c.punchGain, 0.159f);
        EXPECT_EQ(TextOf(s.PunchCalibrationName), "Default Punch");
        EXPECT_EQ(c.ramGain, 0.1f);

        // 0.2 differs from the 0.159 default, so the check after the reload tells a kept gain from
        // a replaced one. The reload names the bad file as the start-up did but leaves the gain
        // alone.
        c.punchGain = 0.2f;
        const FileResult reload = ReloadAfterSetUp(paths, {"", "Ram 1", "Punch 1"}, s, c);
        EXPECT_NE(reload.error.find("\"Punch 1.cal\" holds no valid gain"), std::string::npos)
            << reload.error;
        EXPECT_EQ(c.punchGain, 0.2f);
    }
    // A zero gain is a gain: the calibration screen shows "Gain = 0".
    Put("Punch 1.cal", EncodeGain(0.0f));
    SetupFile s = Naming("", "Ram 1", "Punch 1");
    GaugeCalibration c;
    EXPECT_TRUE(LoadAtStartUp(paths, 0, s, c));
    EXPECT_EQ(c.punchGain, 0.0f);
}

TEST_F(CalibrationStoreTest, UnwritableDefaultGainEndsTheRetryWithTheDefaultInMemory) {
    // A folder where the default file should be makes the write fail.
    std::filesystem::create_directories(paths.CalibrationFolder() / "Default Punch.cal");
    // "Missing" has no file, so the load turns to "Default Punch", which cannot be written. It
    // must stop there with 0.159 in memory and the error in the result; trying the default name
    // again and again would not end.
    SetupFile s = Naming("", "Default Ram", "Missing");
    GaugeCalibration c;
    c.punchGain = 0.5f;
    const FileResult r = LoadAtStartUp(paths, 0, s, c);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("Default Punch.cal"), std::string::npos) << r.error;
    EXPECT_EQ(c.punchGain, 0.159f);
    EXPECT_EQ(TextOf(s.PunchCalibrationName), "Default Punch");
    EXPECT_EQ(c.ramGain, 0.113f);
}

TEST_F(CalibrationStoreTest, MissingCompensationTakesTheSiteDefaultsOnlyAtStartUpInTheRoot) {
    struct Case {
        int siteProfile;
        CompensationFile expected;
    };
    const Case cases[] = {
        {0, {0.0, 0.0, 0.0}},  {1, {0.2, 0.0, -1.5 * 0.707}}, {2, {0.0, 0.5, 0.0}},
        {3, {0.0, 0.0, 0.0}},  {5, {0.3, 0.15, 0.0}},         {6, {0.0, 0.0, -0.6 * 0.707}},
        {12, {0.0, 0.0, 0.0}},
    };
    for (const auto& c : cases) {
        SetupFile s = Naming("", "Default Ram", "Default Punch");
        GaugeCalibration cal;
        // The cases share one folder, so the start-up must not save its defaults as
        // compensation.inf: the zeros of profile 0 would then be read back for profile 1, which
        // expects 0.2.
        LoadAtStartUp(paths, c.siteProfile, s, cal);
        EXPECT_EQ(cal.fixtureHorizontal, c.expected.fixtureHorizontal) << c.siteProfile;
        EXPECT_EQ(cal.fixtureVertical, c.expected.fixtureVertical) << c.siteProfile;
        EXPECT_EQ(cal.wearBarCompensation, c.expected.wearBarCompensation) << c.siteProfile;

        // A gauge ring folder gets no site defaults, and the reload never does.
        std::filesystem::create_directories(paths.CalibrationFolder() / "Ring B");
        SetupFile ring = Naming("Ring B", "Default Ram", "Default Punch");
        GaugeCalibration ringCal;
        LoadAtStartUp(paths, c.siteProfile, ring, ringCal);
        EXPECT_EQ(ringCal.fixtureHorizontal, 0.0);
        // cal still holds the site defaults here, such as 0.3 for profile 5, so the zeros below
        // show the reload clearing them. It finds its two gain files because the start-up above
        // wrote them.
        ASSERT_TRUE(ReloadAfterSetUp(paths, {"", "Default Ram", "Default Punch"}, s, cal));
        EXPECT_EQ(cal.fixtureHorizontal, 0.0) << c.siteProfile;
        EXPECT_EQ(cal.wearBarCompensation, 0.0) << c.siteProfile;
    }
    SetupFile s = Naming("", "Default Ram", "Default Punch");
    GaugeCalibration cal;
    LoadAtStartUp(paths, 1, s, cal);
    EXPECT_NEAR(cal.wearBarCompensation, -1.0605, 1e-12);
}

TEST_F(CalibrationStoreTest, ReloadLooksInTheRootAndNamesWhatIsMissing) {
    Put("Ring A/Ram 2.cal", EncodeGain(0.12f));
    Put("Ring A/compensation.inf", EncodeCompensation({0.0, 0.4, 0.0}));
    Put("Punch 2.cal", EncodeGain(0.16f));
    SetupFile s;
    GaugeCalibration c;
    // Ram 2 is in the ring's folder and Punch 2 only in the root, so each gain has to be looked up
    // on its own. The setup starts blank and takes its names from the request.
    ASSERT_TRUE(ReloadAfterSetUp(paths, {"Ring A", "Ram 2", "Punch 2"}, s, c));
    EXPECT_EQ(TextOf(s.GaugeRingName), "Ring A");
    EXPECT_EQ(TextOf(s.PunchCalibrationName), "Punch 2");
    EXPECT_EQ(c.ramGain, 0.12f);
    EXPECT_EQ(c.punchGain, 0.16f);
    EXPECT_EQ(c.fixtureVertical, 0.4);

    // One missing gain leaves both as they were and makes the result false, although Punch 2 could
    // be read.
    const FileResult r = ReloadAfterSetUp(paths, {"Ring A", "Lost Ram", "Punch 2"}, s, c);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("Lost Ram.cal"), std::string::npos) << r.error;
    EXPECT_EQ(c.ramGain, 0.12f);
    EXPECT_EQ(c.punchGain, 0.16f);
}

TEST_F(CalibrationStoreTest, WrittenFilesAreReadBackAtStartUp) {
    std::filesystem::create_directories(paths.CalibrationFolder() / "Ring C");
    SetupFile s = Naming("Ring C", "Ram C", "Punch C");
    // The datum file takes its wear bars from the setup and its orientation from the last argument
    // of WriteDatum, so 2 and 3 come back as calibratedWearBars and calibratedOrientation.
    s.WearBarPosition = 2;
    GaugeCalibration c;
    c.horizontalDatum = 0.0625;
    c.verticalDatum = -1.5;
    c.fixtureHorizontal = 0.01;
    c.fixtureVertical = 0.02;
    c.wearBarCompensation = -0.03;
    ASSERT_TRUE(WriteDatum(paths, s, c, 3));
    ASSERT_TRUE(WriteCompensation(paths, s, c));
    ASSERT_TRUE(WriteGainFile(paths, s, "Ram C", 0.111f));
    ASSERT_TRUE(WriteGainFile(paths, s, "Punch C", 0.166f));

    GaugeCalibration read;
    ASSERT_TRUE(LoadAtStartUp(paths, 0, s, read));
    EXPECT_EQ(read.horizontalDatum, 0.0625);
    EXPECT_EQ(read.verticalDatum, -1.5);
    EXPECT_EQ(read.calibratedWearBars, 2);
    EXPECT_EQ(read.calibratedOrientation, 3);
    EXPECT_EQ(read.fixtureHorizontal, 0.01);
    EXPECT_EQ(read.fixtureVertical, 0.02);
    EXPECT_EQ(read.wearBarCompensation, -0.03);
    EXPECT_EQ(read.ramGain, 0.111f);
    EXPECT_EQ(read.punchGain, 0.166f);

    // A name with a path separator is refused, and so is a ring whose folder does not exist: where
    // the start-up load would turn to the root, a write fails.
    EXPECT_FALSE(WriteGainFile(paths, s, "a/b", 0.1f));
    EXPECT_FALSE(WriteDatum(paths, Naming("Not there", "", ""), c, 0));
}

TEST_F(CalibrationStoreTest, ZeroCalibrationAgeCountsFromTheLastStamp) {
    VirtualClock clock(1'780'000'000);
    const SetupFile s;
    // Without a stamp the age is counted from time zero, so it equals the clock's whole reading.
    EXPECT_EQ(ZeroCalibrationAge(paths, s, clock), 1'780'000'000);
    ASSERT_TRUE(StampLastZero(paths, s, clock));
    // The clock advances in microseconds while ages are in seconds, so 5'000'000 adds 5. The LL
    // makes the product 64-bit whatever the constant's type.
    clock.Advance(kZeroCalibrationMaxAge * 1'000'000LL + 5'000'000);
    EXPECT_EQ(ZeroCalibrationAge(paths, s, clock), kZeroCalibrationMaxAge + 5);
    EXPECT_EQ(ReadWholeFile(paths.CalibrationFolder() / "last.zcd"), EncodeLastZero(1'780'000'000));
}

TEST_F(CalibrationStoreTest, NewGaugeRingIsCreatedOnlyOnce) {
    ASSERT_TRUE(CreateGaugeRing(paths, "Ring N", 1, 2));
    const auto folder = paths.CalibrationFolder() / "Ring N";
    EXPECT_EQ(ReadWholeFile(folder / "datum.inf"), EncodeDatum(0.0, 0.0, 1, 2));
    EXPECT_EQ(ReadWholeFile(folder / "compensation.inf"), EncodeCompensation({}));

    root.Write("Calibration Files/Ring N/datum.inf", EncodeDatum(1.0, 1.0, 0, 0));
    EXPECT_FALSE(CreateGaugeRing(paths, "Ring N", 0, 0));
    EXPECT_EQ(ReadWholeFile(folder / "datum.inf"), EncodeDatum(1.0, 1.0, 0, 0));
    EXPECT_FALSE(CreateGaugeRing(paths, "../Escape", 0, 0));
    EXPECT_FALSE(CreateGaugeRing(paths, "", 0, 0));
    EXPECT_FALSE(CreateGaugeRing(Paths(root.Dir() / "no root"), "Ring M", 0, 0));
}

TEST_F(CalibrationStoreTest, GainFilesAreListedWithoutTheirExtension) {
    Put("Ring A/Punch 2.cal", EncodeGain(0.1f));
    Put("Ring A/Ram 2.cal", EncodeGain(0.1f));
    Put("Ring A/Default Ram.CAL", EncodeGain(0.1f));  // its name would not open
    Put("Ring A/notes.txt", {1});
    Put("Top.cal", EncodeGain(0.1f));
    const auto listed = ListGainFiles(paths, Naming("Ring A", "", ""));
    EXPECT_EQ(listed, (std::vector<std::string>{"Punch 2", "Ram 2"}));
    SetupFile s;
    GaugeCalibration c;
    // Each listed name must open as it stands. One name serves for ram and punch alike, since a
    // gain file does not say which of the two it is for.
    for (const auto& name : listed)
        EXPECT_TRUE(ReloadAfterSetUp(paths, {"Ring A", name, name}, s, c)) << name;
    EXPECT_EQ(ListGainFiles(paths, Naming("", "", "")), std::vector<std::string>{"Top"});
    ASSERT_TRUE(WriteDefaultGainFile(paths, Naming("Ring A", "", ""), GainKind::Punch));
    EXPECT_EQ(ReadWholeFile(paths.CalibrationFolder() / "Ring A" / "Default Punch.cal"),
              EncodeGain(0.159f));
}

}  // namespace
}  // namespace qv
