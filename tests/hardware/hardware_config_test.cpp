/*
 * Checks the reading and writing of the hardware settings text. The parser returns either a
 * HardwareConfig or one string of messages, and the tests check which of the two came back before
 * taking its value. Refusals are compared with the complete message, so a change of wording, line
 * number or quoting shows up here. One test goes through files in a temporary root; the others
 * pass text straight in.
 */
#include "hardware/hardware_config.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// The parser's message is fetched only when the check fails, because asking a result that holds a
// config for its string would throw. After a failed check the return line throws in turn, so no
// test goes on with an invented config.
HardwareConfig Parsed(const std::string& text) {
    auto result = ParseHardwareConfig(text, "hardware.ini");
    EXPECT_TRUE(std::holds_alternative<HardwareConfig>(result)) << std::get<std::string>(result);
    return std::get<HardwareConfig>(result);
}

TEST(HardwareConfigTest, MissingFileIsWrittenWithDefaultsThatReadBackTheSame) {
    test::TempRoot root;
    const Paths paths = root.MakePaths();
    // The root is new and has no settings file, so this load has to create the file as well as
    // return a config.
    const auto loaded = LoadHardwareConfig(paths);
    ASSERT_TRUE(std::holds_alternative<HardwareConfig>(loaded));
    const auto bytes = ReadWholeFile(HardwareConfigPath(paths));
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_NE(text.find("speed_cpm = 250"), std::string::npos);
    EXPECT_NE(text.find("punch_gain = 0.159"), std::string::npos);
    EXPECT_NE(text.find("usb_name = USB-1608FS"), std::string::npos);
    // Every key written is read back to the same text.
    EXPECT_EQ(HardwareConfigText(Parsed(text)), text);
}

TEST(HardwareConfigTest, ReadsEveryKindOfValue) {
    // Leading blanks and a trailing comment are dropped, so the first setting reads as 400, while
    // the colon and inner blanks of pccard_product belong to its value. The seed is 2^64 - 1, the
    // largest unsigned 64-bit value, which a signed or floating-point step on the way would not
    // keep.
    const auto c = Parsed(
        "# a comment\n"
        "  speed_cpm = 400   # trailing comment\n"
        "state = stopped\n"
        "usb_board = none\n"
        "pccard_socket = 3\n"
        "pccard_product = DATA ACQUISITION CARD: MF232\n"
        "sensor_fault = s2_short\n"
        "seed = 18446744073709551615\n"
        "toolpack_v = -2.5\n");
    EXPECT_EQ(c.speedCpm, 400);
    EXPECT_EQ(c.state, MachineState::Stopped);
    EXPECT_FALSE(c.usbBoard);
    EXPECT_EQ(c.pcCardSocket, 3);
    EXPECT_EQ(c.pcCardProduct, "DATA ACQUISITION CARD: MF232");
    EXPECT_EQ(c.sensorFault.sensor, 2);
    EXPECT_TRUE(c.sensorFault.shorted);
    EXPECT_EQ(c.seed, 18446744073709551615ull);
    EXPECT_EQ(c.toolpackV, -2.5);
    EXPECT_EQ(c.ramGain, 0.113);  // not given: default
}

TEST(HardwareConfigTest, RefusesABadLineNamingFileLineAndKey) {
    // The angles in the zone messages come from an entry at 180 minus half the width: 146 gives
    // 180 - 73 = 107 and 30 gives 165. A sleeve end that is not given lies 40 after the entry, so
    // width 30 puts it at 205, past 180, and the width is blamed.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"speed_cpm = fast\n",
         "hardware.ini:1: speed_cpm: \"fast\" is not a number from 1 to 2000"},
        {"\n\norientation = 4\n",
         "hardware.ini:3: orientation: \"4\" is not a whole number from 0 to 3"},
        {"pccard_socket = 8\n",
         "hardware.ini:1: pccard_socket: \"8\" is not a whole number from 0 to 7 or none"},
        {"state = idle\n", "hardware.ini:1: state: \"idle\" is not running, stopped or cradle"},
        {"colour = red\n", "hardware.ini:1: \"colour\": unknown key"},
        {"speed_cpm 250\n", "hardware.ini:1: \"speed_cpm 250\": expected \"key = value\""},
        {"seed = 1\nseed = 2\n", "hardware.ini:2: seed: given twice (first on line 1)"},
        {"sensor_fault = s5_open\n",
         "hardware.ini:1: sensor_fault: \"s5_open\" is not none, or s1..s4 with _open or _short"},
        {"zone_width_deg = 146\nsleeve_end_deg = 100\n",
         "hardware.ini:2: sleeve_end_deg: the sleeve end (100) must lie between the zone entry "
         "(107) and 180"},
        {"dome_entry_deg = 90\n",
         "hardware.ini:1: dome_entry_deg: the dome entry (90) must lie after the sleeve end (110, "
         "40 after the zone entry)"},
        // The key the user wrote is named, not a default it moved.
        {"zone_width_deg = 30\n",
         "hardware.ini:1: zone_width_deg: the sleeve end (205, 40 after the zone entry) must lie "
         "between the zone entry (165) and 180"},
        {"sleeve_end_deg = 170\n",
         "hardware.ini:1: sleeve_end_deg: the dome entry (168) must lie after the sleeve end "
         "(170)"},
        {"dome_exit_deg = 160\n",
         "hardware.ini:1: dome_exit_deg: the dome exit (160) must lie after the dome entry (168)"},
        {"dome_entry_deg = 175\nsleeve_end_deg = 170\n",
         "hardware.ini:2: sleeve_end_deg: the dome exit (200) must lie before the ram leaves the "
         "gauge (360 - sleeve end = 190)"},
        // What the file holds is quoted escaped and cut.
        {"\x01\x7F\"\\ = 5\n", "hardware.ini:1: \"\\x01\\x7F\\\"\\\\\": unknown key"},
        {"speed_cpm = 12345678901234567890123456789012345678901234567890\n",
         "hardware.ini:1: speed_cpm: \"1234567890123456789012345678901234567890...\" is not a "
         "number from 1 to 2000"},
    };
    for (const auto& c : cases) {
        const auto result = ParseHardwareConfig(c.text, "hardware.ini");
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.text;
        EXPECT_EQ(std::get<std::string>(result), c.message);
    }
}

TEST(HardwareConfigTest, EveryBadLineIsNamedInOneMessageWithItsBytesEscaped) {
    // The explicit length of 7 keeps the two NUL bytes; built from the literal alone, the string
    // would end before the first of them.
    const std::string nul("\0\0 = 1\n", 7);
    const std::string text = "speed_cpm = fast\n" + nul + "usb_name = " + std::string(100000, 'A') +
                             "\nseed = 1\nseed = 2\n";
    const auto result = ParseHardwareConfig(text, "hw.ini");
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result),
              "hw.ini:1: speed_cpm: \"fast\" is not a number from 1 to 2000\n"
              "hw.ini:2: \"\\x00\\x00\": unknown key\n"
              "hw.ini:3: usb_name: \"" +
                  std::string(40, 'A') +
                  "...\" is not a text of 1 to 255 characters\n"
                  "hw.ini:5: seed: given twice (first on line 4)");
}

}  // namespace
}  // namespace qv
