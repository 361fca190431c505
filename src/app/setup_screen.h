#pragma once
// The set-up screen (dialog 144, CSetupDlg): a copy of the current set-up
// being edited, the lists of its boxes, the enabling of its controls and
// every event. The Qt dialog shows this state, hands it what was typed and
// calls its operations; OnOK decides whether the screen closes.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/setup_boxes.h"
#include "calibration/calibration_store.h"
#include "model/settings.h"
#include "model/setup_file.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace qv {

inline constexpr int kSaveSetupDialogId = 147;
inline constexpr int kSetupExistsDialogId = 142;
inline constexpr int kNewGaugeRingDialogId = 169;
inline constexpr int kGaugeRingNotCreatedDialogId = 170;
inline constexpr int kAdvancedDialogId = 232;

inline constexpr const char* kNewGaugeRingEntry = "<New Gauge Ring>";
inline constexpr std::size_t kSetupNameChars = 45;
inline constexpr std::size_t kGaugeRingNameChars = 49;

enum BodymakerTypeValue {
    kCmbOrStandun = 0,
    kRagsdaleToolpack = 1,
    kRagsdaleLetterbox = 2,
    kVerticalBodymaker = 3
};
inline constexpr const char* kBodymakerTypeTexts[4] = {
    "CMB Engineering or Standun", "Ragsdale (tool-pack style)", "Ragsdale (letterbox style)",
    "Vertical bodymaker"};

FixedDialog SetupExistsDialog();
FixedDialog GaugeRingNotCreatedDialog();

// What the screen may reach beyond its own copy.
struct SetupScreenServices {
    const Paths& paths;
    int siteProfile = 0;
    Ui& ui;
    // The measurement-zone reset of a gauge position (0 or 1) into the
    // edited set-up; true when it stored a new zone.
    std::function<bool(int position, SetupFile& edited)> resetZone;
};

class SetupScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 144;

    SetupScreen(const SetupFile& current, const std::string& setupName,
                SetupScreenServices services);
    int DialogId() const override { return kDialogId; }

    // ---- Events. ----
    // The set-up file box: loads "<name>.stp" into the screen (not current until OK).
    void ChooseSetupFile(const std::string& name);
    // The gauge ring box, "<New Gauge Ring>" included.
    void ChooseGaugeRing(const std::string& entry);
    void ChooseGain(GainKind kind, const std::string& name);
    void ChooseBodymakerType(int type);
    void ChooseOrientation(int orientation);
    void ChooseWearBars(int position);
    void ChooseAutoTrigger(bool autoTrigger);
    void SetMakingCans(bool on);
    void SetDomeMeasurementDisabled(bool on);
    void SetPositionEnabled(int position, bool on);
    void SetDomingEnabled(int position, bool on);
    // A typed box (see SetupBoxes); the offset boxes also move the zone text.
    void TypeBox(int control, const std::string& text);
    // "Reset" of a position: the values are taken from the controls first.
    void Reset(int position);
    // "'Markers' Set-Up".
    void EditMarkers();
    // "Advanced" (dialog 232).
    void Advanced();
    // OK: true when the screen closes with OK (the set-up file is written by
    // then when something changed).
    bool OnOK();

    // ---- What the controls show. ----
    struct PositionEnabling {
        bool controls = false;  // labels, name, zone text, Reset, offset
        bool windows = false;   // forward and return windows, the doming check box
        bool doming = false;    // the doming window
    };
    PositionEnabling Enabling(int position) const;
    bool PicturesEnabled() const { return edited.BodymakerType != kVerticalBodymaker; }
    bool CompensationEnabled() const;
    std::string ZoneText(int position) const;
    const std::string& BoxText(int control) const;

    // The set-up as OK stores it: the typed values taken, the zones as
    // shown, a vertical bodymaker's orientation 1 and wear-bars 0.
    SetupFile Result() const;
    // The set-up file name without ".stp".
    std::string SetupName() const;

    SetupFile edited;
    bool accepted = false;  // OnOK agreed to close
    std::string fileName;   // with ".stp"
    bool changed = false;
    // The control of the box OK or Reset last refused, 0 for none.
    int refusedControl = 0;
    // Checked buttons, −1 for none (a vertical bodymaker checks none).
    int orientationChecked = -1;
    int wearBarsChecked = -1;

    std::vector<std::string> setupFiles;  // without ".stp"
    std::vector<std::string> gaugeRings;  // the folders, then "<New Gauge Ring>"
    std::vector<std::string> ramGains, punchGains;

  private:
    void FillSetupFiles();
    void FillGaugeRings();
    void FillGainBoxes();
    void FillGainBox(GainKind kind);
    void ShowValues();
    void ApplyBodymakerType(int previous);
    // Takes the enabled typed boxes into `edited`; false after the
    // framework's message for the first one that cannot be taken.
    bool TakeValues();
    bool CalibrationsPresent();
    bool AskSetupName();

    SetupScreenServices services_;
    std::vector<std::string> boxTexts_;  // by SetupBoxes() row
    int rememberedOrientation_ = 0;
    int rememberedWearBars_ = 0;
};

// Where OK of the set-up screen lands.
struct SetupTarget {
    Settings& settings;
    SetupFile& setup;
    GaugeCalibration& calibration;
};

// The Set-Up command: runs the screen on a copy of the current set-up; on OK
// the set-up, its name and the calibrations it names become current and
// "setupname.ini" is written (a failed write is told). True after OK.
bool EditSetup(SetupTarget target, SetupScreenServices services);

}  // namespace qv
