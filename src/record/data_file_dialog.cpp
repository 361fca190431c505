/*
 * Fills a DataFileDialog, runs it through Ui and reads the choice back from the same object, as
 * RunModal returns only a result code. An OK with no path counts as a cancel.
 */
#include "record/data_file_dialog.h"

namespace qv {

std::optional<std::string> AskDataFile(Ui& ui, bool save, const std::filesystem::path& folder,
                                       const std::string& suggestedName) {
    DataFileDialog dialog;
    dialog.save = save;
    dialog.folder = folder;
    dialog.suggestedName = suggestedName;
    if (ui.RunModal(dialog) != kIdOk || dialog.chosenPath.empty()) return std::nullopt;
    std::filesystem::path chosen(dialog.chosenPath);
    // Appends to the name itself, so "run" becomes "run.dat" and "run.txt" stays. A file to open
    // keeps its name as chosen.
    if (save && !chosen.has_extension()) chosen += ".dat";
    return chosen.string();
}

std::optional<std::string> AskCsvFile(Ui& ui, const std::filesystem::path& folder,
                                      const std::string& suggestedName) {
    DataFileDialog dialog;
    dialog.save = true;
    dialog.folder = folder;
    dialog.suggestedName = suggestedName;
    dialog.caption = "Export CSV";
    dialog.filter = kCsvFileFilter;
    if (ui.RunModal(dialog) != kIdOk || dialog.chosenPath.empty()) return std::nullopt;
    std::filesystem::path chosen(dialog.chosenPath);
    if (!chosen.has_extension()) chosen += ".csv";
    return chosen.string();
}

}  // namespace qv
