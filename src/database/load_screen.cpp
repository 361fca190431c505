/*
 * Keeps the file rows in step with the selected bodymaker folder. Each pick goes to the combos
 * first, because they may move the lower levels too, and only then are the rows read again.
 */
#include "database/load_screen.h"

namespace qv {

LoadScreen::LoadScreen(const fs::path& dataFolder, const DatabaseSelection& last)
    : combos(dataFolder, last.LastPlant, last.LastLine, last.LastBodymaker) {
    combos.Fill();
    RefreshFiles();
}

void LoadScreen::RefreshFiles() {
    rows = ListLoadRows(combos.BodymakerFolder());
    // An old index would point at a different file in the new rows.
    selectedRow = -1;
}

void LoadScreen::PickPlant(const std::string& plant) {
    combos.PickPlant(plant);
    RefreshFiles();
}

void LoadScreen::PickLine(const std::string& line) {
    combos.PickLine(line);
    RefreshFiles();
}

void LoadScreen::PickBodymaker(const std::string& bodymaker) {
    combos.PickBodymaker(bodymaker);
    RefreshFiles();
}

std::optional<fs::path> LoadScreen::SelectedFile() const {
    if (selectedRow < 0) return std::nullopt;
    return combos.BodymakerFolder() / rows[static_cast<std::size_t>(selectedRow)].fileName;
}

}  // namespace qv
