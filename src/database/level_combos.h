#pragma once
// The Plant, Line and Bodymaker drop-down lists of the Save and Load
// screens: each holds the sub-folders of its level plus " " (a level that is
// not used), and they refill one another as a selection changes.

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

namespace fs = std::filesystem;

class LevelCombos {
  public:
    LevelCombos(fs::path dataFolder, std::string plant, std::string line, std::string bodymaker);

    // Fills all three lists from the current selection.
    void Fill();
    // The user picked an entry; the flag that the user changed something is set.
    void PickPlant(const std::string& plant);
    void PickLine(const std::string& line);
    void PickBodymaker(const std::string& bodymaker);
    // The pick in list `level`: 0 plant, 1 line, 2 bodymaker.
    void Pick(int level, const std::string& name);

    // The folder of the selected bodymaker, by the path rule.
    fs::path BodymakerFolder() const;

    const std::string& Plant() const { return plant_; }
    const std::string& Line() const { return line_; }
    const std::string& Bodymaker() const { return bodymaker_; }
    // Sorted, " " first.
    const std::vector<std::string>& Plants() const { return plants_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<std::string>& Bodymakers() const { return bodymakers_; }
    bool UserChanged() const { return userChanged_; }

  private:
    void FillPlants();
    void FillLines();
    void FillBodymakers();

    fs::path dataFolder_;
    std::string plant_, line_, bodymaker_;
    std::vector<std::string> plants_, lines_, bodymakers_;
    bool userChanged_ = false;
};

}  // namespace qv
