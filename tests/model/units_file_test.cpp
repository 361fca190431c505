/*
 * Checks how "units.ini" is decoded when it is whole, cut short, damaged or missing, and that
 * saving and loading agree. The layout the tests rely on is seven 4-byte fields, a 4-byte text
 * length at byte 28, the data folder's text, then six more 4-byte fields. The tests start from
 * settings filled with unusual values, encode them, and compare through the UnitsFields table, so
 * a failure names its field.
 */
#include "model/units_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/settings_fields.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// Every setting of "units.ini" with a value unlike its defaults.
Settings Distinct() {
    Settings s;
    s.Units = 0;
    s.ShowMarkers = 1;
    s.ZeroingMethod = 2;
    s.FastBodymaker = 0;
    s.AlarmForwardStroke = 2.5f;
    s.AlarmDomeStation = 6.25f;
    s.AlarmStaticToolpack = 0.1f;
    s.DataFolder = "D:\\Plant data";
    // A file too short to hold this field gives 0 and a missing file gives 1, so 1 shows whether
    // the value really came from a truncated file.
    s.HardwareType = 1;
    s.BoardNumber = 7;
    s.AlarmReturnStroke = 3.3f;
    s.ToolpackAdjustMethod = 1;
    s.AutoStop = 1;
    s.AutoStopSeconds = 120;
    return s;
}

// The settings in file order, so an expected value can take the first k from the file.
using Copy = std::function<void(const Settings&, Settings&)>;
// The order here must follow the byte layout, because the length test applies the first k entries
// for a file that holds k fields. DataFolder is the eighth, the only one of variable length.
const std::vector<Copy>& FieldsInFileOrder() {
    static const std::vector<Copy> fields = {
        [](const Settings& a, Settings& b) { b.Units = a.Units; },
        [](const Settings& a, Settings& b) { b.ShowMarkers = a.ShowMarkers; },
        [](const Settings& a, Settings& b) { b.ZeroingMethod = a.ZeroingMethod; },
        [](const Settings& a, Settings& b) { b.FastBodymaker = a.FastBodymaker; },
        [](const Settings& a, Settings& b) { b.AlarmForwardStroke = a.AlarmForwardStroke; },
        [](const Settings& a, Settings& b) { b.AlarmDomeStation = a.AlarmDomeStation; },
        [](const Settings& a, Settings& b) { b.AlarmStaticToolpack = a.AlarmStaticToolpack; },
        [](const Settings& a, Settings& b) { b.DataFolder = a.DataFolder; },
        [](const Settings& a, Settings& b) { b.HardwareType = a.HardwareType; },
        [](const Settings& a, Settings& b) { b.BoardNumber = a.BoardNumber; },
        [](const Settings& a, Settings& b) { b.AlarmReturnStroke = a.AlarmReturnStroke; },
        [](const Settings& a, Settings& b) { b.ToolpackAdjustMethod = a.ToolpackAdjustMethod; },
        [](const Settings& a, Settings& b) { b.AutoStop = a.AutoStop; },
        [](const Settings& a, Settings& b) { b.AutoStopSeconds = a.AutoStopSeconds; },
    };
    return fields;
}

void ExpectUnitsEqual(const Settings& a, const Settings& b, const std::string& where) {
    for (const SettingsField& field : UnitsFields())
        std::visit(
            [&](auto member) { EXPECT_EQ(a.*member, b.*member) << field.name << ", " << where; },
            field.member);
}

TEST(UnitsFileTest, EveryAcceptedLengthTakesItsFieldsAndDefaultsTheRest) {
    const Settings source = Distinct();
    const Bytes full = EncodeUnits(source);
    // The stored text takes one byte more than the string. For "D:\\Plant data" that is 13 + 1 =
    // 14, which makes the whole file 56 + 14 = 70 bytes.
    const std::size_t n = source.DataFolder.size() + 1;
    ASSERT_EQ(full.size(), 56 + n);

    struct Case {
        std::size_t length;
        int fieldsFromFile;
    };
    // A field counts only when all its bytes are there. Length 32 ends right after the text
    // length, so the folder is still lacking and 7 fields remain; 38 + n has two bytes of the
    // tenth field and keeps 9; 3 bytes do not make even one.
    const Case cases[] = {
        {4, 1},       {8, 2},       {12, 3},      {16, 4},     {20, 5},      {24, 6},
        {28, 7},      {32, 7},      {32 + n, 8},  {36 + n, 9}, {40 + n, 10}, {44 + n, 11},
        {48 + n, 12}, {52 + n, 13}, {56 + n, 14}, {38 + n, 9}, {3, 0},
    };
    for (const auto& c : cases) {
        Settings expected;          // the defaults for a lacking field...
        expected.HardwareType = 0;  // ...differ from a missing file's only here
        for (int i = 0; i < c.fieldsFromFile; ++i) FieldsInFileOrder()[i](source, expected);

        // Starting from the source values rather than defaults exposes a field that DecodeUnits
        // leaves untouched instead of resetting.
        Settings read = source;
        DecodeUnits(std::span(full).first(c.length), read);
        ExpectUnitsEqual(read, expected, "length " + std::to_string(c.length));
    }
}

TEST(UnitsFileTest, MissingFileAndFourByteFileGiveTheirDefaults) {
    test::TempRoot root;
    // The settings hold other values beforehand, so LoadUnits must reset them when there is no
    // file, not just return.
    Settings s = Distinct();
    LoadUnits(root.MakePaths(), s);
    ExpectUnitsEqual(s, Settings{}, "no file");
    EXPECT_EQ(s.HardwareType, 1);

    // Four zero bytes hold the first field only. Units comes from the file, and the rest take the
    // short-file defaults, where HardwareType is 0 and not the 1 seen above.
    root.Write("units.ini", {0, 0, 0, 0});
    LoadUnits(root.MakePaths(), s);
    EXPECT_EQ(s.Units, 0);
    EXPECT_EQ(s.FastBodymaker, 1);
    EXPECT_EQ(s.AlarmForwardStroke, 2.0f);
    EXPECT_EQ(s.AlarmDomeStation, 5.0f);
    EXPECT_EQ(s.AlarmStaticToolpack, 1.0f);
    EXPECT_EQ(s.AlarmReturnStroke, 4.0f);
    EXPECT_EQ(s.DataFolder, "C:\\Quorvane\\Data Files");
    EXPECT_EQ(s.HardwareType, 0);
    EXPECT_EQ(s.AutoStopSeconds, 30);
}

TEST(UnitsFileTest, DataFolderLengthBeyondTheFileKeepsTheDefaultAndStops) {
    Bytes bytes = EncodeUnits(Distinct());
    for (const std::int32_t n : {-1, 1000, 0}) {
        // Bytes 28 to 31 are the text length, low byte first: 1000 is 0x3E8 and becomes E8 03 00
        // 00, and -1 becomes four FF bytes.
        bytes[28] = static_cast<std::uint8_t>(n);
        bytes[29] = static_cast<std::uint8_t>(n >> 8);
        bytes[30] = bytes[31] = n < 0 ? 0xff : 0;
        Settings s;
        DecodeUnits(bytes, s);
        EXPECT_EQ(s.DataFolder, "C:\\Quorvane\\Data Files") << n;
        // This field lies at bytes 24 to 27, before the bad length, so it still comes from the
        // file.
        EXPECT_EQ(s.AlarmStaticToolpack, 0.1f) << n;
        // After a length of -1 or 1000 the fields behind the text keep the short-file default,
        // here 0 instead of the encoded 7. For 0 the board number is left unchecked, since the old
        // text still sits at byte 32, right after the length.
        if (n != 0) {
            EXPECT_EQ(s.BoardNumber, 0) << n;
        }
    }
}

TEST(UnitsFileTest, SaveWritesTheWholeLayoutAndCreatesTheRoot) {
    test::TempRoot root;
    // The folder "fresh" does not exist yet, so SaveUnits has to create it before it can write.
    const Paths paths(root.Dir() / "fresh");
    const Settings source = Distinct();
    ASSERT_TRUE(SaveUnits(paths, source));
    EXPECT_EQ(ReadWholeFile(UnitsFilePath(paths)), EncodeUnits(source));
    Settings read;
    LoadUnits(paths, read);
    ExpectUnitsEqual(read, source, "saved");
}

}  // namespace
}  // namespace qv
