#pragma once
// The Options screen (dialog 222, COptionsDlg): the settings of "units.ini"
// as the screen shows them (alarm limits in the chosen unit), the folder
// browser and the New Folder box (dialog 227). The Qt dialog shows this
// state, hands it what was typed and calls its operations.

#include <array>
#include <string>

#include "app/folder_tree.h"
#include "model/settings.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace qv {

inline constexpr int kNewFolderDialogId = 227;

// The alarm boxes in screen order: forward stroke, dome station, return
// stroke (dynamic), tool-pack (static).
enum AlarmBox { kAlarmForward = 0, kAlarmDome = 1, kAlarmReturn = 2, kAlarmToolpack = 3 };

// Thou as an alarm box shows it: the value itself (Imperial) or × 25 (Metric).
float AlarmShown(float thou, int units);
// What a box value stores in thou: as typed (Imperial) or × 0.04 (Metric).
float AlarmStored(double shown, int units);

struct UnitTexts {
    const char* unit;                   // the four unit labels
    const char* dynamicRecommendation;  // 1136
    const char* staticRecommendation;   // 1137
};
UnitTexts UnitTextsFor(int units);

class OptionsScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 222;

    OptionsScreen(const Settings& settings, const Paths& paths, FolderTree tree, Ui& ui);
    int DialogId() const override { return kDialogId; }

    // "Metric" (0) / "Imperial" (1): the alarm boxes show the stored limits
    // in that unit again; what was typed into them is dropped.
    void ChooseUnits(int units);
    // "PCMCIA card" (0) / "USB interface" (1).
    void ChooseHardware(int hardwareType) { values.HardwareType = hardwareType; }
    // "My Computer" / "My Documents".
    void ChooseBrowser(FolderTreeMode mode) { tree.SetMode(mode); }
    // "Update to the folder selected in tree below".
    void UseSelectedFolder();
    // "New Folder": dialog 227 below the selected folder; nothing without one.
    void NewFolder();

    // The settings to store on OK, or nothing (after the framework's message)
    // when a typed value cannot be taken.
    std::optional<Settings> Accept();

    bool BoardEnabled() const { return values.HardwareType == 1; }
    bool DurationEnabled() const { return values.AutoStop != 0; }
    UnitTexts Texts() const { return UnitTextsFor(values.Units); }

    // The settings as the radio buttons and check boxes show them; the typed
    // boxes are the texts below.
    Settings values;
    std::array<std::string, 4> alarmTexts;
    std::string boardText, durationText;
    // The box Accept last refused: an AlarmBox, kRefusedBoard, kRefusedDuration, or -1.
    enum { kRefusedBoard = 4, kRefusedDuration = 5 };
    int refusedBox = -1;
    std::string dataFolderText;

    FolderTree tree;
    FolderNodePath selectedFolder;  // empty: no item selected

  private:
    void ShowAlarms();
    Settings stored_;
    std::string shownDataFolder_;
    const Paths& paths_;
    Ui& ui_;
};

// The Options command: runs the screen and, on OK, stores the settings,
// writes "units.ini" (a failed write is told) and returns true for the
// caller to redraw the main window.
bool EditOptions(Settings& settings, const Paths& paths, FolderTree tree, Ui& ui);

// The folder tree of the current user: the root and the mount points of
// "/proc/self/mounts", and the documents folder of $HOME.
FolderTree UserFolderTree();

}  // namespace qv
