#include "record/document_commands.h"

#include "model/commands.h"
#include "platform/binio.h"
#include "platform/text_encoding.h"
#include "record/comments_screen.h"
#include "record/data_file_dialog.h"
#include "record/record_csv.h"

namespace qv {

namespace {

void Redraw(CQuorvDoc& doc) {
    if (doc.hooks.updateAllViews) doc.hooks.updateAllViews();
}

}  // namespace

void ChooseViewOption(CQuorvDoc& doc, int viewOption) {
    doc.state.ViewOption = viewOption;
    Redraw(doc);
}

void ChooseSplitPart(CQuorvDoc& doc, int splitPart) {
    doc.state.SplitPart = splitPart;
    Redraw(doc);
}

void ChooseSplitScreen(CQuorvDoc& doc, MenuBar& menu) {
    if (doc.state.SplitScreen == 1) return;
    doc.state.SplitScreen = 1;
    EditMenuForSplitScreen(menu);
    Redraw(doc);
}

void ChoosePrimaryDisplay(CQuorvDoc& doc, MenuBar& menu) {
    if (doc.state.SplitScreen == 0) return;
    doc.state.SplitScreen = 0;
    doc.state.ActiveSide = 0;
    EditMenuForPrimaryDisplay(menu);
    Redraw(doc);
}

void ToggleDisplay(CQuorvDoc& doc, MenuBar& menu) {
    if (doc.state.SplitScreen == 1)
        ChoosePrimaryDisplay(doc, menu);
    else
        ChooseSplitScreen(doc, menu);
}

int SideForOpen(int command, int activeSide) {
    if (command == kCmdLeftOpen) return 1;
    if (command == kCmdRightOpen) return 0;
    return activeSide;
}

bool OpenDataFile(CQuorvDoc& doc, Ui& ui, int command, const std::filesystem::path& folder) {
    doc.state.ActiveSide = SideForOpen(command, doc.state.ActiveSide);
    const auto path = AskDataFile(ui, false, folder);
    if (!path) return false;
    const bool opened = doc.OpenDocumentFile(*path);
    Redraw(doc);
    return opened;
}

bool SaveDataFileAs(CQuorvDoc& doc, Ui& ui, const std::filesystem::path& folder) {
    const std::string& title = doc.state.FileTitle[0];
    const auto path = AskDataFile(ui, true, folder, title.empty() ? "qvn1.dat" : title + ".dat");
    if (!path || !doc.OnSaveDocument(*path)) return false;
    doc.SetPathName(*path);
    return true;
}

bool ExportCsv(const CQuorvDoc& doc, Ui& ui, const std::filesystem::path& folder) {
    const MeasurementRecord& record = doc.ActiveRecord();
    if (record.IsEmpty()) {
        ui.Tell("Export CSV", "There is no measurement to export.");
        return false;
    }
    const std::string& title = doc.state.FileTitle[doc.state.ActiveSide];
    const auto path = AskCsvFile(ui, folder, (title.empty() ? "qvn1" : title) + ".csv");
    if (!path) return false;
    const std::string text = RecordCsv(record);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    if (const FileResult written = WriteFileAtomic(*path, {data, text.size()}); !written) {
        ui.Tell("Export CSV", written.error, DialogIcon::Error);
        return false;
    }
    return true;
}

void EditComments(CQuorvDoc& doc, Ui& ui) {
    MeasurementRecord& record = doc.ActiveRecord();
    // A comment needs a measurement to belong to: an empty record cannot be
    // saved, so it must not be marked unsaved either.
    if (record.IsEmpty()) {
        ui.Tell("Add/Edit Comments", "There is no measurement to add a comment to.");
        return;
    }
    CommentsScreen screen;
    // The stored bytes stay as they are unless the user changed the text.
    const std::string shown = StoredTextToUtf8(TextOf(record.Comments));
    screen.Comments = shown;
    if (ui.RunModal(screen) == kIdOk && screen.Comments != shown) {
        const std::string edited = StoredComment(screen.Comments);
        if (edited != TextOf(record.Comments)) {
            SetText(record.Comments, edited);
            doc.state.DataNotSaved = true;
        }
    }
    Redraw(doc);
}

}  // namespace qv
