#pragma once
// The common file dialog for data files, reached through Ui like every modal
// screen: "Open..." and "Save As..." use it until the database's screens
// take their place.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui.h"

namespace qv {

inline constexpr int kDataFileDialog = 9001;
inline constexpr const char* kDataFileFilter = "Quorvane Data Files (*.dat)";

class DataFileDialog final : public ModalScreen {
  public:
    int DialogId() const override { return kDataFileDialog; }

    bool save = false;
    std::filesystem::path folder;  // where the dialog starts
    std::string suggestedName;     // the name offered for a save
    std::string chosenPath;        // the file chosen, on kIdOk
    std::string caption;           // "Open" or "Save As" when empty
    std::string filter = kDataFileFilter;
};

inline constexpr const char* kCsvFileFilter = "CSV files (*.csv)";

// A file to write the CSV of a record to, "Export CSV" offering `suggestedName`;
// nothing when cancelled. A name without an extension gets ".csv".
std::optional<std::string> AskCsvFile(Ui& ui, const std::filesystem::path& folder,
                                      const std::string& suggestedName);

// The file the user chose, or nothing when the dialog was cancelled. A name
// saved without an extension gets ".dat".
std::optional<std::string> AskDataFile(Ui& ui, bool save, const std::filesystem::path& folder,
                                       const std::string& suggestedName = {});

}  // namespace qv
