#pragma once
// The File commands that reach the data-file database.

#include <filesystem>
#include <functional>

#include "database/database_paths.h"
#include "model/settings.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "record/quorv_doc.h"

namespace qv {

// The parts of the application state the database commands use.
struct DatabaseParts {
    const Paths& paths;
    const Settings& settings;
    DatabaseSelection& database;  // the remembered plant, line and bodymaker
    CQuorvDoc& document;
    Ui& ui;
};

// Dialog 219, "File already exists": "Cancel" is its default and its Esc
// answer, "Replace" overwrites.
FixedDialog FileExistsBox();

// "Database Setup": dialog 223 over the data folder.
void ShowDatabaseSetup(DatabaseParts state);

// "Save...": the Save screen, then record 0 filed under its composed name.
// `saveAs` runs the framework's Save As when the user chose "Manual Save".
void SaveToDatabase(DatabaseParts state, const std::function<void()>& saveAs);

// "Open...", "Open Dummy", "Left Open...", "Right Open...": the Load screen,
// then the chosen file opened into record ActiveSide. `browseOpen` runs the
// framework's Open when the user chose "Browse".
void OpenFromDatabase(DatabaseParts state, const std::function<void()>& browseOpen);

// A data file chosen from the database (the Load screen, the trend) opened
// into record ActiveSide: the recent-file list and the view follow.
void OpenChosenDataFile(CQuorvDoc& doc, const std::filesystem::path& file);

}  // namespace qv
