/*
 * Works out which plant, line and bodymaker are selected and what each list offers, from the
 * folders on disk. The fills run downwards: plants, then lines, which end by filling the
 * bodymakers. Until the user picks something, a level without folders makes a level above it count
 * as unused and the fill starts again, so trees of fewer than three levels still resolve. After a
 * pick that search stops and the empty level itself becomes unused.
 */
#include "database/level_combos.h"

#include "database/database_paths.h"
#include "platform/files.h"

namespace qv {

namespace {

std::vector<std::string> LevelEntries(const fs::path& folder) {
    std::vector<std::string> names = ListFolders(folder);
    names.insert(names.begin(), std::string(kUnusedLevel));  // " " sorts before any name
    return names;
}

// Selects `current` when listed (returns true); otherwise, with two or more
// entries, the second (the first real folder).
bool SelectCurrentOrFirstFolder(const std::vector<std::string>& names, std::string& current) {
    // Takes over the listed entry's text, because the combo boxes look for the selection by exact
    // comparison.
    if (const auto found = FindNoCase(names, current)) {
        current = *found;
        return true;
    }
    if (names.size() >= 2) {
        current = names[1];
        return true;
    }
    return false;
}

}  // namespace

LevelCombos::LevelCombos(fs::path dataFolder, std::string plant, std::string line,
                         std::string bodymaker)
    : dataFolder_(std::move(dataFolder)),
      plant_(std::move(plant)),
      line_(std::move(line)),
      bodymaker_(std::move(bodymaker)) {}

void LevelCombos::Fill() {
    FillPlants();
    FillLines();
}

void LevelCombos::FillPlants() {
    plants_ = LevelEntries(dataFolder_);
    if (!SelectCurrentOrFirstFolder(plants_, plant_)) plant_ = std::string(kUnusedLevel);
}

void LevelCombos::FillLines() {
    fs::path folder = dataFolder_;
    if (IsRealLevel(plant_)) {
        std::error_code ec;
        if (fs::is_directory(dataFolder_ / plant_, ec))
            folder = dataFolder_ / plant_;
        else
            plant_.clear();
    }
    lines_ = LevelEntries(folder);
    if (!SelectCurrentOrFirstFolder(lines_, line_)) {
        // With plant_ already unused there is no higher level to give up. This also ends the
        // recursion below, whose second pass arrives here with plant_ unused.
        if (plant_ == kUnusedLevel || userChanged_) {
            line_ = std::string(kUnusedLevel);
        } else {
            // The folders below the data folder are lines, not plants.
            plant_ = std::string(kUnusedLevel);
            FillPlants();
            FillLines();
            return;
        }
    }
    FillBodymakers();
}

void LevelCombos::FillBodymakers() {
    std::error_code ec;
    if (IsRealLevel(plant_) && !fs::is_directory(dataFolder_ / plant_, ec)) plant_.clear();
    if (IsRealLevel(line_) && !fs::is_directory(LevelFolder(dataFolder_, plant_, line_), ec))
        line_.clear();
    bodymakers_ = LevelEntries(LevelFolder(dataFolder_, plant_, line_));
    if (SelectCurrentOrFirstFolder(bodymakers_, bodymaker_)) return;
    // Example with data/L1/BM1 and nothing selected: the first pass takes L1 as plant and BM1 as
    // line and finds no bodymaker. With the plant unused, Fill then arrives at L1 as line and BM1
    // as bodymaker.
    if (plant_ != kUnusedLevel && !userChanged_) {
        plant_ = std::string(kUnusedLevel);
        Fill();
    } else if (line_ == kUnusedLevel || userChanged_) {
        bodymaker_ = std::string(kUnusedLevel);
    } else {
        line_ = std::string(kUnusedLevel);
        FillLines();
    }
}

void LevelCombos::PickPlant(const std::string& plant) {
    userChanged_ = true;
    plant_ = plant;
    // An empty name matches no folder, so the refill selects the first real one. userChanged_ must
    // be set before it, as the fills read it.
    line_.clear();
    bodymaker_.clear();
    FillLines();
}

void LevelCombos::PickLine(const std::string& line) {
    userChanged_ = true;
    line_ = line;
    bodymaker_.clear();
    FillBodymakers();
}

void LevelCombos::PickBodymaker(const std::string& bodymaker) {
    userChanged_ = true;
    bodymaker_ = bodymaker;
}

void LevelCombos::Pick(int level, const std::string& name) {
    if (level == 0)
        PickPlant(name);
    else if (level == 1)
        PickLine(name);
    else
        PickBodymaker(name);
}

fs::path LevelCombos::BodymakerFolder() const {
    return LevelFolder(dataFolder_, plant_, line_, bodymaker_);
}

}  // namespace qv
