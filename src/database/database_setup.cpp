/*
 * Keeps the state behind the database setup screen: the selected levels, the folder lists below
 * them and the enabled controls. The fill methods read the folder tree from the top down, each
 * relying on the selection made by the one before, so they must run in the order plants, lines,
 * bodymakers. Open guesses the configuration from the depth of the tree. The add methods create
 * folders, move existing ones down a level when a new level is introduced, and then refill the
 * lists.
 */
#include "database/database_setup.h"

#include "database/database_paths.h"
#include "database/folder_move.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

namespace {

constexpr const char* kCaption = "Database for the Data Files";

// Selects the remembered name when listed, otherwise the first entry.
void SelectRemembered(const std::vector<std::string>& names, std::string& selected) {
    // The match ignores case and takes over the folder's own spelling. With an empty list the
    // selection stays as it was.
    if (const auto found = FindNoCase(names, selected))
        selected = *found;
    else if (!names.empty())
        selected = names.front();
}

}  // namespace

DatabaseSetup::DatabaseSetup(fs::path dataFolder, std::string plant_, std::string line_, Ui& ui)
    : plant(std::move(plant_)),
      line(std::move(line_)),
      dataFolder_(std::move(dataFolder)),
      ui_(ui) {}

void DatabaseSetup::FillPlants() {
    plants = ListFolders(dataFolder_);
    SelectRemembered(plants, plant);
    noPlants = plants.empty();
}

void DatabaseSetup::FillLines() {
    fs::path folder = dataFolder_;
    // With an unused or empty plant the lines are read directly from the data folder. A plant
    // whose folder is gone is cleared and treated the same way.
    if (IsRealLevel(plant)) {
        std::error_code ec;
        if (fs::is_directory(dataFolder_ / plant, ec))
            folder = dataFolder_ / plant;
        else
            plant.clear();
    }
    lines = ListFolders(folder);
    SelectRemembered(lines, line);
    noLines = lines.empty();
}

void DatabaseSetup::FillBodymakers() {
    std::error_code ec;
    // The plant is settled first, because the line's folder is looked up below it. Once cleared, a
    // level drops out of the path and the list comes from the folder above.
    if (IsRealLevel(plant) && !fs::is_directory(dataFolder_ / plant, ec)) plant.clear();
    if (IsRealLevel(line) && !fs::is_directory(LevelFolder(dataFolder_, plant, line), ec))
        line.clear();
    bodymakers = ListFolders(LevelFolder(dataFolder_, plant, line));
    noBodymakers = bodymakers.empty();
}

void DatabaseSetup::Open() {
    // At first every tree is read as plant / line / bodymaker, and missing levels then show what
    // the folders really are. With only BM1 in the data folder, BM1 is listed as a plant without
    // lines, so the tree is bodymakers only. With L1/BM1, BM1 is listed as a line without
    // bodymakers, so the tree is line / bodymaker. Only the selected plant and line are looked
    // into.
    FillPlants();
    FillLines();
    if (!noPlants && noLines) {
        SetConfiguration(kBodymakerOnly);
        return;
    }
    FillBodymakers();
    // Otherwise the configuration keeps its initial value and the lists just filled stand.
    if (!noPlants && !noLines && noBodymakers) SetConfiguration(kLineBodymaker);
}

void DatabaseSetup::SetConfiguration(int c) {
    configuration = c;
    ApplyConfiguration();
}

void DatabaseSetup::ApplyConfiguration() {
    switch (configuration) {
        case kLineBodymaker:
            plantsEnabled = false;
            plants.clear();
            addPlantEnabled = true;
            linesEnabled = true;
            // Marked as unused before the fills, so that they read the lines from the data folder
            // itself.
            plant = std::string(kUnusedLevel);
            FillLines();
            FillBodymakers();
            break;
        case kBodymakerOnly:
            plantsEnabled = false;
            plants.clear();
            addPlantEnabled = false;
            linesEnabled = false;
            lines.clear();
            // Both levels are marked before the fill, so the bodymakers come straight from the
            // data folder.
            plant = std::string(kUnusedLevel);
            line = std::string(kUnusedLevel);
            FillBodymakers();
            break;
        default:
            plantsEnabled = addPlantEnabled = linesEnabled = true;
            // FillPlants swaps a plant left at " " for the first listed folder, unless a folder
            // has that very name; FillLines does the same for the line.
            FillPlants();
            FillLines();
            FillBodymakers();
            break;
    }
}

void DatabaseSetup::PickPlant(const std::string& p) {
    plant = p;
    // An empty line matches no folder, so FillLines selects the first line of the new plant.
    line.clear();
    FillLines();
    FillBodymakers();
}

void DatabaseSetup::PickLine(const std::string& l) {
    line = l;
    FillBodymakers();
}

bool DatabaseSetup::CheckName(const std::string& name) {
    if (const auto problem = CheckTypedName(name)) {
        ui_.Tell(kCaption, *problem, DialogIcon::Warning);
        return false;
    }
    return true;
}

bool DatabaseSetup::MakeFolder(const fs::path& folder) {
    std::error_code ec;
    // A folder that exists already counts as success, so adding a name twice does no harm. Only
    // one level is created; the parent must exist.
    if (fs::is_directory(folder, ec)) return true;
    if (!fs::create_directory(folder, ec)) {
        ui_.Tell(kCaption, "The folder \"" + folder.string() + "\" could not be created.",
                 DialogIcon::Error);
        return false;
    }
    return true;
}

void DatabaseSetup::Report(const std::vector<std::string>& failures) {
    if (failures.empty()) return;
    std::string text = "Some entries were left where they were:";
    for (const auto& f : failures) text += "\n" + f;
    ui_.Tell(kCaption, text, DialogIcon::Warning);
}

// Asks first, then creates the new folder and moves the other contents of the data folder into it.
// False means cancelled or not created, and nothing has been moved then. Entries that could not be
// moved are reported, but the result is still true, since the new level exists.
bool DatabaseSetup::MoveExistingInto(const std::string& name, int dialogId, const char* caption,
                                     const char* firstLine) {
    const int answer = ui_.Ask(FixedDialog{dialogId,
                                           caption,
                                           {firstLine, "If this is not the case, select Cancel."},
                                           {"OK", "Cancel"},
                                           0,
                                           1,
                                           DialogIcon::Question});
    // Answer 0 is the first button, OK.
    if (answer != 0) return false;
    if (!MakeFolder(dataFolder_ / name)) return false;
    Report(MoveIntoNewFolder(dataFolder_, name));
    return true;
}

void DatabaseSetup::AddPlant() {
    if (plantName.empty() || !CheckName(plantName)) return;
    // Plant unused but line in use means the top folders are lines, so they have to move below the
    // new plant. In the other cases a new folder beside the existing ones is enough.
    if (plant == kUnusedLevel && line != kUnusedLevel) {
        if (!MoveExistingInto(plantName, 224, "Add a Plant",
                              "The existing Lines will be assumed to belong to the new Plant being "
                              "added."))
            return;
    } else if (!MakeFolder(dataFolder_ / plantName)) {
        return;
    }
    // Set before the lists are refilled, so the new plant is found there and stays selected.
    plant = plantName;
    configuration = kPlantLineBodymaker;
    plantName.clear();
    ApplyConfiguration();
}

void DatabaseSetup::AddLine() {
    if (lineName.empty() || !CheckName(lineName)) return;
    // With both levels unused the top folders are bodymakers. Adding "L1" to a tree of BM1 and BM2
    // gives L1/BM1 and L1/BM2, and the configuration gains the line level.
    if (plant == kUnusedLevel && line == kUnusedLevel) {
        if (!MoveExistingInto(lineName, 225, "Add a Line",
                              "The existing Bodymakers will be assumed to belong to the new Line "
                              "being added."))
            return;
        line = lineName;
        configuration = kLineBodymaker;
        lineName.clear();
        ApplyConfiguration();
        return;
    }
    // An unused plant drops out of the path, so the line is then created directly in the data
    // folder. The configuration stays the same and only the lower lists need refilling.
    if (!MakeFolder(LevelFolder(dataFolder_, plant, lineName))) return;
    line = lineName;
    lineName.clear();
    FillLines();
    FillBodymakers();
}

void DatabaseSetup::AddBodymakers() {
    // A from of 0 means that no range has been entered.
    if (from == 0 || to < from) return;
    const fs::path parent = LevelFolder(dataFolder_, plant, line);
    // Prefix "BM" with 3 to 5 creates BM3, BM4 and BM5. Existing folders are passed over; the
    // first failure ends the loop and leaves the earlier folders in place.
    for (int i = from; i <= to; ++i) {
        const std::string name = prefix + std::to_string(i);
        if (!CheckName(name) || !MakeFolder(parent / name)) break;
    }
    // The range is reset even after a failure, so calling again does nothing until a new one is
    // entered.
    from = to = 0;
    FillBodymakers();
}

void DatabaseSetup::ShowHelp() {
    ui_.Ask(FixedDialog{226,
                        "Help",
                        {"The database consists of folders within the folder given in \"Options\" "
                         "under \"Location of Data Files\". There are three levels of folder: "
                         "Plants, Lines and Bodymakers.",
                         "The data files are located in the Bodymaker folders.",
                         "To delete or rename folders, use the file manager."},
                        {"OK"},
                        0,
                        0,
                        DialogIcon::Information});
}

}  // namespace qv
