/*
 * Runs the document commands without a window: display modes, opening, saving, comments and CSV
 * export. The fixture holds a real document and menu in front of a ScriptedUi; a test queues the
 * answers first, then calls the command, which consumes them as it shows its screens. Files go
 * through a temporary folder and are encoded and decoded for real. Hooks on the document record
 * recent files and count redraws, so the tests can check side effects as well as state.
 */
#include "record/document_commands.h"

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "model/commands.h"
#include "platform/files.h"
#include "platform/scripted_ui.h"
#include "record/comments_screen.h"
#include "record/data_file.h"
#include "record/data_file_dialog.h"
#include "record/record_csv.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

using test::RecordBuilder;

class DocumentCommandsTest : public ::testing::Test {
  protected:
    // The hooks are set before the new document is made. Tests count redraws from zero after this,
    // so OnNewDocument must not cause one.
    DocumentCommandsTest() {
        doc.hooks.addRecentFile = [this](const std::string& p) { recent.push_back(p); };
        doc.hooks.updateAllViews = [this] { ++redraws; };
        doc.OnNewDocument();
    }

    // Returns the full path, ready to be handed to ChooseFile.
    std::string WriteData(const std::string& name, const std::string& comment) {
        return root.Write(name, EncodeDataFile(RecordBuilder().Comments(comment).Build())).string();
    }

    // The next file dialog chooses `path` (empty: cancelled).
    void ChooseFile(const std::string& path) {
        // Replies are used in the order they were queued. The cast to a reference throws if some
        // other screen comes up, so a wrong dialog fails the test instead of passing unnoticed.
        ui.replies.push_back(std::function<int(ModalScreen&)>([path](ModalScreen& s) {
            auto& dialog = dynamic_cast<DataFileDialog&>(s);
            dialog.chosenPath = path;
            return path.empty() ? kIdCancel : kIdOk;
        }));
    }

    // The next comment box returns `text` with OK (or is cancelled).
    void AnswerComments(const std::string& text, int result = kIdOk) {
        // The text is put into the screen even for a cancel, which lets a test show that a
        // cancelled edit is dropped.
        ui.replies.push_back(std::function<int(ModalScreen&)>([text, result](ModalScreen& s) {
            dynamic_cast<CommentsScreen&>(s).Comments = text;
            return result;
        }));
    }

    // Reads the menu as the user sees it. A separator has no text of its own and is given as "-";
    // at() throws for an index past the last item.
    std::string FileItem(std::size_t i) const {
        const int id = FindPopup(menu, kFileMenu)->items.at(i);
        return id == kCmdSeparator ? "-" : std::string(FindCommand(id)->text);
    }

    test::TempRoot root;
    ScriptedUi ui;
    Settings settings;
    // Declared after ui and settings because members are built in this order and the constructor
    // takes both.
    CQuorvDoc doc{ui, settings};
    MenuBar menu = MainMenuAtStart();
    std::vector<std::string> recent;
    int redraws = 0;
};

TEST_F(DocumentCommandsTest, ChoosingADisplayModeTwiceEditsTheMenusOnce) {
    ChooseSplitScreen(doc, menu);
    const MenuBar split = menu;
    ChooseSplitScreen(doc, menu);
    EXPECT_EQ(menu, split);
    EXPECT_EQ(doc.state.SplitScreen, 1);
    // Choosing the mode already in force neither touches the menu nor redraws.
    EXPECT_EQ(redraws, 1);

    // Set to the other side first, so that the 0 expected below shows that leaving the split
    // screen resets it.
    doc.state.ActiveSide = 1;
    ChoosePrimaryDisplay(doc, menu);
    ChoosePrimaryDisplay(doc, menu);
    EXPECT_EQ(doc.state.SplitScreen, 0);
    EXPECT_EQ(doc.state.ActiveSide, 0);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(FileItem(0), "Open...");
    EXPECT_EQ(FileItem(1), "Save As...");
    EXPECT_EQ(FileItem(2), "-");
    EXPECT_EQ(FileItem(3), "Add/Edit Comments");
}

TEST_F(DocumentCommandsTest, TheToggleAndTheSelectionsChangeTheViewState) {
    ToggleDisplay(doc, menu);
    EXPECT_EQ(doc.state.SplitScreen, 1);
    EXPECT_EQ(FileItem(0), "Left Open...");
    ChooseSplitPart(doc, kDoming);
    EXPECT_EQ(doc.state.SplitPart, kDoming);
    ChooseViewOption(doc, kLastFiveStrokes);
    EXPECT_EQ(doc.state.ViewOption, kLastFiveStrokes);
    ToggleDisplay(doc, menu);
    EXPECT_EQ(doc.state.SplitScreen, 0);
    // The stroke part and view option stay as chosen.
    EXPECT_EQ(doc.state.SplitPart, kDoming);
    EXPECT_EQ(doc.state.ViewOption, kLastFiveStrokes);
    // Two toggles, one stroke part and one view option: each of the four calls redraws once.
    EXPECT_EQ(redraws, 4);
}

TEST_F(DocumentCommandsTest, LeftOpenLoadsRecordOneAndRightOpenRecordZero) {
    // Left and Right name their record whatever side is active; plain Open takes the side passed
    // in.
    EXPECT_EQ(SideForOpen(kCmdLeftOpen, 0), 1);
    EXPECT_EQ(SideForOpen(kCmdRightOpen, 1), 0);
    EXPECT_EQ(SideForOpen(kCmdOpen, 1), 1);

    ChooseSplitScreen(doc, menu);
    const std::string left = WriteData("left.dat", "left one");
    const std::string right = WriteData("right.dat", "right one");
    ChooseFile(left);
    EXPECT_TRUE(OpenDataFile(doc, ui, kCmdLeftOpen, root.Dir()));
    ChooseFile(right);
    EXPECT_TRUE(OpenDataFile(doc, ui, kCmdRightOpen, root.Dir()));
    EXPECT_EQ(TextOf(doc.records[1].Comments), "left one");
    EXPECT_EQ(TextOf(doc.records[0].Comments), "right one");
    EXPECT_EQ(doc.state.FileTitle[1], "left");
    EXPECT_EQ(doc.state.FileTitle[0], "right");
    EXPECT_EQ(recent, (std::vector<std::string>{left, right}));
    // There is one path for both records, and it follows the file opened last.
    EXPECT_EQ(doc.PathName(), right);
}

TEST_F(DocumentCommandsTest, ACancelledDialogOpensNothing) {
    ChooseFile("");
    EXPECT_FALSE(OpenDataFile(doc, ui, kCmdOpen, root.Dir()));
    EXPECT_TRUE(doc.state.NothingLoaded);
    EXPECT_TRUE(recent.empty());
    const ScriptedUi::Shown* shown = ui.Last(kDataFileDialog);
    // The dialog must have been shown: this tells a cancel from a command that never asked.
    ASSERT_NE(shown, nullptr);
}

TEST_F(DocumentCommandsTest, SaveAsWritesRecordZeroAndGivesItTheExtension) {
    ChooseFile(WriteData("in.dat", "to keep"));
    ASSERT_TRUE(OpenDataFile(doc, ui, kCmdOpen, root.Dir()));
    // No extension is given, so the file is expected at "copy.dat", while the title shown stays
    // "copy".
    const std::string target = (root.Dir() / "copy").string();
    std::string offered;
    // Capturing by reference works because the reply runs inside SaveDataFileAs, while these
    // locals still exist.
    ui.replies.push_back(std::function<int(ModalScreen&)>([&](ModalScreen& s) {
        auto& dialog = dynamic_cast<DataFileDialog&>(s);
        offered = dialog.suggestedName;
        EXPECT_TRUE(dialog.save);
        dialog.chosenPath = target;
        return kIdOk;
    }));
    ASSERT_TRUE(SaveDataFileAs(doc, ui, root.Dir()));
    EXPECT_EQ(offered, "in.dat");
    const auto bytes = ReadWholeFile(target + ".dat");
    ASSERT_TRUE(bytes.has_value());
    const auto saved = DecodeDataFile(*bytes, MeasurementRecord{}, 0);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(TextOf(saved->Comments), "to keep");
    EXPECT_EQ(doc.PathName(), target + ".dat");
    EXPECT_EQ(doc.state.FileTitle[0], "copy");
}

TEST_F(DocumentCommandsTest, CommentsMarkTheDataNotSavedOnlyWhenChanged) {
    ChooseFile(WriteData("c.dat", "old"));
    ASSERT_TRUE(OpenDataFile(doc, ui, kCmdOpen, root.Dir()));
    ASSERT_FALSE(doc.state.DataNotSaved);
    // Opening the file has already redrawn, so the edits are counted from here.
    const int before = redraws;

    // OK with the same text is no change and must not mark the data.
    AnswerComments("old");
    EditComments(doc, ui);
    EXPECT_FALSE(doc.state.DataNotSaved);
    AnswerComments("new", kIdCancel);
    EditComments(doc, ui);
    EXPECT_FALSE(doc.state.DataNotSaved);
    EXPECT_EQ(TextOf(doc.records[0].Comments), "old");

    AnswerComments("new");
    EditComments(doc, ui);
    EXPECT_TRUE(doc.state.DataNotSaved);
    EXPECT_EQ(TextOf(doc.records[0].Comments), "new");
    // Three edits make three redraws in total, although only the last one changed the text.
    EXPECT_EQ(redraws, before + 3);
    EXPECT_EQ(ui.Last(kCommentsDialog)->id, kCommentsDialog);
}

TEST_F(DocumentCommandsTest, CommentsWithNothingLoadedLeaveTheDocumentSaved) {
    ASSERT_TRUE(doc.records[0].IsEmpty());
    AnswerComments("typed");
    EditComments(doc, ui);
    EXPECT_FALSE(doc.state.DataNotSaved);
    // The comment box never came up; what was shown last is another screen under the command's
    // caption.
    EXPECT_EQ(ui.Last(kCommentsDialog), nullptr);
    EXPECT_EQ(ui.shown.back().caption, "Add/Edit Comments");
}

TEST_F(DocumentCommandsTest, ACommentInTheWindowsCodePageIsShownAndKeptByteForByte) {
    // 0xB0 is the degree sign, 0xB5 the micro sign in Windows-1252.
    ChooseFile(WriteData("w.dat", "at 20\xB0, 5\xB5m"));
    // Kept as the whole array, since TextOf would stop at the terminating zero and miss a change
    // in the bytes behind it.
    const auto storedComments = RecordBuilder().Comments("at 20\xB0, 5\xB5m").Build().Comments;
    ASSERT_TRUE(OpenDataFile(doc, ui, kCmdOpen, root.Dir()));
    std::string shown;
    ui.replies.push_back(std::function<int(ModalScreen&)>([&shown](ModalScreen& s) {
        shown = static_cast<CommentsScreen&>(s).Comments;
        return kIdOk;
    }));
    EditComments(doc, ui);
    EXPECT_EQ(shown, "at 20\u00B0, 5\u00B5m");
    EXPECT_FALSE(doc.state.DataNotSaved);
    EXPECT_EQ(doc.records[0].Comments, storedComments);  // every byte as stored

    // A changed text is encoded anew, and both the degree and euro signs fit the code page as
    // single bytes, 0xB0 and 0x80.
    AnswerComments("at 21\u00B0 \u20AC");
    EditComments(doc, ui);
    EXPECT_TRUE(doc.state.DataNotSaved);
    EXPECT_EQ(TextOf(doc.records[0].Comments), "at 21\xB0 \x80");
}

TEST_F(DocumentCommandsTest, ExportCsvWritesTheDisplayedRecordAsQvnCliExportDoes) {
    EXPECT_FALSE(ExportCsv(doc, ui, root.Dir()));  // nothing loaded: said, nothing asked
    EXPECT_EQ(ui.shown.back().caption, "Export CSV");

    ChooseFile(WriteData("run.dat", "x"));
    ASSERT_TRUE(OpenDataFile(doc, ui, kCmdOpen, root.Dir()));
    const auto csv = root.Dir() / "run.csv";
    ChooseFile(csv.string());
    ASSERT_TRUE(ExportCsv(doc, ui, root.Dir()));
    const auto bytes = ReadWholeFile(csv);
    ASSERT_TRUE(bytes);
    // The file must hold exactly what RecordCsv returns, with no byte added or converted on the
    // way.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), RecordCsv(doc.records[0]));
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 6), "block,");

    // The folder "none" does not exist, so the write fails; the command must return false and show
    // a screen under its caption.
    ChooseFile((root.Dir() / "none" / "run.csv").string());
    EXPECT_FALSE(ExportCsv(doc, ui, root.Dir()));
    EXPECT_EQ(ui.shown.back().caption, "Export CSV");
}

TEST_F(DocumentCommandsTest, ALongCommentIsCutAtACharacterBoundary) {
    // 99 letters leave room for exactly one more byte of the 100 a comment can hold, so the next
    // character decides whether it fits.
    std::string many(99, 'a');
    EXPECT_EQ(StoredComment(many + "b"), many + "b");
    EXPECT_EQ(StoredComment(many + "µ"), many + "\xB5");  // one byte in the code page
    EXPECT_EQ(StoredComment(many + "Ω"), many);           // two bytes of UTF-8: it does not fit
    EXPECT_EQ(StoredComment(std::string(120, 'x')).size(), kCommentsMaxBytes);

    ChooseFile(WriteData("long.dat", "old"));
    ASSERT_TRUE(OpenDataFile(doc, ui, kCmdOpen, root.Dir()));
    // Each sign takes one byte in the code page, 101 in all, so only the first is kept.
    AnswerComments(many + "µµ");
    EditComments(doc, ui);
    EXPECT_EQ(TextOf(doc.records[0].Comments), many + "\xB5");
}

}  // namespace
}  // namespace qv
