#pragma once
// The document: the two measurement records (0 the primary record, shown in
// the right half of the split screen; 1 the left half), the shared document
// and view state, and the new/open/save operations on data files.

#include <array>
#include <functional>
#include <string>

#include "model/settings.h"
#include "platform/binio.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "record/document_state.h"
#include "record/measurement_record.h"

namespace qv {

// What Serialize reads from or writes to: the bytes of one data file.
struct DataArchive {
    bool storing = false;
    Bytes bytes;
};

// What the document needs of the main window and the static viewer. Unset
// hooks do nothing.
struct DocumentHooks {
    // Re-reads "units.ini" and shows a static measurement file (".stm") in the
    // static measurement viewer.
    std::function<void(const std::string& path)> showStaticFile;
    // Adds a data file to the recent-file list.
    std::function<void(const std::string& path)> addRecentFile;
    // Redraws every view of the document.
    std::function<void()> updateAllViews;
};

// Dialog 155, shown before an action that would lose unsaved primary data;
// "Go back and save" is its default and its Esc answer.
inline constexpr int kFileNotSavedDialog = 155;
FixedDialog FileNotSavedBox();

// The document's name in the main window's title: the file title of the
// primary record (loaded, saved or filed through the database), "Untitled"
// while it has none.
std::string DocumentName(const DocumentState& state);

class CQuorvDoc {
  public:
    CQuorvDoc(Ui& ui, const Settings& settings) : ui_(ui), settings_(settings) {}
    CQuorvDoc(const CQuorvDoc&) = delete;
    CQuorvDoc& operator=(const CQuorvDoc&) = delete;

    std::array<MeasurementRecord, 2> records;
    DocumentState state;
    DocumentHooks hooks;

    MeasurementRecord& ActiveRecord() { return records[state.ActiveSide]; }
    const MeasurementRecord& ActiveRecord() const { return records[state.ActiveSide]; }

    // Storing: the bytes of record 0 in the current layout (its FormatVersion
    // becomes 237). Loading: reads the archive into record ActiveSide; false,
    // with the record and the flags untouched, when the file cannot be read
    // whole.
    bool Serialize(DataArchive& archive);

    // Resets the path name and the modified flag; the first call empties both
    // records.
    bool OnNewDocument();
    // Opens a data file into record ActiveSide. A ".stm" file goes to the static
    // viewer and the open fails. Failures are reported through Ui.
    bool OnOpenDocument(const std::string& path);
    // Writes record 0 to `path` (atomically). Refuses an empty record 0. With
    // ExistingFile::Keep an existing file of that name is never replaced.
    bool OnSaveDocument(const std::string& path, ExistingFile existing = ExistingFile::Replace);
    // Loading one side never disturbs the other record: nothing to delete.
    void DeleteContents() {}

    // The framework's open (Open command, recent-file list, command line):
    // OnOpenDocument, then the recent-file list and the document's name.
    bool OpenDocumentFile(const std::string& path);

    // The "File Not Saved" box while DataNotSaved is set. True: go on
    // ("Continue without saving", or nothing unsaved); false: abandon.
    bool ConfirmUnsavedData();

    // The start of filling a new capture: record 0 moves to record 1 with its
    // FileTitle and AdditionalInfo, the document is renewed, the FileTitle of
    // side 0 and the Comments of record 0 are emptied. Returns record 0, to be
    // filled by the caller (which also sets the capture's flags).
    MeasurementRecord& MakeRoomForCapture();

    // The framework's own document state, unchanged in meaning.
    const std::string& PathName() const { return pathName_; }
    void SetPathName(const std::string& path) { pathName_ = path; }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  private:
    void EmptyBothRecords();
    void ChooseViewOption();

    Ui& ui_;
    const Settings& settings_;
    std::string pathName_;
    bool modified_ = false;
};

}  // namespace qv
