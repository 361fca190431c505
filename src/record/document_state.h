#pragma once
// The document and view state that the document, the view and the commands
// share. One instance, held by the document in AppState.

#include <array>
#include <string>

namespace qv {

enum ViewOptionValue { kFirstFiveStrokes = 0, kLastFiveStrokes = 1, kFirstAndLastFiveStrokes = 2 };
enum SplitPartValue { kForwardStroke = 0, kReturnStroke = 1, kDoming = 2 };

struct DocumentState {
    // The record that open, read and edit operations address; 0 outside the split screen.
    int ActiveSide = 0;
    // Record 0 changed since it was last written or read.
    bool DataNotSaved = false;
    // Record 0 holds a fresh capture that was never written ("NOT SAVED YET").
    bool NotSavedYet = false;
    // No data file read and no capture made since start: the view draws an empty frame.
    bool NothingLoaded = true;
    // The first new-document or open-document call empties both records.
    bool FirstDocument = true;
    // Cleared only while a "Manual Save" runs: that save writes no database location.
    bool DatabaseSave = true;
    // Per side: the name of the loaded data file without folder and extension,
    // its "Additional info" part and its folder (no trailing separator).
    std::array<std::string, 2> FileTitle;
    std::array<std::string, 2> AdditionalInfo;
    std::array<std::string, 2> SideFolder;
    // Full path of the last data file opened.
    std::string LastOpenedPath;
    int ViewOption = kFirstFiveStrokes;
    int SplitScreen = 0;  // 0 Primary Display, 1 Split Screen Display
    int SplitPart = kForwardStroke;
};

// The folder of the data file shown (the active side's in the split screen),
// empty while no file is shown.
inline std::string ShownFileFolder(const DocumentState& doc) {
    const int side = doc.ActiveSide == 1 ? 1 : 0;
    return doc.FileTitle[side].empty() ? std::string() : doc.SideFolder[side];
}

}  // namespace qv
