#pragma once
// The "Load" screen (dialog 216): a bodymaker of the database and its data
// files, newest first.

#include <optional>
#include <vector>

#include "database/database_paths.h"
#include "database/level_combos.h"
#include "database/load_list.h"
#include "platform/ui.h"

namespace qv {

class LoadScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 216;

    LoadScreen(const fs::path& dataFolder, const DatabaseSelection& last);
    int DialogId() const override { return kDialogId; }

    void PickPlant(const std::string& plant);
    void PickLine(const std::string& line);
    void PickBodymaker(const std::string& bodymaker);
    void SelectRow(int row) {
        selectedRow = row >= 0 && row < static_cast<int>(rows.size()) ? row : -1;
    }

    // The chosen file's full path, when a row is selected.
    std::optional<fs::path> SelectedFile() const;

    LevelCombos combos;
    std::vector<LoadRow> rows;
    int selectedRow = -1;
    bool browse = false;  // "Browse" closed the screen

  private:
    void RefreshFiles();
};

}  // namespace qv
