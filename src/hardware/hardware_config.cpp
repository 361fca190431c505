/*
 * Turns the hardware settings into a commented text file and back, both directions driven by the
 * one table in Keys. Writing walks the table in order and prints each member under its heading and
 * comment. Reading trims each line, finds its key in the table and lets Assign convert and check
 * the value; refusals are gathered, so several bad lines are reported together. Only when every
 * line has passed are the stroke's angles checked against each other. LoadHardwareConfig ties this
 * to the disk and writes a file of defaults when it can read none.
 */
#include "hardware/hardware_config.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace qv {

namespace {

// Both ends are allowed values. Only double and int members, optional ones included, are held to
// it; texts, seed, state and fault leave it at {} because Assign checks them by rules of their
// own.
struct Range {
    double min, max;
};

using Member = std::variant<double HardwareConfig::*, int HardwareConfig::*,
                            std::optional<int> HardwareConfig::*, std::string HardwareConfig::*,
                            std::uint64_t HardwareConfig::*, MachineState HardwareConfig::*,
                            SensorFault HardwareConfig::*>;

// One row ties a key of the file to a member of the configuration, and serves both writing and
// reading. The comment may be empty but not null, as the writer looks at its first character. It
// must stay on one line, since only the start of it gets a '#' and the rest would be read back as
// a setting.
struct Key {
    const char* name;
    Member member;
    Range range;
    const char* comment;            // one line; the file shows it above the key
    const char* section = nullptr;  // a heading written before the key
};

// The order of the rows is the order of the file, and a section heading appears before the row
// that carries it, so moving such a row moves the heading. Names must differ from each other,
// because the reader finds a row by name alone.
const std::vector<Key>& Keys() {
    using C = HardwareConfig;
    // Built once, on the first call, and kept to the program's end, so the pointers to rows that
    // the parser takes stay valid.
    static const std::vector<Key> keys = {
        {"usb_board",
         &C::usbBoard,
         {0, 99},
         "USB-1608FS board number configured, or none",
         "Devices"},
        {"usb_name", &C::usbName, {}, "board name the library reports"},
        {"pccard_socket",
         &C::pcCardSocket,
         {0, 7},
         "PC Card socket holding the AD13x card (0-7), or none"},
        {"pccard_manufacturer", &C::pcCardManufacturer, {}, "card information: manufacturer text"},
        {"pccard_product", &C::pcCardProduct, {}, "card information: product text"},
        {"pccard_version", &C::pcCardVersion, {}, "card information: version text"},
        {"pccard_manufacturer_code",
         &C::pcCardManufacturerCode,
         {0, 65535},
         "card information: manufacturer code"},
        {"pccard_card_code", &C::pcCardCardCode, {0, 65535}, "card information: card code"},
        {"pccard_third_code", &C::pcCardThirdCode, {0, 65535}, "card information: third code"},
        {"state",
         &C::state,
         {},
         "running, stopped (barred over) or cradle (calibration cradle)",
         "Machine"},
        {"speed_cpm", &C::speedCpm, {1, 2000}, "strokes per minute"},
        {"zone_width_deg",
         &C::zoneWidthDeg,
         {10, 350},
         "crank degrees the sensors are covered, centred on 180"},
        {"sleeve_end_deg",
         &C::sleeveEndDeg,
         {0, 180},
         "crank angle where the ram follows the punch sleeve into the gauge; 0: 40 after the zone "
         "entry"},
        {"dome_entry_deg",
         &C::domeEntryDeg,
         {0, 180},
         "crank angle where the punch enters the dome station"},
        {"dome_exit_deg",
         &C::domeExitDeg,
         {0, 360},
         "crank angle where the punch leaves the dome station on the way back"},
        {"stopped_angle_deg",
         &C::stoppedAngleDeg,
         {0, 360},
         "crank angle the stopped machine is barred over to"},
        {"toolpack_h", &C::toolpackH, {-100, 100}, "punch sleeve offset at the gauge, thou"},
        {"toolpack_v", &C::toolpackV, {-100, 100}, ""},
        {"movement_h",
         &C::movementH,
         {-100, 100},
         "change of the punch sleeve offset from entry to sleeve end, forward stroke"},
        {"movement_v", &C::movementV, {-100, 100}, ""},
        {"return_shift_h",
         &C::returnShiftH,
         {-100, 100},
         "punch sleeve offset added on the return stroke"},
        {"return_shift_v", &C::returnShiftV, {-100, 100}, ""},
        {"drift_h", &C::driftH, {-100, 100}, "change of the offsets per minute of running"},
        {"drift_v", &C::driftV, {-100, 100}, ""},
        {"ram_h", &C::ramH, {-100, 100}, "ram offset at the gauge, thou"},
        {"ram_v", &C::ramV, {-100, 100}, ""},
        {"dome_h",
         &C::domeH,
         {-100, 100},
         "dome-station misalignment the system should report, thou"},
        {"dome_v", &C::domeV, {-100, 100}, ""},
        {"vibration_thou", &C::vibrationThou, {0, 100}, "peak of the wobble within a stroke"},
        {"scatter_thou",
         &C::scatterThou,
         {0, 100},
         "standard deviation of the stroke-to-stroke offset"},
        {"noise_volts",
         &C::noiseVolts,
         {0, 1},
         "standard deviation of the electrical noise on every sample"},
        {"range_gap_from_deg",
         &C::rangeGapFromDeg,
         {0, 360},
         "crank angle where the sensors lose the part inside the zone"},
        {"range_gap_deg",
         &C::rangeGapDeg,
         {0, 360},
         "crank degrees the part is out of range from there; 0 none"},
        {"seed", &C::seed, {}, "seed of every random figure: the same seed gives the same samples"},
        {"orientation",
         &C::orientation,
         {0, 3},
         "physical orientation of the ring (as the set-up's gauge orientation)",
         "Ring and sensors"},
        {"rotated", &C::rotated, {0, 1}, "1 when the ring is turned 180 degrees"},
        {"feeler_thou", &C::feelerThou, {0, 100}, "feeler stock under one wear bar, thou"},
        {"ring_offset_h",
         &C::ringOffsetH,
         {-100, 100},
         "offset of the ring on its wear-bars in the bodymaker, thou"},
        {"ring_offset_v", &C::ringOffsetV, {-100, 100}, ""},
        {"fixture_h",
         &C::fixtureH,
         {-100, 100},
         "offset of the calibration cradle's fixture, thou"},
        {"fixture_v", &C::fixtureV, {-100, 100}, ""},
        {"punch_gain",
         &C::punchGain,
         {0.01, 1},
         "volts per thou of one opposite-sensor difference, punch sleeve"},
        {"ram_gain",
         &C::ramGain,
         {0.01, 1},
         "volts per thou of one opposite-sensor difference, ram"},
        {"datum_h", &C::datumH, {-5, 5}, "electrical zero offset of Sensor 2 - Sensor 4, volts"},
        {"datum_v", &C::datumV, {-5, 5}, "electrical zero offset of Sensor 1 - Sensor 3, volts"},
        {"sensor_fault",
         &C::sensorFault,
         {},
         "none, or s1..s4 followed by _open or _short (e.g. s2_open)"},
        {"stall_after_s",
         &C::stallAfterS,
         {0, 1e6},
         "the boards stop delivering this many seconds after start; 0 never"},
    };
    return keys;
}

// Taking off '\r' lets a file with Windows line ends parse, as std::getline removes only the '\n'.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    // Without this, a blank text would pass npos to substr as the start, which throws.
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The stream's default format gives six significant digits and no trailing zeros: 180.0 becomes
// "180", 1234.567 becomes "1234.57" and 1e6 becomes "1e+06", which ParseDouble can read.
std::string FormatNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// These words must stay the ones Assign accepts, or a written file would be refused when read
// back.
const char* StateName(MachineState s) {
    switch (s) {
        case MachineState::Stopped:
            return "stopped";
        case MachineState::Cradle:
            return "cradle";
        default:
            return "running";
    }
}

std::string FaultName(const SensorFault& f) {
    // Sensor 0 means no fault, whatever `shorted` holds.
    if (f.sensor == 0) return "none";
    return "s" + std::to_string(f.sensor) + (f.shorted ? "_short" : "_open");
}

std::string ValueText(const HardwareConfig& c, const Member& member) {
    // The lambda is compiled once for each type in Member, and `if constexpr` drops the branches
    // that would not compile for that type. The last `else` is meant for SensorFault: a type newly
    // added to Member lands there until it has a branch of its own, here and in Assign.
    return std::visit(
        [&](auto m) -> std::string {
            const auto& v = c.*m;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double>)
                return FormatNumber(v);
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, std::optional<int>>)
                return v ? std::to_string(*v) : "none";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, std::uint64_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, MachineState>)
                return StateName(v);
            else
                return FaultName(v);
        },
        member);
}

std::optional<double> ParseDouble(const std::string& s) {
    double v = 0;
    // std::from_chars ignores the locale, so the decimal sign is a point everywhere, and it takes
    // no leading '+' or blank.
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "12abc" is refused. std::from_chars also reads "inf" and
    // "nan"; a NaN would slip through the range check in Assign, where both comparisons with it
    // are false.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Reads into long long so that a number too large for int, such as 70000000000, still arrives
// whole and is refused by the range check. "5.0" is refused because reading stops at the point.
std::optional<long long> ParseInteger(const std::string& s) {
    long long v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// A key or value as the file holds it, fit to be shown: control bytes,
// quotes and backslashes escaped, cut to a readable length, in quotes.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        // As a plain char, a byte from 0x80 up may be negative and would count as a control byte
        // below. Unsigned, it passes through unchanged, while a tab comes out as \x09.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    // The limit counts bytes of the original text, so the escaped form can be longer than 40
    // characters.
    if (text.size() > kShown) out += "...";
    return out + "\"";
}

std::string RangeText(const Range& r) {
    return FormatNumber(r.min) + " to " + FormatNumber(r.max);
}

// Stores the value; returns what was expected when it is refused.
std::optional<std::string> Assign(HardwareConfig& c, const Key& key, const std::string& value) {
    // Each branch writes the field only after its checks, so a refused value leaves the default in
    // place. An empty result means the value was stored.
    return std::visit(
        [&](auto m) -> std::optional<std::string> {
            auto& field = c.*m;
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, double>) {
                const auto v = ParseDouble(value);
                // `!v` comes first because *v may not be read when the text was no number.
                if (!v || *v < key.range.min || *v > key.range.max)
                    return "a number from " + RangeText(key.range);
                field = *v;
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::optional<int>>) {
                if constexpr (std::is_same_v<T, std::optional<int>>) {
                    // Only optional members know "none"; for a plain int the word goes on to
                    // ParseInteger and is refused as no number.
                    if (value == "none") {
                        field = std::nullopt;
                        return std::nullopt;
                    }
                }
                const auto v = ParseInteger(value);
                const std::string expected = std::string("a whole number from ") +
                                             RangeText(key.range) +
                                             (std::is_same_v<T, int> ? "" : " or none");
                if (!v || *v < key.range.min || *v > key.range.max) return expected;
                // Cannot lose anything: the bounds in Keys for whole numbers, at most 65535, lie
                // well inside int.
                field = static_cast<int>(*v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // 255 characters and a terminator fill the 256-byte field of a card information
                // record exactly, so SetCardText has nothing to cut.
                if (value.empty() || value.size() > 255)
                    return std::string("a text of 1 to 255 characters");
                field = value;
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                std::uint64_t v = 0;
                // Read as unsigned rather than through ParseInteger, so seeds up to
                // 18446744073709551615 fit; a minus sign is refused.
                const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                if (ec != std::errc() || p != value.data() + value.size())
                    return std::string("a whole number of 0 or more");
                field = v;
            } else if constexpr (std::is_same_v<T, MachineState>) {
                if (value == "running")
                    field = MachineState::Running;
                else if (value == "stopped")
                    field = MachineState::Stopped;
                else if (value == "cradle")
                    field = MachineState::Cradle;
                else
                    return std::string("running, stopped or cradle");
            } else {
                if (value == "none") {
                    field = {};
                    return std::nullopt;
                }
                // Seven is the length of "s1_open", the shortest fault. Testing it first keeps the
                // indexing and substr below within the text.
                const bool ok = value.size() >= 7 && value[0] == 's' && value[1] >= '1' &&
                                value[1] <= '4' &&
                                (value.substr(2) == "_open" || value.substr(2) == "_short");
                if (!ok) return std::string("none, or s1..s4 with _open or _short");
                // The digit gives the sensor and the ending the kind: "s2_short" becomes sensor 2,
                // shorted.
                field = {value[1] - '0', value.substr(2) == "_short"};
            }
            return std::nullopt;
        },
        key.member);
}

}  // namespace

// A setting of 0 makes the sleeve end follow the zone's entry. With a zone 200 wide the entry is
// at 80, and the 40 degrees named in the key's comment put the sleeve end at 120.
double SleeveEndDeg(const HardwareConfig& config) {
    if (config.sleeveEndDeg != 0.0) return config.sleeveEndDeg;
    return 180.0 - config.zoneWidthDeg / 2 + kSleeveAfterEntryDeg;
}

fs::path HardwareConfigPath(const Paths& paths) {
    return paths.HardwareFolder() / "hardware.ini";
}

std::string HardwareConfigText(const HardwareConfig& config) {
    std::ostringstream out;
    out << "# Quorvane stand-in hardware and simulated bodymaker.\n"
           "# key = value; '#' starts a comment. Misalignments in thou: _h positive when the\n"
           "# part sits towards the right sensor of the orientation drawing, _v positive when\n"
           "# it sits below the gauge centre. Angles in crank degrees, 0 = back dead centre.\n";
    for (const auto& key : Keys()) {
        // Headings and comments start with '#', so the parser drops them and the text can be read
        // back as it stands.
        if (key.section) out << "\n# --- " << key.section << " ---\n";
        if (*key.comment) out << "# " << key.comment << '\n';
        out << key.name << " = " << ValueText(config, key.member) << '\n';
    }
    return out.str();
}

// Gives either a complete configuration, with defaults for keys the text leaves out, or the error
// text, one message per line. `fileName` only labels the messages.
std::variant<HardwareConfig, std::string> ParseHardwareConfig(const std::string& text,
                                                              const std::string& fileName) {
    HardwareConfig config;
    std::map<std::string, int> lineOf;
    std::vector<std::string> refusals;
    const auto refuse = [&](int line, const std::string& key, const std::string& why) {
        refusals.push_back(fileName + ":" + std::to_string(line) + ": " + key + ": " + why);
    };
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // The comment is cut before anything else, so no value can hold a '#': "usb_name = A#1"
        // gives "A". Without a '#', find returns npos and substr keeps the whole line.
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const auto eq = line.find('=');
        // Without an '=', eq is npos and the name becomes the whole line, which the refusal then
        // shows.
        const std::string name = Trim(line.substr(0, eq));
        if (eq == std::string::npos) {
            refuse(lineNo, Quoted(name), "expected \"key = value\"");
            continue;
        }
        // Only the first '=' divides the line, so a text value may contain more of them.
        const std::string value = Trim(line.substr(eq + 1));
        const Key* key = nullptr;
        for (const auto& k : Keys())
            if (name == k.name) key = &k;
        if (!key) {
            refuse(lineNo, name.empty() ? "(no key)" : Quoted(name), "unknown key");
            continue;
        }
        // The first value stands and the repeat is not assigned.
        if (lineOf.count(name)) {
            refuse(lineNo, name,
                   "given twice (first on line " + std::to_string(lineOf[name]) + ")");
            continue;
        }
        // Noted before the value is checked, so a repeat is reported even when the first value was
        // refused. The angle checks below also look up their line numbers here.
        lineOf[name] = lineNo;
        if (const auto why = Assign(config, *key, value))
            refuse(lineNo, name, Quoted(value) + " is not " + *why);
    }
    // Stops before the angles are compared, since a refused key still holds its default and could
    // cause a second, misleading message.
    if (!refusals.empty()) {
        std::string all;
        for (const std::string& r : refusals) all += (all.empty() ? "" : "\n") + r;
        return all;
    }

    // The angles must describe a stroke: zone entry < sleeve end < dome entry
    // < dome exit < 360 − sleeve end. A failure names the key the file gives
    // among those that decide it (a default the user never wrote is not to blame).
    const auto blame = [&](std::initializer_list<const char*> keys, const std::string& why) {
        // The order of the list matters: the first key that the file gives takes the blame, so
        // each call puts the most direct one first.
        for (const char* k : keys)
            if (lineOf.count(k)) {
                refuse(lineOf[k], k, why);
                return;
            }
        // The file gives none of the keys, so there is no line to name and 0 stands in its place.
        refuse(0, *keys.begin(), why);
    };
    const double entry = 180.0 - config.zoneWidthDeg / 2;
    const double sleeveEnd = SleeveEndDeg(config);
    const std::string sleeveText =
        "the sleeve end (" + FormatNumber(sleeveEnd) +
        (config.sleeveEndDeg == 0.0
             ? ", " + FormatNumber(kSleeveAfterEntryDeg) + " after the zone entry)"
             : ")");
    // The return stroke mirrors the forward one about 180: a sleeve end at 120 means the ram
    // leaves at 240.
    const double ramLeaves = 360.0 - sleeveEnd;
    // Each test relies on those before it having passed, and only the first broken rule is
    // reported. A file giving just zone_width_deg = 60 has its entry at 150; 40 more makes a
    // sleeve end of 190, beyond 180, and the blame falls on zone_width_deg because sleeve_end_deg
    // was not given.
    if (sleeveEnd <= entry || sleeveEnd >= 180.0)
        blame(
            {"sleeve_end_deg", "zone_width_deg"},
            sleeveText + " must lie between the zone entry (" + FormatNumber(entry) + ") and 180");
    else if (config.domeEntryDeg <= sleeveEnd)
        blame({"dome_entry_deg", "sleeve_end_deg", "zone_width_deg"},
              "the dome entry (" + FormatNumber(config.domeEntryDeg) + ") must lie after " +
                  sleeveText);
    else if (config.domeExitDeg <= config.domeEntryDeg)
        blame({"dome_exit_deg", "dome_entry_deg"},
              "the dome exit (" + FormatNumber(config.domeExitDeg) +
                  ") must lie after the dome entry (" + FormatNumber(config.domeEntryDeg) + ")");
    else if (config.domeExitDeg >= ramLeaves)
        blame({"dome_exit_deg", "sleeve_end_deg", "zone_width_deg"},
              "the dome exit (" + FormatNumber(config.domeExitDeg) +
                  ") must lie before the ram leaves the gauge (360 - sleeve end = " +
                  FormatNumber(ramLeaves) + ")");
    // At most one refusal can be here, as those from the lines have already returned and the chain
    // above adds one at the most.
    if (!refusals.empty()) return refusals.front();
    return config;
}

std::variant<HardwareConfig, std::string> LoadHardwareConfig(const Paths& paths) {
    const fs::path path = HardwareConfigPath(paths);
    auto bytes = ReadWholeFile(path);
    // With nothing read, a full file of defaults is written and the same defaults are returned.
    if (!bytes) {
        // Held in a variable because the span given to WriteFileAtomic only points at its bytes.
        const std::string text = HardwareConfigText(HardwareConfig{});
        // The folder has to exist before the file can be written into it. A failure of either step
        // is returned as the error, and the defaults are then not used.
        if (const auto made = EnsureFolder(paths.HardwareFolder()); !made) return made.error;
        const auto written = WriteFileAtomic(
            path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        if (!written) return written.error;
        return HardwareConfig{};
    }
    // The full path becomes the start of each message, so an error leads straight to the file and
    // line.
    return ParseHardwareConfig(std::string(bytes->begin(), bytes->end()), path.string());
}

}  // namespace qv
