#include "record/quorv_doc.h"

#include <filesystem>

#include "platform/files.h"
#include "record/additional_info.h"
#include "record/data_file.h"

namespace qv {

namespace {

constexpr const char* kCaption = "Quorvane";

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The folder and the title of a data file's path: the path without its last
// four characters (the extension), split at the last folder separator.
struct SplitPath {
    std::string folder;
    std::string title;
};

SplitPath Split(std::string_view path) {
    const std::string_view stem = path.substr(0, path.size() >= 4 ? path.size() - 4 : 0);
    const std::size_t slash = stem.rfind('/');
    if (slash == std::string_view::npos) return {{}, std::string(stem)};
    return {std::string(stem.substr(0, slash)), std::string(stem.substr(slash + 1))};
}

// The framework's open and save failure box.
void TellFailure(Ui& ui, std::vector<std::string> texts) {
    ui.Ask(FixedDialog{0, kCaption, std::move(texts), {"OK"}, 0, 0, DialogIcon::Warning});
}

}  // namespace

bool CQuorvDoc::Serialize(DataArchive& archive) {
    if (archive.storing) {
        records[0].FormatVersion = kDataFormatVersion;
        archive.bytes = EncodeDataFile(records[0]);
        return true;
    }
    const int side = state.ActiveSide;
    const auto read = DecodeDataFile(archive.bytes, records[side], settings_.SiteProfile);
    if (!read) return false;
    records[side] = *read;
    state.NothingLoaded = false;
    state.NotSavedYet = false;
    if (side == 0) state.DataNotSaved = false;
    return true;
}

void CQuorvDoc::EmptyBothRecords() {
    MakeEmpty(records[0]);
    MakeEmpty(records[1]);
    SetText(records[0].Comments, "");
}

bool CQuorvDoc::OnNewDocument() {
    DeleteContents();
    pathName_.clear();
    modified_ = false;
    if (state.FirstDocument) {
        EmptyBothRecords();
        state.FirstDocument = false;
    }
    return true;
}

FixedDialog FileNotSavedBox() {
    FixedDialog box{kFileNotSavedDialog,
                    "File Not Saved",
                    {"Warning:\n\nThe data file has not been saved"},
                    {"Continue without saving", "Go back and save"}};
    box.defaultButton = 1;
    box.closeButton = 1;
    box.icon = DialogIcon::Warning;
    return box;
}

std::string DocumentName(const DocumentState& state) {
    return state.FileTitle[0].empty() ? "Untitled" : state.FileTitle[0];
}

bool CQuorvDoc::ConfirmUnsavedData() {
    if (!state.DataNotSaved) return true;
    return ui_.Ask(FileNotSavedBox()) == 0;
}

bool CQuorvDoc::OnOpenDocument(const std::string& path) {
    if (path.ends_with("stm")) {
        if (hooks.showStaticFile) hooks.showStaticFile(path);
        return false;
    }
    if (!ConfirmUnsavedData()) return false;
    if (state.FirstDocument) {
        EmptyBothRecords();
        state.FirstDocument = false;
        state.NotSavedYet = false;
    }

    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        TellFailure(ui_, {path + "\nCannot find this file.\nPlease verify that the correct path "
                                 "and file name are given."});
        return false;
    }
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        TellFailure(ui_, {"An unexpected error occurred while reading " + NameOf(path) + "."});
        return false;
    }
    DeleteContents();
    DataArchive archive{false, std::move(*bytes)};
    if (!Serialize(archive)) {
        TellFailure(ui_, {NameOf(path) + "\nUnexpected file format."});
        return false;
    }
    modified_ = false;

    const int side = state.ActiveSide;
    state.LastOpenedPath = path;
    SplitPath split = Split(path);
    state.SideFolder[side] = std::move(split.folder);
    state.FileTitle[side] = std::move(split.title);
    state.AdditionalInfo[side] = records[side].LocationLength != 0
                                     ? DeriveAdditionalInfo(state.FileTitle[side])
                                     : std::string();
    ChooseViewOption();
    return true;
}

void CQuorvDoc::ChooseViewOption() {
    auto fewStrokes = [](const MeasurementRecord& r) { return !r.IsEmpty() && r.StrokeCount < 20; };
    const bool few = state.SplitScreen ? fewStrokes(records[0]) || fewStrokes(records[1])
                                       : fewStrokes(records[state.ActiveSide]);
    state.ViewOption = few ? kFirstFiveStrokes : kFirstAndLastFiveStrokes;
}

bool CQuorvDoc::OpenDocumentFile(const std::string& path) {
    if (!OnOpenDocument(path)) return false;
    if (hooks.addRecentFile) hooks.addRecentFile(path);
    SetPathName(path);
    return true;
}

bool CQuorvDoc::OnSaveDocument(const std::string& path, ExistingFile existing) {
    const bool databaseSave = state.DatabaseSave;
    state.DatabaseSave = true;
    if (records[0].IsEmpty()) {
        TellFailure(ui_, {"There is no measurement to save."});
        return false;
    }
    if (!databaseSave) records[0].LocationLength = 0;

    DataArchive archive{true, {}};
    Serialize(archive);
    if (const FileResult written = WriteFileAtomic(path, archive.bytes, existing); !written) {
        TellFailure(ui_, {"An unexpected error occurred while writing " + NameOf(path) + ".",
                          written.error});
        return false;
    }
    // The title and the recent-file entry follow the write, so a failed save
    // names no file that does not hold the record.
    SplitPath split = Split(path);
    state.SideFolder[0] = std::move(split.folder);
    state.FileTitle[0] = std::move(split.title);
    state.DataNotSaved = false;
    state.NotSavedYet = false;
    modified_ = false;
    if (hooks.addRecentFile) hooks.addRecentFile(path);
    if (hooks.updateAllViews) hooks.updateAllViews();
    return true;
}

MeasurementRecord& CQuorvDoc::MakeRoomForCapture() {
    records[1] = records[0];
    state.FileTitle[1] = state.FileTitle[0];
    state.AdditionalInfo[1] = state.AdditionalInfo[0];
    OnNewDocument();
    state.FileTitle[0].clear();
    SetText(records[0].Comments, "");
    return records[0];
}

}  // namespace qv
