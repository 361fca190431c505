/*
 * Runs CQuorvDoc against real files in a temporary folder, with a ScriptedUi that answers its
 * dialogs and hooks that log what it asks for. Input files come from encoding a RecordBuilder
 * record, in some tests damaged or cut short, and go in through OpenDocumentFile or
 * OnOpenDocument. Saving and the DataNotSaved flag concern records[0]; state.ActiveSide picks the
 * side that a load fills. A reply has to be queued before the call that raises its dialog. Failed
 * opens and saves are checked for what they leave untouched as well as for their message.
 */
#include "record/quorv_doc.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/files.h"
#include "platform/scripted_ui.h"
#include "record/data_file.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::RecordBuilder;

// Declaration order matters: doc is built from ui and settings, so both stay above it. The hooks
// write to members declared below doc, which works because they are set in the constructor body,
// when every member exists.
class QuorvDocTest : public ::testing::Test {
  protected:
    QuorvDocTest() {
        doc.hooks.addRecentFile = [this](const std::string& p) { recent.push_back(p); };
        doc.hooks.updateAllViews = [this] { ++redraws; };
        doc.hooks.showStaticFile = [this](const std::string& p) { staticShown.push_back(p); };
        // Counts as the first OnNewDocument for each test. SaveWritesRecordZeroInTheCurrentLayout
        // expects one redraw in total, so this call and that save may ask for no more than one
        // between them.
        doc.OnNewDocument();
    }

    std::string WriteData(const std::string& name, const MeasurementRecord& r) {
        return root.Write(name, EncodeDataFile(r)).string();
    }

    test::TempRoot root;
    ScriptedUi ui;
    Settings settings;
    CQuorvDoc doc{ui, settings};
    std::vector<std::string> recent, staticShown;
    int redraws = 0;
};

TEST_F(QuorvDocTest, StartsWithTwoEmptyRecords) {
    EXPECT_TRUE(doc.records[0].IsEmpty());
    EXPECT_TRUE(doc.records[1].IsEmpty());
    EXPECT_FALSE(doc.state.FirstDocument);
    EXPECT_TRUE(doc.state.NothingLoaded);
    EXPECT_EQ(doc.state.ViewOption, kFirstFiveStrokes);
    // Later calls only renew the framework's state.
    doc.records[0] = RecordBuilder().Build();
    doc.SetModifiedFlag();
    doc.SetPathName("/x/y.dat");
    doc.OnNewDocument();
    EXPECT_FALSE(doc.records[0].IsEmpty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.PathName(), "");
}

TEST_F(QuorvDocTest, OpenReadsIntoTheActiveSideAndNamesIt) {
    // The expected title is the file name without ".dat", and the additional info is the text
    // after the comma without its leading space, here "trial". The next test has no comma in its
    // name and expects an empty string.
    const auto path = WriteData("Data Files/P/L/BM3/BM3 ~1st IRON 05-03-24 ~making cans, trial.dat",
                                RecordBuilder().Location("BM3,  L,  P").Comments("c").Build());
    doc.state.NotSavedYet = true;
    ASSERT_TRUE(doc.OpenDocumentFile(path));
    EXPECT_EQ(TextOf(doc.records[0].Comments), "c");
    EXPECT_FALSE(doc.state.NothingLoaded);
    EXPECT_FALSE(doc.state.NotSavedYet);
    EXPECT_EQ(doc.state.LastOpenedPath, path);
    EXPECT_EQ(doc.state.SideFolder[0], (root.Dir() / "Data Files/P/L/BM3").string());
    EXPECT_EQ(doc.state.FileTitle[0], "BM3 ~1st IRON 05-03-24 ~making cans, trial");
    EXPECT_EQ(doc.state.AdditionalInfo[0], "trial");
    EXPECT_EQ(doc.state.ViewOption, kFirstAndLastFiveStrokes);
    EXPECT_EQ(recent, std::vector<std::string>{path});
    EXPECT_EQ(doc.PathName(), path);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(QuorvDocTest, FileNeverSavedThroughTheDatabaseHasNoAdditionalInfo) {
    // Set beforehand so that the test passes only if the load overwrites the old text, not if it
    // merely leaves the field alone.
    doc.state.AdditionalInfo[0] = "stale";
    ASSERT_TRUE(doc.OnOpenDocument(
        WriteData("BM3 ~1st IRON 05-03-24 ~trial.dat", RecordBuilder().Build())));
    EXPECT_EQ(doc.state.AdditionalInfo[0], "");
    EXPECT_EQ(doc.state.FileTitle[0], "BM3 ~1st IRON 05-03-24 ~trial");
}

TEST_F(QuorvDocTest, LoadingIntoRecordOneKeepsDataNotSavedAndRecordZero) {
    const MeasurementRecord primary = RecordBuilder().Comments("primary").Build();
    doc.records[0] = primary;
    // The flag speaks for records[0]. Loading side 1 keeps it set, because the unsaved measurement
    // is still there; the later load into side 0 replaces that measurement and clears it.
    doc.state.DataNotSaved = true;
    doc.state.SplitScreen = 1;
    doc.state.ActiveSide = 1;
    ui.replies.push_back(std::string("Continue without saving"));
    ASSERT_TRUE(
        doc.OnOpenDocument(WriteData("left.dat", RecordBuilder().Comments("left").Build())));
    EXPECT_EQ(doc.records[0], primary);
    EXPECT_EQ(TextOf(doc.records[1].Comments), "left");
    EXPECT_TRUE(doc.state.DataNotSaved);
    EXPECT_EQ(doc.state.FileTitle[1], "left");

    doc.state.ActiveSide = 0;
    ui.replies.push_back(std::string("Continue without saving"));
    ASSERT_TRUE(doc.OnOpenDocument(WriteData("right.dat", RecordBuilder().Build())));
    EXPECT_FALSE(doc.state.DataNotSaved);
}

TEST_F(QuorvDocTest, GoBackAndSaveAbandonsTheOpen) {
    const MeasurementRecord primary = RecordBuilder().Comments("unsaved").Build();
    doc.records[0] = primary;
    doc.state.DataNotSaved = true;
    ui.replies.push_back(std::string("Go back and save"));
    EXPECT_FALSE(doc.OnOpenDocument(WriteData("other.dat", RecordBuilder().Build())));
    EXPECT_EQ(doc.records[0], primary);
    EXPECT_TRUE(doc.state.DataNotSaved);
    const auto* box = ui.Last(kFileNotSavedDialog);
    ASSERT_TRUE(box);
    // The wording is compared exactly. The replies queued in these tests are the same strings as
    // the button labels, so a changed label has to be changed there too.
    EXPECT_EQ(box->caption, "File Not Saved");
    EXPECT_EQ(box->texts, std::vector<std::string>{"Warning:\n\nThe data file has not been saved"});
    EXPECT_EQ(box->buttons,
              (std::vector<std::string>{"Continue without saving", "Go back and save"}));
}

TEST_F(QuorvDocTest, StaticFileGoesToTheViewerAndNeverChangesTheDocument) {
    doc.records[0] = RecordBuilder().Build();
    // With this flag set an ordinary open would ask about saving first. The empty ui.shown below
    // shows that a static file goes to its hook without that question, and the false result means
    // that no document was opened, not that the file failed.
    doc.state.DataNotSaved = true;
    const MeasurementRecord before = doc.records[0];
    const std::string path = root.Write("BM3 05-03-24.stm", Bytes(100, 1)).string();
    EXPECT_FALSE(doc.OpenDocumentFile(path));
    EXPECT_EQ(staticShown, std::vector<std::string>{path});
    EXPECT_EQ(doc.records[0], before);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(recent.empty());
    EXPECT_EQ(doc.state.LastOpenedPath, "");
}

TEST_F(QuorvDocTest, UnreadableFileLeavesTheSideExactlyAsItWas) {
    doc.records[0] = RecordBuilder().Comments("kept").Build();
    doc.state.FileTitle[0] = "kept";
    doc.state.NotSavedYet = true;
    const MeasurementRecord before = doc.records[0];
    Bytes bytes = EncodeDataFile(RecordBuilder().Marker(1, "M").Build());
    // The file holds one marker, and a marker takes 34 bytes, so a count of 17 claims 578 bytes of
    // markers that are not there.
    bytes[6594] = 17;  // MarkerCount
    // The right length, but numbers no gauge ring reads.
    MeasurementRecord garbage = RecordBuilder().Build();
    garbage.FirstBlockA[0][0] = {std::numeric_limits<float>::quiet_NaN(), 1e9f};
    // Bad content is reported under the bare file name, a missing file under its full path. The
    // cases run on one document, so each failure must also leave it fit for the next.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {root.Write("bad.dat", bytes).string(), "bad.dat\nUnexpected file format."},
        {root.Write("short.dat", Bytes(6000, 0)).string(), "short.dat\nUnexpected file format."},
        {root.Write("garbage.dat", EncodeDataFile(garbage)).string(),
         "garbage.dat\nUnexpected file format."},
        {(root.Dir() / "missing.dat").string(),
         (root.Dir() / "missing.dat").string() + "\nCannot find this file.\nPlease verify that the "
                                                 "correct path and file name are given."},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(doc.OpenDocumentFile(c.path));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().texts, std::vector<std::string>{c.message});
        EXPECT_EQ(doc.records[0], before);
        EXPECT_EQ(doc.state.FileTitle[0], "kept");
        EXPECT_TRUE(doc.state.NotSavedYet);
        EXPECT_TRUE(recent.empty());
    }
}

TEST_F(QuorvDocTest, ViewOptionFollowsTheShownRecords) {
    // Each record on show that is not empty must have enough strokes for the first-and-last view:
    // 20 will do, 18 will not. In the last case the loaded side has 20, but record 0 beside it has
    // 9, so the view falls back to the first five.
    const struct {
        int split, side, strokes0, strokes1;
        bool empty1;
        int expected;
    } cases[] = {
        {0, 0, 20, 20, false, kFirstAndLastFiveStrokes},
        {0, 0, 18, 20, false, kFirstFiveStrokes},
        {0, 0, 20, 12, false, kFirstAndLastFiveStrokes},  // record 1 not shown
        {1, 1, 20, 12, false, kFirstFiveStrokes},
        {1, 0, 20, 12, false, kFirstFiveStrokes},       // both halves count in the split screen
        {1, 0, 20, 4, true, kFirstAndLastFiveStrokes},  // an empty record does not
        {1, 1, 9, 20, false, kFirstFiveStrokes},
    };
    for (const auto& c : cases) {
        doc.state.SplitScreen = c.split;
        doc.state.ActiveSide = c.side;
        MeasurementRecord other =
            RecordBuilder().StrokeCount(c.side == 0 ? c.strokes1 : c.strokes0).Build();
        if (c.empty1) {
            MakeEmpty(other);
            // Set after MakeEmpty so that the record surely holds the short count of 4, which must
            // be ignored because the record is empty.
            other.StrokeCount = static_cast<std::int16_t>(c.strokes1);
        }
        doc.records[1 - c.side] = other;
        ASSERT_TRUE(doc.OnOpenDocument(WriteData(
            "r.dat", RecordBuilder().StrokeCount(c.side == 0 ? c.strokes0 : c.strokes1).Build())));
        EXPECT_EQ(doc.state.ViewOption, c.expected)
            << c.split << c.side << c.strokes0 << c.strokes1;
    }
}

TEST_F(QuorvDocTest, SaveWritesRecordZeroInTheCurrentLayout) {
    MeasurementRecord r = RecordBuilder().Marker(5, "A").Marker(6, "B").Location("BM3,  L").Build();
    r.FormatVersion = 122;
    doc.records[0] = r;
    doc.state.DataNotSaved = true;
    doc.state.NotSavedYet = true;
    const std::string path = (root.Dir() / "BM3 ~REDRAW 05-03-24.dat").string();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const auto bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    // A fixed part of 6625 bytes, two markers of 34 each, and 8 for the location, one more than
    // its seven characters: 6701 in all.
    EXPECT_EQ(bytes->size(), std::size_t(6625 + 34 * 2 + 8));
    EXPECT_EQ(doc.records[0].FormatVersion, 237);
    EXPECT_EQ(doc.state.FileTitle[0], "BM3 ~REDRAW 05-03-24");
    EXPECT_FALSE(doc.state.DataNotSaved);
    EXPECT_FALSE(doc.state.NotSavedYet);
    EXPECT_EQ(recent, std::vector<std::string>{path});
    EXPECT_EQ(redraws, 1);
}

TEST_F(QuorvDocTest, ManualSaveWritesNoLocation) {
    doc.records[0] = RecordBuilder().Location("BM3,  L").Build();
    doc.state.DatabaseSave = false;
    const std::string path = (root.Dir() / "manual.dat").string();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Clearing DatabaseSave lasts for one save. The next test shows that a refused save sets it
    // back as well.
    EXPECT_TRUE(doc.state.DatabaseSave);
    EXPECT_EQ(doc.records[0].LocationLength, 0);
    EXPECT_EQ(ReadWholeFile(path)->size(), 6625u);
}

TEST_F(QuorvDocTest, SaveRefusesAnEmptyRecordAndReportsAFailedWrite) {
    doc.state.DatabaseSave = false;
    const std::string path = (root.Dir() / "empty.dat").string();
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(doc.state.DatabaseSave);
    EXPECT_EQ(ui.shown.back().texts, std::vector<std::string>{"There is no measurement to save."});

    doc.records[0] = RecordBuilder().Build();
    doc.state.DataNotSaved = true;
    doc.state.FileTitle[0] = "before";
    // The folder does not exist, so the write fails. Title, flag and recent list must then stay as
    // they were, because the measurement is still unsaved.
    EXPECT_FALSE(doc.OnSaveDocument((root.Dir() / "no such folder/x.dat").string()));
    EXPECT_EQ(ui.shown.back().texts.front(), "An unexpected error occurred while writing x.dat.");
    EXPECT_EQ(doc.state.FileTitle[0], "before");
    EXPECT_TRUE(doc.state.DataNotSaved);
    EXPECT_TRUE(recent.empty());
}

TEST_F(QuorvDocTest, SavedThenOpenedRecordIsTheSame) {
    doc.records[0] = RecordBuilder().LinearBlock(0, {1, 2}, {0.5f, -0.25f}).Marker(3, "X").Build();
    const std::string path = (root.Dir() / "round.dat").string();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Copied after the save, not before, because saving itself changes the record: it renews
    // FormatVersion and can drop the location.
    const MeasurementRecord saved = doc.records[0];
    doc.state.SplitScreen = 1;
    doc.state.ActiveSide = 1;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.records[1], saved);
}

TEST_F(QuorvDocTest, CaptureMovesRecordZeroToTheLeft) {
    doc.records[0] = RecordBuilder().Comments("old").Build();
    doc.state.FileTitle[0] = "old title";
    doc.state.AdditionalInfo[0] = "info";
    doc.SetPathName("/x/old.dat");
    const MeasurementRecord old = doc.records[0];
    // The old record, its title and its info move to side 1, and the reference returned is
    // records[0] itself, emptied. The path is cleared too, so the new measurement does not carry
    // the old file's name.
    MeasurementRecord& fresh = doc.MakeRoomForCapture();
    EXPECT_EQ(&fresh, &doc.records[0]);
    EXPECT_EQ(doc.records[1], old);
    EXPECT_EQ(doc.state.FileTitle[1], "old title");
    EXPECT_EQ(doc.state.AdditionalInfo[1], "info");
    EXPECT_EQ(doc.state.FileTitle[0], "");
    EXPECT_EQ(TextOf(doc.records[0].Comments), "");
    EXPECT_EQ(doc.PathName(), "");
}

// Builds its own document because SiteProfile is set before construction. No hooks are installed
// and OnNewDocument is not called, so the open must work without either.
TEST(QuorvDocReadTest, OldestLayoutTakesTheWearBarOfTheSiteProfile) {
    test::TempRoot root;
    ScriptedUi ui;
    Settings settings;
    settings.SiteProfile = 3;
    CQuorvDoc doc{ui, settings};
    const Bytes bytes = EncodeDataFile(RecordBuilder().Build());
    const auto path =
        root.Write("old.dat", Bytes(bytes.begin(), bytes.begin() + kOldestDataFileSize));
    ASSERT_TRUE(doc.OnOpenDocument(path.string()));
    EXPECT_EQ(doc.records[0].WearBarPosition, 1);
    EXPECT_EQ(doc.records[0].LocationLength, 0);
    EXPECT_TRUE(doc.records[1].IsEmpty());
}

}  // namespace
}  // namespace qv
