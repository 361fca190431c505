#pragma once
// The "Database for the Data Files" screen (dialog 223): recognises the
// configuration of the folder tree and adds plants, lines and bodymakers.
// The Qt dialog shows this state and calls its operations.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace qv {

namespace fs = std::filesystem;

enum DatabaseConfiguration { kPlantLineBodymaker = 0, kLineBodymaker = 1, kBodymakerOnly = 2 };

inline constexpr const char* kConfigurationTexts[3] = {"Plant / Line / Bodymaker",
                                                       "Line / Bodymaker", "Bodymaker"};

class DatabaseSetup final : public ModalScreen {
  public:
    static constexpr int kDialogId = 223;

    DatabaseSetup(fs::path dataFolder, std::string plant, std::string line, Ui& ui);
    int DialogId() const override { return kDialogId; }

    // Fills the lists and recognises the configuration.
    void Open();
    void SetConfiguration(int configuration);
    void PickPlant(const std::string& plant);
    void PickLine(const std::string& line);
    void AddPlant();
    void AddLine();
    void AddBodymakers();
    void SetPrefix(const std::string& prefix) { this->prefix = prefix; }
    void ShowHelp();

    // Selection and the values of the controls.
    std::string plant, line;
    int configuration = kPlantLineBodymaker;
    std::string plantName, lineName;
    std::string prefix = "BM";
    int from = 0, to = 0;

    // The three lists, sorted, and what came out empty.
    std::vector<std::string> plants, lines, bodymakers;
    bool noPlants = false, noLines = false, noBodymakers = false;

    // Which controls are enabled in the current configuration.
    bool plantsEnabled = true;    // Plants list and label
    bool addPlantEnabled = true;  // the "Add a Plant" group
    bool linesEnabled = true;     // Lines list and label

  private:
    void FillPlants();
    void FillLines();
    void FillBodymakers();
    void ApplyConfiguration();
    bool MakeFolder(const fs::path& folder);
    bool CheckName(const std::string& name);
    bool MoveExistingInto(const std::string& name, int dialogId, const char* caption,
                          const char* firstLine);
    void Report(const std::vector<std::string>& failures);

    fs::path dataFolder_;
    Ui& ui_;
};

}  // namespace qv
