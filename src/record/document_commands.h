#pragma once
// The document's commands: the view selections, the switch between the
// Primary Display and the Split Screen Display with its menu edits, the side a
// file opens into, the file dialogs' open and save, and "Add/Edit Comments".
// Each command that changes the view state redraws all views.

#include <filesystem>
#include <string>

#include "model/main_menu.h"
#include "record/quorv_doc.h"

namespace qv {

// "First 5 strokes" (0), "Last 5 strokes" (1), "First AND last 5 strokes" (2).
void ChooseViewOption(CQuorvDoc& doc, int viewOption);
// "Forward Stroke" (0), "Return Stroke" (1), "Doming" (2).
void ChooseSplitPart(CQuorvDoc& doc, int splitPart);

// "Split Screen Display" and "Primary Display": nothing happens when the mode
// is already shown; otherwise the flag (and, back to the Primary Display,
// ActiveSide 0), the redraw and the menu edits.
void ChooseSplitScreen(CQuorvDoc& doc, MenuBar& menu);
void ChoosePrimaryDisplay(CQuorvDoc& doc, MenuBar& menu);
// The toolbar's toggle between the two.
void ToggleDisplay(CQuorvDoc& doc, MenuBar& menu);

// The record an open command loads into: "Left Open..." 1, "Right Open..." 0,
// any other open the active side.
int SideForOpen(int command, int activeSide);

// An open command through the file dialog: chooses the side, asks for the
// file, opens it as the framework does (recent-file list, document name).
// False when cancelled or refused.
bool OpenDataFile(CQuorvDoc& doc, Ui& ui, int command, const std::filesystem::path& folder);
// "Save As...": asks for a file name (offering record 0's own) and writes
// record 0 there. The framework's Save does the same, so record 0 is never
// written silently over a file the document was last named after, which may
// be the left record's.
bool SaveDataFileAs(CQuorvDoc& doc, Ui& ui, const std::filesystem::path& folder);

// "Add/Edit Comments": dialog 138 over the comment of the active record; a
// changed comment is stored and marks the data as not saved.
void EditComments(CQuorvDoc& doc, Ui& ui);

// "Export CSV...": the displayed record's points as qvn-cli export writes
// them, to a file the user names (atomically). False when there was nothing
// to export, the user cancelled or the write failed (told through Ui).
bool ExportCsv(const CQuorvDoc& doc, Ui& ui, const std::filesystem::path& folder);

}  // namespace qv
