#pragma once
// SAVE of the static measurement screen and the deletion of a point from
// the viewer: the save dialog, the day's file with its ten-point rule and
// the numbered overflow files.

#include <filesystem>
#include <string>

#include "database/database_paths.h"
#include "database/level_combos.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "static/static_file.h"

namespace qv {

namespace fs = std::filesystem;

// "Save Static Measurement": where the reading goes and at which station.
class StaticSaveScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 9102;
    StaticSaveScreen(const fs::path& dataFolder, const DatabaseSelection& last,
                     std::string verticalText, std::string horizontalText);
    int DialogId() const override { return kDialogId; }

    LevelCombos combos;
    int position = -1;                         // index of kStaticPositionNames; −1 none chosen
    std::string verticalText, horizontalText;  // read-only
};

// The reading SAVE was pressed on, as the live screen holds it.
struct StaticReading {
    bool noReading = true;
    double rawVertical = 0.0, horizontal = 0.0;  // thou
    std::string verticalText, horizontalText;    // the value boxes
};

struct StaticSaveContext {
    fs::path dataFolder;
    DatabaseSelection& selection;  // LastPlant, LastLine, LastBodymaker
    int bodymakerType = 0;
    Clock& clock;
    Ui& ui;
};

struct StaticSaveOutcome {
    bool saved = false;
    fs::path file;     // the day's base file written
    int index = -1;    // where the new point went
    int overflow = 0;  // the numbered file the ten earlier points went to; 0 none
};

// The whole of SAVE: the checks and dialogs, then the file.
StaticSaveOutcome SaveStaticPoint(const StaticReading& reading, const StaticSaveContext& context);

// The file part of SAVE, once the folder and the position are known: the
// day's file read, the overflow file written when it is full, the new point
// inserted and the day's file written. Failures are told through `ui`.
StaticSaveOutcome StoreStaticPoint(const fs::path& folder, const std::string& bodymaker,
                                   const LocalDateTime& now, int position, const StaticPoint& point,
                                   int bodymakerType, Ui& ui);

// DELETE of the viewer: point `number` (1-based) of the open file, written
// back to the file of `bodymaker` and `dateText` in `folder` (where the viewed
// file lies), the file removed with its last point. False when nothing was
// changed on disk.
bool DeleteStaticPoint(StaticFile& file, const fs::path& folder, const std::string& bodymaker,
                       const std::string& dateText, int number, Ui& ui);

}  // namespace qv
