// Static measurement files: the three layouts, insertion by gauge position,
// the day's ten-point rule with its numbered files, deletion, names, folders
// and the viewer's date list.

#include "static/static_file.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/scripted_ui.h"
#include "static/static_names.h"
#include "static/static_save.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// Arguments go in file order: time, raw vertical, horizontal. The raw vertical carries the
// opposite sign to the displayed one, as in the SAVE test below, where 1.0 goes with the text
// "-1.0 thou".
StaticPoint Point(const char* time, float r, float h) {
    StaticPoint p;
    SetText(p.time, time);
    p.rawVertical = r;
    p.horizontal = h;
    return p;
}

// Writes a point field by field as the files hold it: the time's raw characters, then two 32-bit
// floats. That makes 14 bytes, so the time field takes 6 of them.
void PutPoint(ByteWriter& w, const StaticPoint& p) {
    w.raw(p.time);
    w.f32(p.rawVertical);
    w.f32(p.horizontal);
}

// Fixed so that the expected names can be spelled out as "05 Mar 2024". The clock in the last SAVE
// test is set to the same minute.
const LocalDateTime kDay{2024, 3, 5, 9, 41, 0};

TEST(StaticFileTest, ReadsTheThreeLayouts) {
    const StaticPoint a = Point("08:15", -2.0f, 0.5f), b = Point("08:20", 1.5f, -3.0f);

    // Current layout, vertical bodymaker: marker, six counts, the points.
    ByteWriter current;
    // The marker also carries the machine type: -2 stands for a vertical bodymaker, -1 for any
    // other.
    current.i32(-2);
    for (int c : {1, 0, 0, 0, 0, 1}) current.i32(c);
    PutPoint(current, a);
    PutPoint(current, b);
    const StaticFile cur = DecodeStaticFile(current.bytes());
    EXPECT_EQ(cur.marker, -2);
    EXPECT_TRUE(cur.Vertical());
    EXPECT_EQ(cur.counts, (std::array<std::int32_t, 6>{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(cur.points, (std::vector<StaticPoint>{a, b}));
    // Encoding what was decoded must give back the same bytes, so loading and storing a current
    // file loses nothing.
    EXPECT_EQ(EncodeStaticFile(cur), current.bytes());

    // Marker-less: five counts, points at offset 20.
    ByteWriter old;
    // The first integer is already a count, 1, and not a negative marker. The decoder has to
    // report marker -1 itself and add a sixth count of 0, since this layout has no stripper
    // position.
    for (int c : {1, 0, 1, 0, 0}) old.i32(c);
    PutPoint(old, a);
    PutPoint(old, b);
    const StaticFile noMarker = DecodeStaticFile(old.bytes());
    EXPECT_EQ(noMarker.marker, -1);
    EXPECT_EQ(noMarker.counts, (std::array<std::int32_t, 6>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(noMarker.points, (std::vector<StaticPoint>{a, b}));

    // 45 bytes: five flags and five pairs; flags (1, 0, 1, 0, 0) give the
    // Redraw and the 2nd pair with empty times.
    ByteWriter oldest;
    // Here a flag is one byte, not a 32-bit count. Pair i holds (i, 10 + i), so the expected
    // points (0, 10) and (2, 12) show that flag i selects pair i and that unflagged pairs are
    // dropped.
    for (int f : {1, 0, 1, 0, 0}) oldest.u8(static_cast<std::uint8_t>(f));
    for (int i = 0; i < 5; ++i) {
        oldest.f32(static_cast<float>(i));
        oldest.f32(static_cast<float>(10 + i));
    }
    // Five flag bytes plus five pairs of 8 bytes.
    ASSERT_EQ(oldest.bytes().size(), 45u);
    const StaticFile first = DecodeStaticFile(oldest.bytes());
    EXPECT_EQ(first.marker, -1);
    EXPECT_EQ(first.counts, (std::array<std::int32_t, 6>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(first.points, (std::vector<StaticPoint>{Point("", 0, 10), Point("", 2, 12)}));
}

TEST(StaticFileTest, CountsThatCannotBeTrueAreCutToThePointsRead) {
    struct Case {
        std::array<std::int32_t, 6> counts;
        int pointsInFile;
        std::array<std::int32_t, 6> expected;
    };
    // A negative count becomes 0. The rest are granted from the first position on until the points
    // run out or ten are reached: 6 + 6 keeps 6 and 4 although twelve points are present, and 2 +
    // 2 + 2 over three points keeps 2 and 1. The huge last count must neither overflow a sum nor
    // size a buffer.
    const Case cases[] = {
        {{-3, 2, 0, 0, 0, 0}, 2, {0, 2, 0, 0, 0, 0}},
        {{6, 6, 0, 0, 0, 0}, 12, {6, 4, 0, 0, 0, 0}},
        {{2, 2, 2, 0, 0, 0}, 3, {2, 1, 0, 0, 0, 0}},  // a file cut short
        {{0, 0, 0, 0, 0, 2'000'000'000}, 1, {0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        ByteWriter w;
        w.i32(-1);
        for (auto n : c.counts) w.i32(n);
        for (int i = 0; i < c.pointsInFile; ++i) PutPoint(w, Point("10:00", 0.1f * i, 0));
        const StaticFile f = DecodeStaticFile(w.bytes());
        EXPECT_EQ(f.counts, c.expected);
        int total = 0;
        for (auto n : f.counts) total += n;
        EXPECT_EQ(f.Total(), total);
    }
    // Two bytes cannot hold even one count; the result is an empty file, not an error.
    EXPECT_EQ(DecodeStaticFile(Bytes{1, 2}).Total(), 0);
}

// Points carry no position of their own: they lie grouped in position order and the counts give
// each group's length. The insertion index is therefore the sum of the counts up to and including
// the new point's position.
TEST(StaticFileTest, InsertionGoesLastAmongItsPosition) {
    // Redraw ×2, 2nd ×1: a new point at each position lands at this index.
    const int expected[kStaticPositions] = {2, 2, 3, 3, 3, 3};
    // Position 1 is empty, so its point goes to index 2, ahead of the existing point of position
    // 2; from position 2 on, all three old points come first and the index is 3.
    for (int p = 0; p < kStaticPositions; ++p) {
        StaticFile f;
        f.counts = {2, 0, 1, 0, 0, 0};
        f.points = {Point("1", 0, 0), Point("2", 0, 0), Point("3", 0, 0)};
        const int k = InsertStaticPoint(f, p, Point("new", 1, 1));
        EXPECT_EQ(k, expected[p]) << kStaticPositionNames[p];
        EXPECT_EQ(TextOf(f.points[static_cast<std::size_t>(k)].time), "new");
        EXPECT_EQ(f.Total(), 4);
        EXPECT_EQ(f.counts[static_cast<std::size_t>(p)], (p == 0 ? 3 : p == 2 ? 2 : 1));
        // Looks the position up again from the counts alone, which works only if the count and the
        // point were changed together.
        EXPECT_EQ(PositionOfPoint(f, k), p);
    }
}

TEST(StaticFileTest, NamesFoldersAndDates) {
    EXPECT_EQ(StaticFileName("BM3", kDay), "Static BM3 ~05 Mar 2024.stm");
    EXPECT_EQ(StaticFileName("BM3", kDay, 2), "Static BM3 ~05 Mar 2024 (2).stm");
    EXPECT_EQ(StaticDateText("Static BM3 ~05 Mar 2024 (2).stm"), "05 Mar 2024 (2)");
    // A bodymaker name may contain a tilde itself, so the date starts after the last one.
    EXPECT_EQ(StaticDateText("Static A~B ~05 Mar 2024.stm"), "05 Mar 2024");
    EXPECT_EQ(StaticBodymakerOf("Static BM3 ~05 Mar 2024.stm"), "BM3");
    EXPECT_EQ(StaticFileNameOfDate("BM3", "05 Mar 2024 (1)"), "Static BM3 ~05 Mar 2024 (1).stm");

    const fs::path data = "/data";
    EXPECT_EQ(StaticFolder(data, "P", "L", "BM1"), data / "P" / "L" / "BM1");
    // A blank plant or line drops out of the path, while a part that would climb out of the data
    // folder or add a level gives no folder at all.
    EXPECT_EQ(StaticFolder(data, " ", "", "BM1"), data / "BM1");
    EXPECT_EQ(StaticFolder(data, "..", "L", "BM1"), std::nullopt);
    EXPECT_EQ(StaticFolder(data, "P", "L", "a/b"), std::nullopt);
}

// The modification time decides first, so the file dated 4 March leads. On a tie the whole file
// names are compared: a space sorts before a full stop, so in reverse order the plain name comes
// before "(1)". The newest file, notes.txt, is left out because it is no measurement.
TEST(StaticFileTest, DatesAreListedNewestFirstThenInReverseNameOrder) {
    test::TempRoot root;
    const StaticFile one{-1, {1, 0, 0, 0, 0, 0}, {Point("10:00", 0, 0)}};
    // The time is set after the write, which would otherwise stamp the file with the current time.
    const auto put = [&](const char* name, std::int64_t time) {
        const fs::path p = root.Dir() / name;
        ASSERT_TRUE(WriteFileAtomic(p, EncodeStaticFile(one)));
        ASSERT_TRUE(SetModificationTime(p, time));
    };
    put("Static BM1 ~05 Mar 2024.stm", 1000);
    put("Static BM1 ~04 Mar 2024.stm", 2000);  // modified last
    put("Static BM1 ~05 Mar 2024 (1).stm", 1000);
    put("notes.txt", 3000);
    std::vector<std::string> dates;
    for (const auto& e : ListStaticDates(root.Dir())) dates.push_back(e.dateText);
    EXPECT_EQ(dates, (std::vector<std::string>{"04 Mar 2024", "05 Mar 2024", "05 Mar 2024 (1)"}));
}

class StaticSaveTest : public ::testing::Test {
  protected:
    StaticSaveTest() : folder(root.Dir() / "Plant" / "Line" / "BM3") {
        fs::create_directories(folder);
    }
    StaticSaveOutcome Store(int position, const char* time, int bodymakerType = 0) {
        return StoreStaticPoint(folder, "BM3", kDay, position, Point(time, -1.0f, 0.5f),
                                bodymakerType, ui);
    }
    // Number 0 is the day's base file, whose name has no number; 1 and up are the numbered ones.
    StaticFile Read(int number = 0) {
        return ReadStaticFile(folder / StaticFileName("BM3", kDay, number)).value();
    }

    // Must stay declared before folder, which the constructor initialises from it.
    test::TempRoot root;
    fs::path folder;
    ScriptedUi ui;
};

TEST_F(StaticSaveTest, TheEleventhSaveMovesTheTenIntoTheFirstNumberedFile) {
    // i % 6 spreads the ten saves over all positions, giving counts 2, 2, 2, 2, 1, 1, so the limit
    // applies to the whole file and not to one position.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Store(i % 6, std::to_string(i).c_str()).saved);
    EXPECT_TRUE(ui.shown.empty());
    const StaticFile ten = Read();
    EXPECT_EQ(ten.Total(), 10);

    const StaticSaveOutcome eleventh = Store(4, "11");
    EXPECT_TRUE(eleventh.saved);
    EXPECT_EQ(eleventh.overflow, 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Save");
    EXPECT_EQ(Read(1), ten);
    const StaticFile base = Read();
    EXPECT_EQ(base.counts, (std::array<std::int32_t, 6>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(TextOf(base.points.at(0).time), "11");

    // With every numbered file there, the reading is not saved and the user
    // is told so.
    for (int i = 0; i < 9; ++i) Store(0, "x");
    // The nine saves above bring the base file back to ten points, and number 1 exists from the
    // first overflow. Empty files are enough for 2 to 8, as a number counts as taken once its file
    // exists.
    for (int n = 2; n <= 8; ++n)
        ASSERT_TRUE(WriteFileAtomic(folder / StaticFileName("BM3", kDay, n), Bytes{}));
    const StaticFile before = Read();
    ui.shown.clear();
    EXPECT_FALSE(Store(0, "late").saved);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].caption, "Error: Measurement not saved");
    // A refused save must leave the ten points already stored as they were.
    EXPECT_EQ(Read(), before);
}

TEST_F(StaticSaveTest, AStripperPointRewritesAMarkerlessFileInTheCurrentLayout) {
    ByteWriter old;
    for (int c : {1, 0, 0, 0, 0}) old.i32(c);
    PutPoint(old, Point("07:00", 0.2f, 0.3f));
    ASSERT_TRUE(WriteFileAtomic(folder / StaticFileName("BM3", kDay), old.bytes()));
    // Index 1 is after the single Redraw point. The five-count layout has no room for position 5,
    // so the file has to change layout.
    EXPECT_EQ(Store(5, "08:00", 3).index, 1);
    const Bytes bytes = ReadWholeFile(folder / StaticFileName("BM3", kDay)).value();
    // Marker and six counts take 7 × 4 = 28 bytes, followed by two points of 14.
    ASSERT_EQ(bytes.size(), 28u + 2 * 14);
    ByteReader in(bytes);
    EXPECT_EQ(in.i32(), -2);  // vertical bodymaker
    EXPECT_EQ(Read().counts, (std::array<std::int32_t, 6>{1, 0, 0, 0, 0, 1}));
}

TEST_F(StaticSaveTest, DeletingPointsRewritesTheFileAndTheLastOneRemovesIt) {
    Store(0, "a");
    Store(2, "b");
    StaticFile file = Read();
    const std::string date = "05 Mar 2024";
    // Points are numbered from 1 here, so 3 is past the end of a two-point file.
    EXPECT_FALSE(DeleteStaticPoint(file, folder, "BM3", date, 3, ui));
    EXPECT_FALSE(DeleteStaticPoint(file, root.Dir() / "gone", "BM3", date, 1, ui));
    EXPECT_EQ(file.Total(), 2) << "nothing removed where the folder is gone";
    EXPECT_TRUE(DeleteStaticPoint(file, folder, "BM3", date, 1, ui));
    EXPECT_EQ(Read().counts, (std::array<std::int32_t, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(TextOf(Read().points.at(0).time), "b");
    // The earlier delete also updated the object in memory, so number 1 now means "b".
    EXPECT_TRUE(DeleteStaticPoint(file, folder, "BM3", date, 1, ui));
    EXPECT_FALSE(fs::exists(folder / StaticFileName("BM3", kDay)));
    EXPECT_TRUE(ui.shown.empty());
}

// The dialogs of SAVE in their order.
TEST_F(StaticSaveTest, SaveAsksForThePositionUntilOneIsChosen) {
    VirtualClock clock(1'709'631'660);  // 05 Mar 2024 09:41 UTC
    DatabaseSelection selection{"Plant", "Line", "BM3"};
    const StaticSaveContext context{root.Dir(), selection, 0, clock, ui};
    // The leading true marks a reading without a value: SAVE stops at one message, before its
    // dialog opens.
    StaticReading reading{true, 1.0, -0.5, "No Reading", "No Reading"};
    EXPECT_FALSE(SaveStaticPoint(reading, context).saved);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].texts.at(0), "The gauge is not currently giving any reading.");

    ui.shown.clear();
    reading = {false, 1.0, -0.5, "-1.0 thou", "-0.5 thou"};
    ui.replies.push_back(kIdOk);  // no position chosen
    ui.replies.push_back(0);      // the error box
    // The cast holds only because replies are used up in order: the third screen shown is the save
    // dialog, opened again after the error box.
    ui.replies.push_back(std::function<int(ModalScreen&)>([](ModalScreen& s) {
        auto& save = static_cast<StaticSaveScreen&>(s);
        EXPECT_EQ(save.combos.Plant(), "Plant");
        EXPECT_EQ(save.combos.Bodymaker(), "BM3");
        EXPECT_EQ(save.verticalText, "-1.0 thou");
        save.position = 3;
        return kIdOk;
    }));
    const StaticSaveOutcome out = SaveStaticPoint(reading, context);
    ASSERT_TRUE(out.saved);
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(ui.shown[1].caption, "Error: gauge position not entered");
    EXPECT_EQ(out.file, folder / "Static BM3 ~05 Mar 2024.stm");
    EXPECT_EQ(Read().points.at(0), Point("09:41", 1.0f, -0.5f));
    EXPECT_EQ(Read().counts[3], 1);

    // A bodymaker folder removed while the dialog was open.
    ui.shown.clear();
    // The folder goes after the dialog has opened, so its existence has to be tested at the time
    // of storing.
    ui.replies.push_back(std::function<int(ModalScreen&)>([this](ModalScreen& s) {
        static_cast<StaticSaveScreen&>(s).position = 0;
        fs::remove_all(folder);
        return kIdOk;
    }));
    EXPECT_FALSE(SaveStaticPoint(reading, context).saved);
    EXPECT_EQ(ui.shown.back().caption, "Error: Measurement not saved");
}

}  // namespace
}  // namespace qv
