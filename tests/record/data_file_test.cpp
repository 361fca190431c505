/*
 * Pins the byte layout of data files and the way older layouts are read. FullRecord supplies a
 * record with nearly all areas filled; it is encoded and checked at fixed offsets, decoded again,
 * or damaged before decoding. OldFile cuts the same record down to an earlier layout, and the
 * parameterised cases state what the decoder must fill in for the fields that layout lacks.
 * Offsets past the marker count shift by 34 bytes per marker, so a change to the markers or
 * location in FullRecord moves the numbers used throughout.
 */
#include "record/data_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/record_builder.h"

namespace qv {
namespace {

using test::RecordBuilder;

// The values differ from field to field so that a swapped or skipped field shows up in a
// comparison. Other tests rely on its three markers and on its location length of 12: eleven
// characters and the terminating zero.
MeasurementRecord FullRecord() {
    RecordBuilder b;
    b.GaugePosition(1, "1st IRON")
        .Comments("trial run")
        .LinearBlock(0, {1.5f, -0.25f}, {0.125f, 0.0625f})
        .LinearBlock(1, {-2.0f, 3.0f}, {0.5f, -0.5f})
        .ConstantBlock(2, {0.75f, 1.25f})
        .ConstantBlock(3, {-0.5f, 2.5f})
        .Doming(true, test::Linear({0.1f, 0.2f}, {0.01f, -0.02f}))
        .Doming(false, test::Constant({4.0f, -4.0f}))
        .DomeStation({1.0f, -2.0f, 3.0f, -4.0f}, 3, 5)
        .Marker(120, "DIE 1")
        .Marker(-15, "STRIPPER")
        .Marker(200, "DOME")
        .Location("BM3,  L,  P")
        .MakingCans(true)
        .Bodymaker(1, 2);
    // The builder has no call for these fields here, so they are set through the reference.
    // Returning by value copies the record out before the builder is destroyed.
    MeasurementRecord& r = b.Record();
    r.BlockMean[2] = {0.3f, -0.7f};
    r.BlockSpread[1] = {0.9f, 1.1f};
    r.BlockProfile[3][7] = {5.5f, 6.5f};
    r.FirstDomingProfile[31] = {7.0f, 8.0f};
    r.LastDomingProfile[0] = {-7.0f, -8.0f};
    r.BeforeDomerReadings[1][4] = {0.25f, 0.5f};
    r.InDomerReadings[0][2] = {1.25f, 1.5f};
    r.BeforeDomerMean = {1, 2, 3, 4};
    r.InDomerMean = {5, 6, 7, 8};
    r.DomeMeasurementDisabled = 1;
    return r;
}

// Low byte first. The cast restores the sign: the bytes F1 FF give 0xFFF1, which is -15.
std::int16_t ShortAt(const Bytes& b, std::size_t offset) {
    return static_cast<std::int16_t>(b[offset] | (b[offset + 1] << 8));
}

TEST(DataFileTest, WritesTheCurrentLayoutAtItsOffsets) {
    MeasurementRecord r = FullRecord();
    r.FormatVersion = 139;  // whatever it was read as, it is written as 237
    const Bytes bytes = EncodeDataFile(r);
    const int n = 3, m = 12;
    // With three markers and a location of 12 this is 6625 + 102 + 12 = 6739 bytes. Each marker
    // takes 34: two for the angle and 32 for the text.
    ASSERT_EQ(bytes.size(), std::size_t(6625 + 34 * n + m));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[0])), "trial run");
    EXPECT_EQ(bytes[119], 1);            // GaugePositionIndex
    // FullRecord sets neither this 20 nor the 110 below; both come from RecordBuilder, so a change
    // there breaks these lines.
    EXPECT_EQ(ShortAt(bytes, 120), 20);  // StrokeCount
    float forwardStart;
    // Copying the bytes avoids reading them through a float pointer, which the aliasing rules
    // forbid.
    std::memcpy(&forwardStart, &bytes[128], 4);
    EXPECT_EQ(forwardStart, 110.0f);
    float firstPoint;
    std::memcpy(&firstPoint, &bytes[168], 4);
    EXPECT_EQ(firstPoint, 1.5f);         // FirstBlockA[0][0] horizontal
    EXPECT_EQ(ShortAt(bytes, 6584), 1);  // DomingMeasured
    EXPECT_EQ(ShortAt(bytes, 6586), 1);  // BodymakerType
    EXPECT_EQ(ShortAt(bytes, 6588), 3);
    EXPECT_EQ(ShortAt(bytes, 6590), 5);
    EXPECT_EQ(ShortAt(bytes, 6592), 237);
    EXPECT_EQ(ShortAt(bytes, 6594), n);
    EXPECT_EQ(ShortAt(bytes, 6596), 120);
    EXPECT_EQ(ShortAt(bytes, 6598), -15);
    // All angles come before the first text, so the second text starts at 6596 + 6 + 32 = 6634.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[6596 + 2 * n + 32])), "STRIPPER");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[6596 + 34 * n])), "1st IRON");
    // From here on the offsets hold for any marker count: the name field takes 21 bytes, from 6596
    // + 34n up to 6617 + 34n.
    EXPECT_EQ(ShortAt(bytes, 6617 + 34 * n), 2);  // WearBarPosition
    EXPECT_EQ(ShortAt(bytes, 6619 + 34 * n), 1);  // MakingCans
    EXPECT_EQ(ShortAt(bytes, 6621 + 34 * n), m);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[6623 + 34 * n])), "BM3,  L,  P");
    EXPECT_EQ(ShortAt(bytes, 6623 + 34 * n + m), 1);
}

TEST(DataFileTest, WriteThenReadGivesTheSameRecord) {
    const MeasurementRecord written = FullRecord();
    const Bytes bytes = EncodeDataFile(written);
    const auto read = DecodeDataFile(bytes, MeasurementRecord{}, 0);
    ASSERT_TRUE(read);
    // The encoder always writes 237 as the version, so this equality also needs the built record
    // to carry 237 already.
    EXPECT_EQ(*read, written);
    EXPECT_EQ(EncodeDataFile(*read), bytes);
}

TEST(DataFileTest, WritesCountsClampedToTheirArrays) {
    MeasurementRecord r = FullRecord();
    r.MarkerCount = 40;
    r.LocationLength = 300;
    // 40 markers are cut to 16 and a location of 300 to 50, giving 6625 + 544 + 50 = 7219 bytes.
    // Negative counts are written as 0, which leaves the fixed 6625.
    EXPECT_EQ(EncodeDataFile(r).size(), std::size_t(6625 + 34 * 16 + 50));
    r.MarkerCount = -3;
    r.LocationLength = -1;
    EXPECT_EQ(EncodeDataFile(r).size(), 6625u);
}

// Writes `r` in an older layout, field by field: `version` 0 gives the
// 6586-byte layout, 1 the 6592-byte one, anything else a versioned file.
// Files before 128 store `code` in place of the bodymaker type.
Bytes OldFile(const MeasurementRecord& r, int version, std::int16_t code) {
    const Bytes current = EncodeDataFile(r);
    ByteWriter w;
    // The oldest layout is a plain prefix of the current one, so its bytes are copied; what
    // follows differs by version and is written field by field.
    w.raw(
        std::span<const char>(reinterpret_cast<const char*>(current.data()), kOldestDataFileSize));
    if (version == 0) return w.take();
    // The cast makes 0xFFFF into -1, which is below 128 and so takes the combined code like other
    // early versions.
    const bool combined = version == 1 || static_cast<std::int16_t>(version) < 128;
    w.i16(combined ? code : r.BodymakerType);
    w.i16(r.DomeStationFigure1);
    w.i16(r.DomeStationFigure2);
    // This layout ends after three shorts, 6586 + 6 = 6592 bytes, and has no version word.
    if (version == 1) return w.take();
    const auto v = static_cast<std::int16_t>(version);
    w.i16(v);
    w.i16(r.MarkerCount);
    // The loops index with MarkerCount as it stands, without the clamping of EncodeDataFile, so
    // the record passed in must hold a count that fits its arrays.
    for (int i = 0; i < r.MarkerCount; ++i) w.i16(r.MarkerAngle[i]);
    for (int i = 0; i < r.MarkerCount; ++i) w.raw(r.MarkerText[i]);
    // The additions pile up: a version writes each group whose threshold it has reached, always in
    // this order. Version 139 thus ends after MakingCans, and 140 adds the location.
    if (v >= 124) w.raw(r.GaugePositionName);
    if (v >= 128) {
        w.i16(r.WearBarPosition);
        w.i16(r.MakingCans);
    }
    if (v >= 140) {
        w.i16(r.LocationLength);
        w.raw(std::span<const char>(r.LocationText.data(),
                                    static_cast<std::size_t>(r.LocationLength)));
    }
    if (v >= 147) w.i16(r.DomeMeasurementDisabled);
    return w.take();
}

// The members up to length describe the file to build, apart from siteProfile, which goes to the
// decoder; those after length are the values expected from reading it.
struct OldLayoutCase {
    const char* name;
    int version;  // as OldFile
    std::int16_t code;
    int siteProfile;
    std::uint8_t gaugeIndex;
    std::size_t length;
    std::int16_t bodymakerType, wearBar, figure1, formatVersion, markers, makingCans,
        locationLength, disabled;
    const char* positionName;
};

class OldLayoutTest : public ::testing::TestWithParam<OldLayoutCase> {};

TEST_P(OldLayoutTest, ReadsWithTheDefaultsItLacks) {
    const OldLayoutCase& c = GetParam();
    MeasurementRecord r =
        FullRecord();  // 3 markers, location of 12, making cans, type 1, wear bar 2
    // Layouts before 124 store no position name, so the reader derives it from this index: 0 gives
    // "REDRAW" and 1 "FINAL DIE". Later layouts keep the stored "1st IRON".
    r.GaugePositionIndex = c.gaugeIndex;
    const Bytes bytes = OldFile(r, c.version, c.code);
    ASSERT_EQ(bytes.size(), c.length);
    // The previous record is a default one, so a value missing from the file cannot be carried
    // over from FullRecord and hide a wrong default.
    const auto read = DecodeDataFile(bytes, MeasurementRecord{}, c.siteProfile);
    ASSERT_TRUE(read);
    // Before 128 one code stands for both values. As type and wear bar, code 0 reads as 0 and 0, 1
    // as 0 and 1, 2 as 2 and 2, and 3 as 1 and 2.
    EXPECT_EQ(read->BodymakerType, c.bodymakerType);
    // Without any code the site profile decides: profile 3 gives wear bar 1 in the oldest layout.
    // Once a code is there it wins, so "figures_code0" with the same profile stays at 0.
    EXPECT_EQ(read->WearBarPosition, c.wearBar);
    // A file without the figures reads as 100 here; one without a version word gets version 122
    // below.
    EXPECT_EQ(read->DomeStationFigure1, c.figure1);
    EXPECT_EQ(read->FormatVersion, c.formatVersion);
    EXPECT_EQ(read->MarkerCount, c.markers);
    EXPECT_EQ(read->MakingCans, c.makingCans);
    EXPECT_EQ(read->LocationLength, c.locationLength);
    EXPECT_EQ(read->DomeMeasurementDisabled, c.disabled);
    EXPECT_EQ(TextOf(read->GaugePositionName), c.positionName);
    EXPECT_EQ(read->StrokeCount, 20);
    EXPECT_EQ(read->FirstBlockA[4][15], r.FirstBlockA[4][15]);
    EXPECT_EQ(read->DomingMeasured, 1);
    // Resaving writes the whole current layout.
    EXPECT_EQ(EncodeDataFile(*read).size(), std::size_t(6625 + 34 * c.markers + c.locationLength));
}

// Lengths are written as sums to show their parts: 6594 + 2 + 102 is everything through the
// version word, the marker count and three markers. The name becomes part of the test name, so it
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, OldLayoutTest,
    ::testing::Values(
        //            name              ver  code site gi  length  BT WB  F1  FV  MC CANS LL DMD
        //            name
        OldLayoutCase{"oldest", 0, 0, 0, 0, 6586, 0, 0, 100, 122, 0, 0, 0, 0, "REDRAW"},
        OldLayoutCase{"oldest_pos2", 0, 0, 0, 1, 6586, 0, 0, 100, 122, 0, 0, 0, 0, "FINAL DIE"},
        OldLayoutCase{"oldest_site3", 0, 0, 3, 0, 6586, 0, 1, 100, 122, 0, 0, 0, 0, "REDRAW"},
        OldLayoutCase{"figures_code0", 1, 0, 3, 0, 6592, 0, 0, 3, 122, 0, 0, 0, 0, "REDRAW"},
        OldLayoutCase{"figures_code1", 1, 1, 0, 0, 6592, 0, 1, 3, 122, 0, 0, 0, 0, "REDRAW"},
        OldLayoutCase{"figures_code2", 1, 2, 0, 1, 6592, 2, 2, 3, 122, 0, 0, 0, 0, "FINAL DIE"},
        OldLayoutCase{"figures_code3", 1, 3, 0, 0, 6592, 1, 2, 3, 122, 0, 0, 0, 0, "REDRAW"},
        OldLayoutCase{"v123_markers", 123, 1, 0, 0, 6594 + 2 + 102, 0, 1, 3, 123, 3, 0, 0, 0,
                      "REDRAW"},
        OldLayoutCase{"v124_name", 124, 2, 0, 0, 6596 + 102 + 21, 2, 2, 3, 124, 3, 0, 0, 0,
                      "1st IRON"},
        OldLayoutCase{"v128_wearbar", 128, 0, 0, 0, 6617 + 102 + 4, 1, 2, 3, 128, 3, 1, 0, 0,
                      "1st IRON"},
        OldLayoutCase{"v139", 139, 0, 0, 0, 6621 + 102, 1, 2, 3, 139, 3, 1, 0, 0, "1st IRON"},
        OldLayoutCase{"v140_location", 140, 0, 0, 0, 6623 + 102 + 12, 1, 2, 3, 140, 3, 1, 12, 0,
                      "1st IRON"},
        OldLayoutCase{"v147_disabled", 147, 0, 0, 0, 6625 + 102 + 12, 1, 2, 3, 147, 3, 1, 12, 1,
                      "1st IRON"},
        OldLayoutCase{"v237", 237, 0, 0, 0, 6625 + 102 + 12, 1, 2, 3, 237, 3, 1, 12, 1, "1st IRON"},
        // The version word is signed: 0xFFFF is −1, older than everything.
        OldLayoutCase{"negative", 0xFFFF, 3, 0, 0, 6594 + 2 + 102, 1, 2, 3, -1, 3, 0, 0, 0,
                      "REDRAW"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFileTest, FieldsTheLayoutLacksKeepThePreviousRecord) {
    // The decoder writes over a copy of the previous record, so array slots the new file does not
    // fill keep their old content. Slot 5 lies beyond the new file's single marker.
    MeasurementRecord previous = FullRecord();
    SetText(previous.MarkerText[5], "OLD MARKER");
    previous.MarkerAngle[5] = 77;
    SetText(previous.LocationText, "Plant far away with a long name");
    MeasurementRecord r = RecordBuilder().Location("A,  B").Marker(10, "ONE").Build();
    const auto read = DecodeDataFile(EncodeDataFile(r), previous, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->MarkerCount, 1);
    EXPECT_EQ(TextOf(read->MarkerText[0]), "ONE");
    EXPECT_EQ(TextOf(read->MarkerText[5]), "OLD MARKER");
    EXPECT_EQ(read->MarkerAngle[5], 77);
    EXPECT_EQ(read->LocationLength, 6);
    EXPECT_EQ(TextOf(read->LocationText), "A,  B");
    // "A,  B" and its zero replace the six bytes of "Plant ", and the rest of the old text stays
    // behind them. TextOf stops at the zero, so only the raw array shows it.
    EXPECT_EQ(std::string(read->LocationText.data() + 6, 10), "far away w");
}

// spoil changes the bytes of a valid file in place, so each case fails for its own damage alone.
struct RejectCase {
    const char* name;
    std::function<void(Bytes&)> spoil;
};

class RejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(RejectTest, FileThatCannotBeReadWholeIsRejected) {
    MeasurementRecord r = FullRecord();
    Bytes bytes = EncodeDataFile(r);
    GetParam().spoil(bytes);
    EXPECT_FALSE(DecodeDataFile(bytes, MeasurementRecord{}, 0));
}

// Stores in the byte order ShortAt reads: -1 becomes FF FF.
void PutShort(Bytes& b, std::size_t offset, std::int16_t v) {
    b[offset] = static_cast<std::uint8_t>(v & 0xFF);
    b[offset + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// The cuts fall inside a field or between two layouts: 6590 lies between 6586 and 6592, 6593
// halves the version word, and 6596 + 6 + 40 ends within the second marker text.
INSTANTIATE_TEST_SUITE_P(
    Spoiled, RejectTest,
    ::testing::Values(RejectCase{"empty", [](Bytes& b) { b.clear(); }},
                      RejectCase{"shorter_than_oldest", [](Bytes& b) { b.resize(6585); }},
                      RejectCase{"between_oldest_and_figures", [](Bytes& b) { b.resize(6590); }},
                      RejectCase{"version_word_cut", [](Bytes& b) { b.resize(6593); }},
                      RejectCase{"cut_in_markers", [](Bytes& b) { b.resize(6596 + 6 + 40); }},
                      RejectCase{"cut_in_location", [](Bytes& b) { b.resize(6623 + 102 + 5); }},
                      RejectCase{"last_field_missing", [](Bytes& b) { b.resize(b.size() - 1); }},
                      RejectCase{"markers_17", [](Bytes& b) { PutShort(b, 6594, 17); }},
                      RejectCase{"markers_negative", [](Bytes& b) { PutShort(b, 6594, -1); }},
                      RejectCase{"location_51",
                                 [](Bytes& b) {
                                     // The length word stands after three markers. The file is
                                     // then extended by 60 bytes so that 51 is refused for
                                     // exceeding 50, not because the text is cut short.
                                     PutShort(b, 6621 + 102, 51);
                                     b.resize(b.size() + 60);
                                 }},
                      RejectCase{"location_negative",
                                 [](Bytes& b) { PutShort(b, 6621 + 102, -2); }},
                      RejectCase{"combined_code_4",
                                 [](Bytes& b) {
                                     // Cutting to 6592 selects the layout without a version word,
                                     // where the short at 6586 is the combined code; only 0 to 3
                                     // have a meaning.
                                     PutShort(b, 6586, 4);
                                     b.resize(6592);
                                 }},
                      RejectCase{"combined_code_negative",
                                 [](Bytes& b) {
                                     PutShort(b, 6586, -1);
                                     // Version 127 is below 128, so the short at 6586 is read as a
                                     // combined code in a versioned file too.
                                     PutShort(b, 6592, 127);
                                 }},
                      RejectCase{"gauge_position_3", [](Bytes& b) { b[119] = 3; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFileTest, LongerFileThanItsLayoutReadsItsLayout) {
    Bytes bytes = EncodeDataFile(FullRecord());
    // The layout follows from the version word and not from the exact length, so trailing bytes
    // are ignored and the last field is still found at its place.
    bytes.resize(bytes.size() + 7, 0xEE);
    const auto read = DecodeDataFile(bytes, MeasurementRecord{}, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->DomeMeasurementDisabled, 1);
}

}  // namespace
}  // namespace qv
