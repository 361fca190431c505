/*
 * Checks two small settings files, one holding a flag and one a set-up name, by saving, loading
 * and looking at the raw bytes on disk.
 */
#include <gtest/gtest.h>

#include "model/preferences_file.h"
#include "model/setup_name_file.h"
#include "support/temp_root.h"

namespace qv {
namespace {

TEST(PreferencesFileTest, ReadsTheFlagAndDefaultsToZero) {
    test::TempRoot root;
    const Paths paths = root.MakePaths();
    Settings s;
    // Set to 1 first, so the 0 below proves that loading without a file resets the flag and does
    // not just leave it alone.
    s.CalibrationNoticeSeen = 1;
    LoadPreferences(paths, s);
    EXPECT_EQ(s.CalibrationNoticeSeen, 0);

    s.CalibrationNoticeSeen = 1;
    ASSERT_TRUE(SavePreferences(paths, s));
    // The flag takes four bytes, lowest first; two bytes are too few and decode to 0 below.
    EXPECT_EQ(ReadWholeFile(PreferencesFilePath(paths)), (Bytes{1, 0, 0, 0}));
    s.CalibrationNoticeSeen = 0;
    LoadPreferences(paths, s);
    EXPECT_EQ(s.CalibrationNoticeSeen, 1);

    EXPECT_EQ(DecodePreferences(Bytes{1, 0}), 0);
}

TEST(SetupNameFileTest, HoldsTheFileNamePaddedToFiftyBytes) {
    test::TempRoot root;
    const Paths paths = root.MakePaths();
    EXPECT_FALSE(ReadSetupNameFile(paths));
    ASSERT_TRUE(SaveSetupName(paths, "Line 3"));
    const auto bytes = ReadWholeFile(SetupNameFilePath(paths));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 50u);
    EXPECT_EQ(ReadSetupNameFile(paths), "Line 3.stp");

    // A short file gives what it holds; no terminator is needed.
    EXPECT_EQ(DecodeSetupNameFile(Bytes{'A', '.', 's', 't', 'p'}), "A.stp");
    // At most 49 characters are taken, one less than the 50 bytes of the field, even when no
    // terminator is found.
    EXPECT_EQ(DecodeSetupNameFile(Bytes(60, 'x')), std::string(49, 'x'));
}

TEST(SetupNameFileTest, StripsOnlyTheSetupExtension) {
    EXPECT_EQ(StripSetupExtension("Line 3.stp"), "Line 3");
    EXPECT_EQ(StripSetupExtension("Line 3.STP"), "Line 3");
    EXPECT_EQ(StripSetupExtension("Line 3"), "Line 3");
    EXPECT_EQ(StripSetupExtension(".stp"), "");
}

}  // namespace
}  // namespace qv
