/*
 * Saves built records as data files in a temporary BM1 folder, reads the folder back with
 * ReadBodymakerHistory and checks the entries. The cases cover the order by capture time, the
 * figures taken from each run, files that cannot be read, figures that are withheld, and folders
 * with nothing in them. The fixture gives each test its own root, so files do not carry over from
 * one test to another.
 */
#include "trend/bodymaker_history.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "record/data_file.h"
#include "record/stroke_statistics.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// A run whose forward strokes sit at `first` (first 5) and `last` (last 5),
// captured at `date` `time`. The return strokes slope gently about the
// centre line, so the drift follows the forward strokes.
MeasurementRecord RunAt(Alignment first, Alignment last, const std::string& date,
                        const std::string& time) {
    test::RecordBuilder b;
    b.ConstantBlock(0, first).ConstantBlock(2, last);
    // Blocks 1 and 3 are the return strokes. The slope crosses zero between point 7 (-0.01) and
    // point 8 (0.01).
    for (int block : {1, 3}) b.LinearBlock(block, {-0.15f, -0.15f}, {0.02f, 0.02f});
    b.DateTime(date, time).NoDoming();
    MeasurementRecord r = b.Build();
    // Comes after the points are set, since the summary is worked out from them.
    ComputeSummary(r);
    return r;
}

class BodymakerHistoryTest : public ::testing::Test {
  protected:
    // Encodes the record under BM1 and returns the path, which a test needs to change the file's
    // time afterwards.
    std::filesystem::path Save(const std::string& name, const MeasurementRecord& r) {
        return root.Write("BM1/" + name, EncodeDataFile(r));
    }
    std::filesystem::path Folder() const { return root.Dir() / "BM1"; }
    test::TempRoot root;
};

TEST_F(BodymakerHistoryTest, OrdersByCaptureTimeAndCarriesEachFilesFigures) {
    // File names in the opposite order of the capture times.
    Save("a.dat", RunAt({0.6f, 0.8f}, {1.2f, 1.6f}, "05-03-25", "14:07"));
    Save("b.dat", RunAt({0.3f, 0.4f}, {0.6f, 0.8f}, "05-03-24", "09:30"));
    // The dates are day-month-year. Compared as text, "04-03-25" would come before "05-03-24"
    // although it is almost a year later, so this file shows that real times are compared.
    Save("c.dat", RunAt({0.0f, 1.0f}, {0.0f, 3.0f}, "04-03-25", "23:59"));

    const BodymakerHistory h = ReadBodymakerHistory(Folder(), 0);
    ASSERT_EQ(h.entries.size(), 3u);
    EXPECT_TRUE(h.unreadable.empty());
    EXPECT_EQ(h.entries[0].fileName, "b.dat");
    EXPECT_EQ(h.entries[1].fileName, "c.dat");
    EXPECT_EQ(h.entries[2].fileName, "a.dat");
    EXPECT_EQ(h.entries[2].captureTime, UnixSecondsOfLocal({2025, 3, 5, 14, 7, 0}));
    EXPECT_FALSE(h.entries[2].timeFromFile);

    struct Expected {
        float first, last, drift;
    };
    // In the sorted order b, c, a. The figures are vector lengths: (0.3, 0.4) gives 0.5 and (0.6,
    // 0.8) gives 1.0. First and last point the same way in each run, so the drift is simply the
    // difference of the lengths.
    const Expected expected[] = {{0.5f, 1.0f, 0.5f}, {1.0f, 3.0f, 2.0f}, {1.0f, 2.0f, 1.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(h.entries[i].fileName);
        const HistoryFigures& f = h.entries[i].figures;
        // The figures are optional, so they must be known to be present before they are
        // dereferenced below.
        ASSERT_TRUE(f.toolpackFirst && f.toolpackLast && f.drift && f.shift);
        EXPECT_NEAR(*f.toolpackFirst, expected[i].first, 1e-5);
        EXPECT_NEAR(*f.toolpackLast, expected[i].last, 1e-5);
        EXPECT_NEAR(*f.drift, expected[i].drift, 1e-5);
        // The shift is of the last strokes: return about 0, forward at `last`.
        EXPECT_NEAR(*f.shift, expected[i].last, 1e-5);
        EXPECT_FALSE(f.domeAverage);  // no doming measured
    }
}

TEST_F(BodymakerHistoryTest, ListsDamagedFilesAndFallsBackToTheFileTime) {
    Save("dated.dat", RunAt({1, 0}, {1, 0}, "01-06-24", "12:00"));
    const auto undated = Save("undated.dat", RunAt({1, 0}, {1, 0}, "", ""));
    // Set well before the dated run of 2024. The time at which the test wrote the file would sort
    // after it, so coming first proves that the modification time was used.
    ASSERT_TRUE(SetModificationTime(undated, UnixSecondsOfLocal({2023, 1, 1, 8, 0, 0})));
    root.Write("BM1/short.dat", Bytes(100, 0));
    // Encodes properly but holds a default record with no run in it, and is expected among the
    // unreadable files all the same. The text file below should appear in neither list.
    root.Write("BM1/empty.dat", EncodeDataFile(MeasurementRecord{}));
    root.Write("BM1/notes.txt", Bytes(10, 'x'));

    const BodymakerHistory h = ReadBodymakerHistory(Folder(), 0);
    ASSERT_EQ(h.entries.size(), 2u);
    EXPECT_EQ(h.entries[0].fileName, "undated.dat");
    EXPECT_TRUE(h.entries[0].timeFromFile);
    EXPECT_EQ(h.entries[0].captureTime, UnixSecondsOfLocal({2023, 1, 1, 8, 0, 0}));
    // Listed by name, although short.dat was written first.
    EXPECT_EQ(h.unreadable, (std::vector<std::string>{"empty.dat", "short.dat"}));
}

TEST_F(BodymakerHistoryTest, KeepsOutWhatThePrimaryDisplayDoesNotShow) {
    test::RecordBuilder shortRun;
    shortRun.StrokeCount(6).ConstantBlock(0, {1, 0}).DateTime("01-06-24", "12:00");
    // The first pair, 1.5 and 2.0, has length 2.5, which is the average expected below; the 100s
    // must not enter into it.
    shortRun.DomeStation({1.5f, 2.0f, 100.0f, 100.0f}, 100, 100);
    MeasurementRecord r = shortRun.Build();
    ComputeSummary(r);
    Save("short run.dat", r);
    test::RecordBuilder cans;
    cans.ConstantBlock(0, {1, 0}).MakingCans(true).DateTime("02-06-24", "12:00");
    cans.Comments("90\xB0 turned");  // a degree sign as the Windows code page stores it
    cans.Location("BM1 / L1 / P1");
    // The words after the comma are what should come back as additionalInfo.
    Save("BM1 ~1st IRON 02-06-24 ~making cans, after repair.dat", cans.Build());

    const BodymakerHistory h = ReadBodymakerHistory(Folder(), 0);
    // The capture dates are a day apart, so the short run is entry 0 and the making-cans run entry
    // 1, the reverse of their names' order.
    ASSERT_EQ(h.entries.size(), 2u);
    const HistoryFigures& s = h.entries[0].figures;
    EXPECT_TRUE(s.toolpackFirst);
    EXPECT_FALSE(s.toolpackLast);  // too few strokes for a last window
    EXPECT_FALSE(s.drift);
    ASSERT_TRUE(s.domeAverage);  // of the first strokes, the only ones
    EXPECT_NEAR(*s.domeAverage, 2.5f, 1e-5);

    const HistoryEntry& c = h.entries[1];
    EXPECT_TRUE(c.makingCans);
    EXPECT_FALSE(c.figures.toolpackFirst || c.figures.toolpackLast || c.figures.drift ||
                 c.figures.shift);
    EXPECT_EQ(c.additionalInfo, "after repair");
    // The single code-page byte has become the Unicode degree sign, so the comments are converted
    // on reading.
    EXPECT_EQ(c.comments, "90\u00B0 turned");
}

TEST_F(BodymakerHistoryTest, AnEmptyOrMissingFolderHasNoEntries) {
    std::filesystem::create_directories(Folder());
    EXPECT_TRUE(ReadBodymakerHistory(Folder(), 0).entries.empty());
    // A missing folder gives an empty history just as an empty one does; an exception would fail
    // the test.
    EXPECT_TRUE(ReadBodymakerHistory(root.Dir() / "nowhere", 0).entries.empty());
}

}  // namespace
}  // namespace qv
