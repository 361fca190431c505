/*
 * Connects the database screens with the document: a modal screen collects the user's choice, the
 * choice becomes a path, and the document saves or opens that file. Both SaveToDatabase and
 * OpenFromDatabase loop until the choice is usable or the user leaves, and both write the chosen
 * plant, line and bodymaker back to the shared selection for the next screen. Messages go through
 * the Ui passed in with DatabaseParts. The file-dialog routes are callbacks, run when the user
 * asks for them in the screen.
 */
#include "app/database_commands.h"

#include "database/capture_time.h"
#include "database/database_save.h"
#include "database/database_setup.h"
#include "database/load_screen.h"
#include "database/save_screen.h"
#include "platform/files.h"
#include "record/additional_info.h"

namespace qv {

namespace {

// The error_code overload does not throw: a missing or unreachable folder, or a path to a plain
// file, simply gives false.
bool CanEnter(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

}  // namespace

FixedDialog FileExistsBox() {
    return FixedDialog{219,
                       "File already exists",
                       {"A measurement already exists with those details.",
                        "Select <Cancel> if you do not want to overwrite the existing file. "
                        "Then type something different in the 'Additional Info' box so "
                        "that the measurement can be saved as a new file."},
                       {"Replace", "Cancel"},
                       1,
                       1,
                       DialogIcon::Warning};
}

namespace {

// Dialog 219: true for "Replace".
bool ConfirmReplace(Ui& ui) {
    // Ask answers with the index of the button, and "Replace" is the first one in FileExistsBox.
    return ui.Ask(FileExistsBox()) == 0;
}

}  // namespace

void ShowDatabaseSetup(DatabaseParts state) {
    DatabaseSetup setup(state.paths.FromStored(state.settings.DataFolder), state.database.LastPlant,
                        state.database.LastLine, state.ui);
    setup.Open();
    state.ui.RunModal(setup);
}

void SaveToDatabase(DatabaseParts state, const std::function<void()>& saveAs) {
    CQuorvDoc& doc = state.document;
    MeasurementRecord& record = doc.records[0];
    if (record.IsEmpty()) {
        state.ui.Tell("Save ", "There is no measurement to save.", DialogIcon::Warning);
        return;
    }
    const fs::path dataFolder = state.paths.FromStored(state.settings.DataFolder);
    // Taken before the steps below change the record, and kept for the file's modification time
    // after the save.
    const auto captureTime = CaptureTimeOf(record);
    for (;;) {
        // Each pass builds the screen anew from the remembered selection, so after a refusal it
        // starts from the picks just made. The additional info is offered only when the record has
        // a file title.
        SaveScreen screen(dataFolder, state.database, record,
                          doc.state.FileTitle[0].empty() ? "" : doc.state.AdditionalInfo[0],
                          state.ui);
        if (state.ui.RunModal(screen) != kIdOk) {
            if (screen.manualSave) {
                // DatabaseSave is off only while Save As runs, so that the document can tell a
                // manual save from one into the database.
                doc.state.DatabaseSave = false;
                if (saveAs) saveAs();
                doc.state.DatabaseSave = true;
            }
            return;
        }
        const SaveChoice choice{screen.combos.Plant(), screen.combos.Line(),
                                screen.combos.Bodymaker(), screen.makingCans,
                                screen.additionalInfo};
        state.database = {choice.plant, choice.line, choice.bodymaker};
        const SavePath target = DatabaseSavePath(dataFolder, record, choice);
        // A refusal has a text to show and leads back to the screen for another choice; a target
        // that fails without one ends the command after dialog 207.
        if (!target.refusal.empty()) {
            state.ui.Tell("Error: Measurement not saved", target.refusal, DialogIcon::Error);
            continue;
        }
        if (!target) {
            state.ui.Ask(FixedDialog{207,
                                     "Error: Measurement not saved",
                                     {"Error. Measurement could not be saved because folder could "
                                      "not be opened. Check selection for plant, line and "
                                      "bodymaker."},
                                     {"OK"},
                                     0,
                                     0,
                                     DialogIcon::Error});
            return;
        }
        const fs::path* path = &target.path;
        DashDateText(record);
        std::error_code ec;
        // Only a file the user chose to replace is replaced; one that another
        // writer made in the meantime makes the save fail with "already exists".
        ExistingFile existing = ExistingFile::Keep;
        // An error in this test counts as "not there". The mode then stays Keep, so a file that
        // does exist is still not overwritten.
        if (fs::exists(*path, ec)) {
            if (!ConfirmReplace(state.ui)) continue;
            existing = ExistingFile::Replace;
        }
        // A save that fails must not leave the record looking filed.
        const MeasurementRecord unstamped = record;
        const std::string infoBefore = doc.state.AdditionalInfo[0];
        // The record is stamped before it is written, so that the saved file contains the stamp;
        // this is why a failed save has to put back both the record and the additional info.
        StampDatabaseSave(record, choice);
        doc.state.AdditionalInfo[0] = DeriveAdditionalInfo(path->stem().string());
        if (!doc.OnSaveDocument(path->string(), existing)) {
            record = unstamped;
            doc.state.AdditionalInfo[0] = infoBefore;
            return;
        }
        // Done after the save, because writing the file sets its modification time to now. A
        // failure here only warns, as the measurement is already stored. Without a capture time
        // the file keeps the time of writing.
        if (captureTime) {
            if (const auto stamped = SetModificationTime(*path, UnixSecondsOfLocal(*captureTime));
                !stamped)
                state.ui.Tell("Save ", stamped.error, DialogIcon::Warning);
        }
        return;
    }
}

void OpenFromDatabase(DatabaseParts state, const std::function<void()>& browseOpen) {
    CQuorvDoc& doc = state.document;
    const fs::path dataFolder = state.paths.FromStored(state.settings.DataFolder);
    // Checked before the Load screen is built, since the screen lists what lies in this folder.
    if (!CanEnter(dataFolder)) {
        state.ui.Ask(FixedDialog{229,
                                 "ERROR",
                                 {"The path given in \"Options\" for the location of Data Files "
                                  "does not exist."},
                                 {"OK"},
                                 0,
                                 0,
                                 DialogIcon::Error});
        return;
    }
    // A refused OK shows the same screen again, with the user's picks kept.
    LoadScreen screen(dataFolder, state.database);
    for (;;) {
        if (state.ui.RunModal(screen) != kIdOk) {
            if (screen.browse && browseOpen) {
                browseOpen();
                doc.OnNewDocument();
            }
            return;
        }
        const auto file = screen.SelectedFile();
        if (!file) {
            state.ui.Tell("Load", "Please select a data file to open.", DialogIcon::Warning);
            continue;
        }
        // Remembered before the file is opened, so the selection holds even if opening fails.
        state.database = {screen.combos.Plant(), screen.combos.Line(), screen.combos.Bodymaker()};
        if (!CanEnter(file->parent_path())) return;
        OpenChosenDataFile(doc, *file);
        return;
    }
}

void OpenChosenDataFile(CQuorvDoc& doc, const fs::path& file) {
    // A failed open returns at once, so the file does not enter the recent-file list and the views
    // are not updated. Either hook may be unset.
    if (!doc.OnOpenDocument(file.string())) return;
    doc.OnNewDocument();
    if (doc.hooks.addRecentFile) doc.hooks.addRecentFile(file.string());
    if (doc.hooks.updateAllViews) doc.hooks.updateAllViews();
}

}  // namespace qv
