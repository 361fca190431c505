/*
 * Tests the decoding of set-up files in their different layouts and the encoding of the current
 * one. Build writes the bytes of a chosen layout from a Stored record, Read passes bytes to
 * DecodeSetup and hands back the SetupFile, and the tests compare it with the stored values or
 * with the defaults for what the layout lacks. The layout is told by the file length and, above
 * 798 bytes, by the leading short, so the exact size of what Build writes matters. The encoder is
 * checked separately, by reading its output back and by looking at single offsets.
 */
#include "model/setup_codec.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Values a test file carries, each unlike its default.
struct Stored {
    std::int16_t first = 237;  // the version, or an unversioned bodymaker type
    std::int16_t bodymakerType = 3, wearBars = 2, orientation = 3, makingCans = 1;
    std::uint8_t domingOverride = 1, specialCapture = 1;
    std::int16_t domeDisabled = 1;
    std::uint8_t enabled1 = 0, enabled2 = 1;
    float compensation = 1.5f, inRangeVolts = 8.25f;
    const char* name1 = "2nd IRON";
    const char* name2 = "4th IRON";
    const char* gaugeRing = "Ring 7";
    const char* ram = "Ram 7";
    const char* punch = "Punch 7";
    std::int16_t autoTrigger = 0, oldCode = 2;
    float ratio1 = 0.61f, ratio2 = 0.37f;
    // Both angles are 90 or more, so the reader's half-turn correction leaves them alone unless a
    // test sets others.
    std::int16_t before = 170, inDomer = 190, markerCount = 3;
};

// Nine shorts for each gauge position, in file order. The first is the zone width and the last the
// zone offset, which is why tests expect 221 and 5 for one position and 147 and -7 for the other.
constexpr std::int16_t kShorts[2][9] = {{221, 80, 104, 1, 125, 245, 266, 290, 5},
                                        {147, 117, 140, 0, 161, 209, 230, 253, -7}};

// Writes a file of one layout class: `length` names the class as the reader
// tells it (44, 152, 698, 748, 752, 794, 798, or above 798 for a file that
// starts with `first`). Markers fill all 16 slots, so each class has its
// exact length.
Bytes Build(std::size_t length, const Stored& v) {
    ByteWriter w;
    const bool versioned = length > 798;
    // A first short below 130 is no version but the bodymaker type itself. Version then stays 0,
    // no separate type is written, and the version checks below leave out the optional flags.
    const std::int16_t version = versioned && v.first >= 130 ? v.first : 0;
    if (versioned) {
        w.i16(v.first);
        if (version) w.i16(v.bodymakerType);
        w.i16(v.wearBars);
        w.i16(v.orientation);
        w.i16(v.makingCans);
    }
    // The flags appeared in different versions, and the newest stands first. A version 237 file
    // has all of them, which puts the compensation factor at offset 16: five shorts, two bytes,
    // one short and two bytes.
    if (version >= 210) w.u8(v.domingOverride);
    if (version >= 200) w.u8(v.specialCapture);
    if (version >= 147) w.i16(v.domeDisabled);
    if (version >= 138) {
        w.u8(v.enabled1);
        w.u8(v.enabled2);
    }
    if (length >= 798) w.f32(v.compensation);
    if (length == 44) {
        // The oldest layout has this one float in place of names and ratios: 4 + 36 bytes of
        // position shorts + 4 for the two domer angles = 44. Its value turns up in no expected
        // result.
        w.f32(0.2f);
    } else {
        // The thresholds lie between the class lengths. From 152 bytes, the markers add 2 + 16 *
        // 34 = 546 to make 698, the gauge ring name 50 to make 748, the voltage 4 to make 752, the
        // two position names 42 to make 794 and the compensation factor 4 to make 798.
        if (length >= 699) {
            if (length >= 794) {
                w.text(v.name1, 21);
                w.text(v.name2, 21);
            }
            if (length >= 749) w.f32(v.inRangeVolts);
            w.text(v.gaugeRing, 50);
        }
        w.text(v.ram, 50);
        w.text(v.punch, 50);
        w.i16(v.autoTrigger);
        // Files above 798 bytes carry type, wear bars and orientation as separate shorts at the
        // start, so the combined code is left out there.
        if (length <= 798) w.i16(v.oldCode);
        w.f32(v.ratio1);
        w.f32(v.ratio2);
    }
    for (const auto& p : kShorts)
        for (const std::int16_t s : p) w.i16(s);
    w.i16(v.before);
    w.i16(v.inDomer);
    if (length >= 698) {
        w.i16(v.markerCount);
        for (int i = 0; i < kMaxMarkers; ++i) {
            w.i16(static_cast<std::int16_t>(100 + i));
            w.text("Marker " + std::to_string(i), 32);
        }
    }
    return w.take();
}

// A refused file fails the test with the reader's own message, but the function still returns, so
// the caller's comparisons run on a set-up that was never filled.
SetupFile Read(const Bytes& bytes, int siteProfile = 0) {
    SetupFile s;
    const SetupReadReport report = DecodeSetup(bytes, siteProfile, s);
    EXPECT_TRUE(report) << report.error;
    return s;
}

TEST(SetupCodecTest, EveryOlderLayoutFillsItsDefaults) {
    const Stored v;
    struct Case {
        std::size_t length;
        bool gaugeRing, inRangeVolts, names, compensation, markers;
    };
    // The 44-byte layout is missing here because it also depends on the site profile and has its
    // own test.
    const Case cases[] = {
        {152, false, false, false, false, false}, {698, false, false, false, false, true},
        {748, true, false, false, false, true},   {752, true, true, false, false, true},
        {794, true, true, true, false, true},     {798, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        const Bytes bytes = Build(c.length, v);
        // The reader chooses the layout by length, so a file of the wrong size would be read as
        // another class and the checks below would mean nothing.
        ASSERT_EQ(bytes.size(), c.length);
        const SetupFile s = Read(bytes);
        const std::string where = "length " + std::to_string(c.length);
        EXPECT_EQ(s.Version, 0) << where;
        EXPECT_EQ(TextOf(s.GaugeRingName), c.gaugeRing ? v.gaugeRing : "") << where;
        EXPECT_EQ(s.InRangeVolts, c.inRangeVolts ? v.inRangeVolts : 9.5f) << where;
        EXPECT_EQ(TextOf(s.Positions[0].Name), c.names ? v.name1 : "REDRAW") << where;
        EXPECT_EQ(TextOf(s.Positions[1].Name), c.names ? v.name2 : "FINAL DIE") << where;
        EXPECT_EQ(s.CompensationFactor, c.compensation ? v.compensation : 1.0f) << where;
        EXPECT_EQ(s.MarkerCount, c.markers ? v.markerCount : 0) << where;
        // Old code 2, no version fields, MakingCans cleared.
        EXPECT_EQ(s.BodymakerType, 2) << where;
        EXPECT_EQ(s.WearBarPosition, 2) << where;
        EXPECT_EQ(s.GaugeOrientation, 1) << where;
        EXPECT_EQ(s.MakingCans, 0) << where;
        EXPECT_EQ(s.DomingOverride + s.SpecialDataCapture + s.DomeMeasurementDisabled, 0) << where;
        // Both positions count as enabled when the file has no such flags, although the Stored
        // record holds 0 for the first.
        EXPECT_EQ(s.Positions[0].Enabled + s.Positions[1].Enabled, 2) << where;
        EXPECT_EQ(TextOf(s.RamCalibrationName), v.ram) << where;
        EXPECT_EQ(TextOf(s.PunchCalibrationName), v.punch) << where;
        EXPECT_EQ(s.AutoTrigger, 0) << where;
        EXPECT_EQ(s.Positions[1].RecognitionRatio, v.ratio2) << where;
        EXPECT_EQ(s.Positions[1].ZoneOffset, -7) << where;
        EXPECT_EQ(s.InDomerAngle, 190) << where;
    }
}

TEST(SetupCodecTest, OldCombinedCodeGivesTypeWearBarsAndOrientation) {
    struct Case {
        std::int16_t code, type, wearBars, orientation;
    };
    // The code is a table, not a bit field: 2 stands for type 2, wear bars 2 and orientation 1,
    // while 3 stands for type 1, wear bars 2 and orientation 0.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 1}, {2, 2, 2, 1}, {3, 1, 2, 0}};
    for (const auto& c : cases) {
        Stored v;
        v.oldCode = c.code;
        // 798 is the longest layout that still holds the combined code.
        const SetupFile s = Read(Build(798, v));
        EXPECT_EQ(s.BodymakerType, c.type) << c.code;
        EXPECT_EQ(s.WearBarPosition, c.wearBars) << c.code;
        EXPECT_EQ(s.GaugeOrientation, c.orientation) << c.code;
    }
}

TEST(SetupCodecTest, OldestLayoutFollowsTheSiteProfile) {
    const Bytes bytes = Build(44, Stored{});
    ASSERT_EQ(bytes.size(), 44u);
    struct Case {
        int siteProfile;
        std::int16_t wearBars, orientation;
    };
    // Of the three profiles tried, 3 gives wear bars 1 and orientation 1; 0 and 1 leave both at 0.
    for (const Case c : {Case{0, 0, 0}, Case{3, 1, 1}, Case{1, 0, 0}}) {
        SetupFile s;
        const SetupReadReport report = DecodeSetup(bytes, c.siteProfile, s);
        ASSERT_TRUE(report);
        EXPECT_TRUE(report.oldestLayout);
        EXPECT_EQ(TextOf(s.RamCalibrationName), "Default Ram");
        EXPECT_EQ(TextOf(s.PunchCalibrationName), "Default Punch");
        EXPECT_EQ(s.AutoTrigger, 1);
        EXPECT_EQ(s.CompensationFactor, 1.0f);
        EXPECT_EQ(s.InRangeVolts, 9.5f);
        EXPECT_EQ(TextOf(s.Positions[0].Name), "REDRAW");
        EXPECT_EQ(TextOf(s.Positions[1].Name), "FINAL DIE");
        EXPECT_EQ(s.Positions[0].RecognitionRatio, 0.7f);
        EXPECT_EQ(s.Positions[1].RecognitionRatio, 0.44f);
        EXPECT_EQ(s.MarkerCount, 0);
        EXPECT_EQ(TextOf(s.GaugeRingName), "");
        EXPECT_EQ(s.BodymakerType, 0);
        EXPECT_EQ(s.WearBarPosition, c.wearBars) << c.siteProfile;
        EXPECT_EQ(s.GaugeOrientation, c.orientation) << c.siteProfile;
        // The zone width and domer angles do come from the file, even in this layout.
        EXPECT_EQ(s.Positions[0].ZoneWidth, 221);
        EXPECT_EQ(s.BeforeDomerAngle, 170);
    }
}

TEST(SetupCodecTest, VersionDecidesWhichFlagsAreStored) {
    struct Case {
        std::int16_t first;
        std::int16_t version, type;
        bool override_, special, domeDisabled, enabled;
    };
    // The rows sit at or just below the versions where a flag came in: 210, 200, 147 and 138. The
    // last four have a first short below 130, which is taken as the type. Of those, 1 and 2 change
    // places when read, while 3 and -5 stay as they are.
    const Case cases[] = {
        {237, 237, 3, true, true, true, true},    {210, 210, 3, true, true, true, true},
        {209, 209, 3, false, true, true, true},   {199, 199, 3, false, false, true, true},
        {146, 146, 3, false, false, false, true}, {137, 137, 3, false, false, false, false},
        {2, 0, 1, false, false, false, false},    {1, 0, 2, false, false, false, false},
        {3, 0, 3, false, false, false, false},    {-5, 0, -5, false, false, false, false},
    };
    for (const auto& c : cases) {
        Stored v;
        v.first = c.first;
        // Any length above 798 selects the same branch in Build; the real size follows from the
        // version. The smallest file here, without version and flags, still has 804 bytes, enough
        // to be taken for this class.
        const Bytes bytes = Build(900, v);
        ASSERT_GT(bytes.size(), 798u);
        const SetupFile s = Read(bytes);
        const std::string where = "first short " + std::to_string(c.first);
        EXPECT_EQ(s.Version, c.version) << where;
        EXPECT_EQ(s.BodymakerType, c.type) << where;
        EXPECT_EQ(s.WearBarPosition, v.wearBars) << where;
        EXPECT_EQ(s.GaugeOrientation, v.orientation) << where;
        EXPECT_EQ(s.MakingCans, v.makingCans) << where;
        EXPECT_EQ(s.DomingOverride, c.override_ ? 1 : 0) << where;
        EXPECT_EQ(s.SpecialDataCapture, c.special ? 1 : 0) << where;
        EXPECT_EQ(s.DomeMeasurementDisabled, c.domeDisabled ? 1 : 0) << where;
        // The first position is the one to look at: its stored 0 differs from the default 1,
        // whereas the second stores 1 and would look the same either way.
        EXPECT_EQ(s.Positions[0].Enabled, c.enabled ? v.enabled1 : 1) << where;
        // The punch name and the marker text lie behind the flags, so a flag wrongly read or
        // skipped would shift them and show here.
        EXPECT_EQ(TextOf(s.PunchCalibrationName), v.punch) << where;
        EXPECT_EQ(TextOf(s.Markers[2].Text), "Marker 2") << where;
    }
}

TEST(SetupCodecTest, ZonesAreDerivedWithTruncatingDivision) {
    struct Case {
        std::int16_t width, offset, from, to;
    };
    // A zone starts at offset - width / 2 + 180 and ends one width later. Width 221 gives 180 -
    // 110 = 70 and 291. With -221 the half is -110, rounded toward zero, so it runs from 290 to
    // 69; rounding down would give 291. Results are not wrapped into a full turn, as the start of
    // -30 shows.
    const Case cases[] = {{221, 0, 70, 291},     {220, 0, 70, 290},  {146, 0, 107, 253},
                          {221, -100, -30, 191}, {-221, 0, 290, 69}, {0, 100, 280, 280}};
    for (const auto& c : cases) {
        GaugePosition p;
        p.ZoneWidth = c.width;
        p.ZoneOffset = c.offset;
        DeriveZones(p);
        EXPECT_EQ(p.ZoneFrom, c.from) << c.width << " " << c.offset;
        EXPECT_EQ(p.ZoneTo, c.to) << c.width << " " << c.offset;
    }
    const SetupFile s = Read(Build(812, Stored{}));
    EXPECT_EQ(s.Positions[0].ZoneFrom, 5 - 110 + 180);
    EXPECT_EQ(s.Positions[1].ZoneTo, -7 - 73 + 180 + 147);
}

TEST(SetupCodecTest, DomerAnglesBelowNinetyAreMovedHalfATurn) {
    struct Case {
        std::int16_t before, inDomer, readBefore, readIn;
    };
    // Equality covers the derived zones too, so this works only because both sides get them by the
    // same rule.
    const Case cases[] = {{80, 85, 260, 265},
                          {80, 95, 80, 95},
                          {95, 80, 95, 80},
                          {89, 89, 269, 269},
                          {-10, 0, 170, 180}};
    // Half a turn is added only when both angles are below 90: 80 and 85 become 260 and 265, but
    // 80 and 95 stay, in either order.
    for (const auto& c : cases) {
        Stored v;
        v.before = c.before;
        v.inDomer = c.inDomer;
        const SetupFile s = Read(Build(812, v));
        EXPECT_EQ(s.BeforeDomerAngle, c.readBefore) << c.before << " " << c.inDomer;
        EXPECT_EQ(s.InDomerAngle, c.readIn) << c.before << " " << c.inDomer;
    }
}

TEST(SetupCodecTest, OutOfRangeCountsAreClampedAndShortFilesRefused) {
    struct Case {
        const char* what;
        std::size_t length;
        std::int16_t markerCount, oldCode;
        std::size_t cutTo;  // 0: whole file
        bool accepted;
        std::int16_t readCount, readType;
    };
    // 16 markers need 268 + 16 * 34 = 812 bytes, so 805 is too short, while two markers end at 336
    // and fit in 800. That cut must stay above 798, or the file would be taken for an older
    // layout.
    const Case cases[] = {
        {"count above 16", 812, 20, 0, 0, true, 16, 3},
        {"negative count", 812, -3, 0, 0, true, 0, 3},
        {"old code above 3", 798, 3, 7, 0, true, 3, 0},
        {"negative old code", 798, 3, -1, 0, true, 3, 0},
        // Cuts that keep the length class: the markers or positions no longer fit.
        {"cut inside the markers", 812, 16, 0, 805, false, 0, 0},
        {"cut inside the old markers", 748, 16, 0, 740, false, 0, 0},
        {"cut inside the positions", 152, 0, 0, 151, false, 0, 0},
        {"fewer markers fit a shorter file", 812, 2, 0, 800, true, 2, 3},
        {"too short for anything", 812, 0, 0, 10, false, 0, 0},
    };
    for (const auto& c : cases) {
        Stored v;
        v.markerCount = c.markerCount;
        v.oldCode = c.oldCode;
        Bytes bytes = Build(c.length, v);
        if (c.cutTo) bytes.resize(c.cutTo);
        SetupFile s;
        // A mark that no row expects to read, so it shows whether a refused file has touched the
        // set-up.
        s.BodymakerType = 9;
        const SetupReadReport report = DecodeSetup(bytes, 0, s);
        EXPECT_EQ(static_cast<bool>(report), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(s.BodymakerType, 9) << c.what << ": a refused file changes nothing";
            continue;
        }
        EXPECT_EQ(s.MarkerCount, c.readCount) << c.what;
        EXPECT_EQ(s.BodymakerType, c.readType) << c.what;
        // The table gives a nonzero old code only where it is out of range, so nonzero can stand
        // for clamped. One clamped value must give exactly one note.
        const bool clamped = c.markerCount != c.readCount || c.oldCode != 0;
        EXPECT_EQ(report.notes.size(), clamped ? 1u : 0u) << c.what;
    }
}

SetupFile EveryFieldSet() {
    SetupFile s;
    s.Version = kSetupVersion;
    s.BodymakerType = 2;
    s.WearBarPosition = 1;
    s.GaugeOrientation = 3;
    s.MakingCans = 1;
    s.DomingOverride = 1;
    s.SpecialDataCapture = 1;
    s.DomeMeasurementDisabled = 1;
    s.CompensationFactor = 1.7f;
    s.InRangeVolts = 7.125f;
    // Fills the 50-byte field to its limit, 49 characters and the terminator. The second
    // position's name does the same with 20 characters in 21 bytes.
    SetText(s.GaugeRingName, "Ring with a name of exactly forty-nine characters");
    SetText(s.RamCalibrationName, "Ram A");
    SetText(s.PunchCalibrationName, "Punch A");
    s.AutoTrigger = 0;
    for (int i = 0; i < 2; ++i) {
        GaugePosition& p = s.Positions[i];
        SetText(p.Name, i ? "Twenty characters ab" : "1st IRON");
        p.Enabled = static_cast<std::uint8_t>(i);
        p.RecognitionRatio = 0.1f * static_cast<float>(i + 3);
        p.ZoneWidth = static_cast<std::int16_t>(201 + i);
        p.ZoneOffset = static_cast<std::int16_t>(-13 + i);
        p.ForwardStart = 71;
        p.ForwardEnd = 99;
        p.DomingEnabled = static_cast<std::int16_t>(1 - i);
        p.DomingStart = 130;
        p.DomingEnd = 230;
        p.ReturnStart = 250;
        p.ReturnEnd = 280;
        // The file holds width and offset but not the zones, which the reader derives. They must
        // be derived here as well, or the set-up read back would not compare equal. For the first
        // position that is -13 - 100 + 180 = 67 to 268.
        DeriveZones(p);
    }
    s.BeforeDomerAngle = 150;
    s.InDomerAngle = 200;
    s.MarkerCount = kMaxMarkers;
    for (int i = 0; i < kMaxMarkers; ++i) {
        s.Markers[i].Angle = static_cast<std::int16_t>(i * 20);
        SetText(s.Markers[i].Text, "Event " + std::to_string(i) + " of thirty-one chars..");
    }
    return s;
}

TEST(SetupCodecTest, WriteThenReadGivesBackEveryField) {
    const SetupFile written = EveryFieldSet();
    const Bytes bytes = EncodeSetup(written);
    ASSERT_EQ(bytes.size(), kSetupFileSize);
    EXPECT_EQ(Read(bytes), written);

    const SetupFile defaults = DefaultSetup();
    EXPECT_EQ(Read(EncodeSetup(defaults)), defaults);
}

TEST(SetupCodecTest, ReadingOverTheSetupKeepsTheSlotsBeyondTheMarkerCount) {
    // After markers were deleted the slots beyond the count still hold text;
    // the file holds them too, and reading it back must not lose them.
    SetupFile written = EveryFieldSet();
    written.MarkerCount = 2;
    // Reading starts from a copy that already has the texts, so a reader that cleared the slots
    // beyond the count would be caught.
    SetupFile current = written;
    ASSERT_TRUE(DecodeSetup(EncodeSetup(written), 0, current));
    EXPECT_EQ(current, written);

    // A layout without markers reads no slot at all; one without a gauge
    // ring name still forgets the current one.
    const SetupFile previous = EveryFieldSet();
    current = previous;
    ASSERT_TRUE(DecodeSetup(Build(152, Stored{}), 0, current));
    EXPECT_EQ(current.MarkerCount, 0);
    EXPECT_EQ(current.Markers, previous.Markers);
    EXPECT_EQ(TextOf(current.GaugeRingName), "");
}

TEST(SetupCodecTest, FieldsSitAtTheirOffsets) {
    const Bytes bytes = EncodeSetup(EveryFieldSet());
    // Gives a fresh reader starting at the offset, so a check does not depend on how much an
    // earlier one consumed.
    const auto at = [&](std::size_t offset) {
        return ByteReader(std::span(bytes).subspan(offset));
    };
    EXPECT_EQ(at(0).i16(), 237);
    EXPECT_EQ(at(6).i16(), 3);
    EXPECT_EQ(at(12).i16(), 1);
    EXPECT_EQ(at(14).u8(), 0);
    EXPECT_EQ(at(15).u8(), 1);
    EXPECT_EQ(at(16).f32(), 1.7f);
    EXPECT_EQ(at(20).text(21), "1st IRON");
    EXPECT_EQ(at(41).text(21), "Twenty characters ab");
    EXPECT_EQ(at(62).f32(), 7.125f);
    EXPECT_EQ(at(116).text(50), "Ram A");
    EXPECT_EQ(at(166).text(50), "Punch A");
    EXPECT_EQ(at(216).i16(), 0);
    // The ratio was computed as 0.1f * 4. Multiplying by a power of two does not round, so the
    // exact comparison with 0.4f holds.
    EXPECT_EQ(at(222).f32(), 0.4f);
    EXPECT_EQ(at(226).i16(), 201);
    EXPECT_EQ(at(242).i16(), -13);
    EXPECT_EQ(at(244).i16(), 202);
    EXPECT_EQ(at(262).i16(), 150);
    EXPECT_EQ(at(266).i16(), 16);
    // A marker takes 34 bytes, an angle of 2 and a text of 32. The last one starts at 268 + 510 =
    // 778, has the angle 15 * 20 = 300 and ends at 812, the end of the file.
    EXPECT_EQ(at(268 + 34 * 15).i16(), 300);
    EXPECT_EQ(at(270 + 34 * 15).text(32), "Event 15 of thirty-one chars..");
}

TEST(SetupCodecTest, DefaultSetupHasTheFactoryWindows) {
    const SetupFile s = DefaultSetup();
    // These names differ from REDRAW and FINAL DIE, which the reader fills in for old files
    // without position names; the two sets of defaults must be kept apart.
    EXPECT_EQ(TextOf(s.Positions[0].Name), "1st IRON");
    EXPECT_EQ(TextOf(s.Positions[1].Name), "3rd IRON");
    // The zones 70 to 290 and 107 to 253 are those of widths 220 and 146 with offset 0.
    EXPECT_EQ(s.Positions[0].ZoneFrom, 70);
    EXPECT_EQ(s.Positions[0].ZoneTo, 290);
    EXPECT_EQ(s.Positions[1].ZoneFrom, 107);
    EXPECT_EQ(s.Positions[1].ZoneTo, 253);
    EXPECT_EQ(s.Positions[1].DomingStart, 160);
    EXPECT_EQ(s.Positions[0].ReturnEnd, 289);
    EXPECT_EQ(s.Positions[1].RecognitionRatio, 0.44f);
    EXPECT_EQ(TextOf(s.RamCalibrationName), "Default Ram");
    EXPECT_EQ(s.BeforeDomerAngle, 164);
    EXPECT_EQ(s.InDomerAngle, 181);
    EXPECT_EQ(s.InRangeVolts, 9.5f);
    EXPECT_EQ(s.AutoTrigger, 1);
}

}  // namespace
}  // namespace qv
