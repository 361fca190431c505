#pragma once
// The "Save " screen (dialog 213): where in the database record 0 goes, its
// running condition and additional info.

#include <string>

#include "database/database_paths.h"
#include "database/level_combos.h"
#include "platform/ui.h"
#include "record/measurement_record.h"

namespace qv {

class SaveScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 213;

    SaveScreen(const fs::path& dataFolder, const DatabaseSelection& last,
               const MeasurementRecord& record, std::string additionalInfo, Ui& ui);
    int DialogId() const override { return kDialogId; }

    // The text of "Additional info" changed: forbidden characters are removed
    // at once. True when there were any: the box then shows the kept text
    // first and calls TellForbiddenCharacters, so dialog 217 never appears
    // over the character it forbids.
    bool EditAdditionalInfo(std::string text);
    void TellForbiddenCharacters();
    void ShowHelp();

    LevelCombos combos;
    std::string positionName;  // read-only, UTF-8 for showing
    std::string date;          // read-only, "%d %b %Y"
    bool makingCans = false;
    std::string additionalInfo;
    bool manualSave = false;  // "Manual Save" closed the screen

  private:
    Ui& ui_;
};

}  // namespace qv
