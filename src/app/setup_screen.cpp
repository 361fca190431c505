/*
 * Edits a copy of the set-up through the screen's events, and EditSetup hands the accepted result
 * back to the caller. Typed texts wait in boxTexts_, in the row order of SetupBoxes, until
 * TakeValues checks and stores them; flags and names go into `edited` at once, while the checked
 * orientation and wear-bars are added by Result. OnOK takes the values, looks for the gain files
 * and, only if `changed` is set, asks for a name and writes the file.
 */
#include "app/setup_screen.h"

#include <algorithm>

#include "app/marker_list.h"
#include "app/markers_screen.h"
#include "app/setup_assignments.h"
#include "calibration/setup_store.h"
#include "dynamic/zone_reset.h"
#include "model/setup_name_file.h"
#include "platform/binio.h"
#include "platform/files.h"
#include "platform/form_screen.h"
#include "platform/text_case.h"

namespace qv {

namespace {

// Returns a reference, so that callers can read the chosen name and also replace it.
std::array<char, 50>& NameOf(SetupFile& setup, GainKind kind) {
    return kind == GainKind::Ram ? setup.RamCalibrationName : setup.PunchCalibrationName;
}

std::vector<std::string>& ListOf(SetupScreen& screen, GainKind kind) {
    return kind == GainKind::Ram ? screen.ramGains : screen.punchGains;
}

bool IsRagsdale(int type) {
    return type == kRagsdaleToolpack || type == kRagsdaleLetterbox;
}

}  // namespace

FixedDialog SetupExistsDialog() {
    return FixedDialog{kSetupExistsDialogId,
                       "File Exists",
                       {"A file with that name already exists.\n\nDo you wish to replace it?"},
                       {"Yes", "No"},
                       1,
                       1,
                       DialogIcon::Question};
}

FixedDialog GaugeRingNotCreatedDialog() {
    return FixedDialog{kGaugeRingNotCreatedDialogId,
                       "New Gauge Ring",
                       {"Error. The new gauge ring was not created.\n\nThis will be because the "
                        "gauge ring name already exists or the software is not installed "
                        "correctly and the folder \"C:\\Quorvane\\Calibration Files\" does not "
                        "exist."},
                       {"OK"},
                       0,
                       0,
                       DialogIcon::Error};
}

SetupScreen::SetupScreen(const SetupFile& current, const std::string& setupName,
                         SetupScreenServices services)
    : edited(current), fileName(setupName + ".stp"), services_(std::move(services)) {
    // The gauge ring is settled before the gain boxes, because the gain files are listed for the
    // set-up's ring. The values come last, when the names are final.
    FillSetupFiles();
    FillGaugeRings();
    FillGainBoxes();
    ShowValues();
    // Corrections made while filling, such as a default gain in place of a lost one, do not count
    // as the user's change.
    changed = false;
}

// ---- Filling the boxes. ----

void SetupScreen::FillSetupFiles() {
    setupFiles.clear();
    // The four characters cut off are the extension: BM3.stp is listed as BM3.
    for (const std::string& file : ListFiles(services_.paths.SetupFolder(), ".stp"))
        setupFiles.push_back(file.substr(0, file.size() - 4));
}

void SetupScreen::FillGaugeRings() {
    gaugeRings = ListFolders(services_.paths.CalibrationFolder());
    // The box selects without regard to case; the folder is the listed spelling.
    for (const std::string& ring : gaugeRings)
        if (EqualsNoCase(ring, TextOf(edited.GaugeRingName))) SetText(edited.GaugeRingName, ring);
    // Added after the loop, so this entry is not compared with the set-up's own ring name.
    gaugeRings.push_back(kNewGaugeRingEntry);
}

void SetupScreen::FillGainBoxes() {
    // A gauge ring whose folder is missing falls back to the calibration root.
    const std::string ring = TextOf(edited.GaugeRingName);
    const auto folder = GaugeRingFolder(services_.paths, ring);
    std::error_code ec;
    // Must happen before the two boxes are filled, since they list files by this name. An empty
    // name already stands for the calibration root and needs no folder test.
    if (!ring.empty() && (!folder || !fs::is_directory(*folder, ec))) edited.GaugeRingName = {};
    FillGainBox(GainKind::Ram);
    FillGainBox(GainKind::Punch);
}

// Lists the gain files, replaces a name that is not among them by the default, and creates the
// default file if the list lacks it. If the file cannot be written the user is told, and the name
// stays without a listed file.
void SetupScreen::FillGainBox(GainKind kind) {
    std::vector<std::string>& list = ListOf(*this, kind);
    list = ListGainFiles(services_.paths, edited);
    const std::string defaultName = DefaultGainName(kind);
    const auto listed = [&list](const std::string& name) {
        return std::any_of(list.begin(), list.end(),
                           [&](const std::string& n) { return EqualsNoCase(n, name); });
    };
    // Runs even when the set-up names another gain that was found, so that the default is offered
    // beside it.
    const auto addDefault = [&] {
        if (listed(defaultName)) return;
        if (const FileResult written = WriteDefaultGainFile(services_.paths, edited, kind);
            !written) {
            services_.ui.Tell("Set-Up", written.error, DialogIcon::Error);
            return;
        }
        // Listed again, in the order the folder lists its files.
        list = ListGainFiles(services_.paths, edited);
    };
    auto& name = NameOf(edited, kind);
    // Tested before a default file may be added, so the test sees only the files that were there
    // already.
    if (!listed(TextOf(name))) SetText(name, defaultName);
    addDefault();
    // The box selects the listed spelling of the name.
    for (const std::string& n : list)
        if (EqualsNoCase(n, TextOf(name))) SetText(name, n);
}

void SetupScreen::ShowValues() {
    boxTexts_.clear();
    // Text i belongs to row i of SetupBoxes; TypeBox, BoxText and TakeValues index by that.
    for (const SetupBox& box : SetupBoxes()) boxTexts_.push_back(SetupBoxText(edited, box));
    for (auto& p : edited.Positions) DeriveZones(p);
    if (edited.BodymakerType == kVerticalBodymaker) {
        // Nothing is checked; other types check the set-up's values again.
        rememberedOrientation_ = edited.GaugeOrientation;
        rememberedWearBars_ = edited.WearBarPosition;
        // −1 stands for no button checked; code that uses these two tests for it first.
        orientationChecked = wearBarsChecked = -1;
    } else {
        orientationChecked = edited.GaugeOrientation;
        wearBarsChecked = edited.WearBarPosition;
    }
}

// ---- Events. ----

void SetupScreen::ChooseSetupFile(const std::string& name) {
    const auto path = SetupFilePath(services_.paths, name);
    if (!path) return;
    // Read into a copy, so that a failed read leaves the screen's set-up as it was.
    SetupFile loaded = edited;
    const SetupReadReport report = ReadSetup(services_.paths, services_.siteProfile, *path, loaded);
    if (!report) {
        services_.ui.Tell("Set-Up", report.error, DialogIcon::Error);
        return;
    }
    edited = loaded;
    fileName = name + ".stp";
    // The loaded set-up may name another ring and other gains, so the lists are rebuilt before its
    // values are shown.
    FillGaugeRings();
    FillGainBoxes();
    ShowValues();
    // Earlier edits are gone with the old set-up, and OK closes without saving until something is
    // changed again.
    changed = false;
}

void SetupScreen::ChooseGaugeRing(const std::string& entry) {
    if (entry != kNewGaugeRingEntry) {
        SetText(edited.GaugeRingName, entry);
        FillGainBoxes();
        changed = true;
        return;
    }
    FormScreen form(kNewGaugeRingDialogId, "New Gauge Ring", FormLayout::Boxes);
    const int nameField =
        form.AddTextField("Gauge Ring Name (eg. 211)", "", static_cast<int>(kGaugeRingNameChars));
    form.AddText("Caution: a new gauge ring must be Zero Calibrated before it is used.");
    form.AddOkCancel();
    if (form.Run(services_.ui) != kIdOk) return;
    const std::string& name = form.items[nameField].value;
    changed = true;
    if (const auto refused = CheckTypedName(name)) {
        services_.ui.Tell("New Gauge Ring", *refused, DialogIcon::Warning);
    } else {
        // A vertical bodymaker has no button checked, so the new ring gets the remembered values
        // instead of −1.
        const int orientation =
            orientationChecked >= 0 ? orientationChecked : rememberedOrientation_;
        const int wearBars = wearBarsChecked >= 0 ? wearBarsChecked : rememberedWearBars_;
        if (CreateGaugeRing(services_.paths, name, static_cast<std::int16_t>(wearBars),
                            static_cast<std::int16_t>(orientation)))
            SetText(edited.GaugeRingName, name);
        else
            services_.ui.Ask(GaugeRingNotCreatedDialog());
    }
    // Rebuilt whatever the outcome; a ring just created has to appear in the list and bring its
    // own gain files.
    FillGaugeRings();
    FillGainBoxes();
}

void SetupScreen::ChooseGain(GainKind kind, const std::string& name) {
    SetText(NameOf(edited, kind), name);
    changed = true;
}

void SetupScreen::ChooseBodymakerType(int type) {
    // Read before it is overwritten: ApplyBodymakerType acts on the step from one type to the
    // next, not on the new type alone.
    const int previous = edited.BodymakerType;
    edited.BodymakerType = static_cast<std::int16_t>(type);
    ApplyBodymakerType(previous);
    changed = true;
}

// Moving to the vertical type remembers the checked buttons and clears them; moving away checks
// them again. With orientation 2 checked, the screen goes to −1 and later back to 2. Choosing
// vertical twice must skip the remembering, because by then −1 is checked and 0 would replace the
// 2. Changes between the other types leave the buttons alone.
void SetupScreen::ApplyBodymakerType(int previous) {
    const int type = edited.BodymakerType;
    if (type == kVerticalBodymaker) {
        if (previous != kVerticalBodymaker) {
            rememberedOrientation_ = orientationChecked >= 0 ? orientationChecked : 0;
            rememberedWearBars_ = wearBarsChecked >= 0 ? wearBarsChecked : 0;
        }
        orientationChecked = wearBarsChecked = -1;
    } else if (previous == kVerticalBodymaker) {
        orientationChecked = rememberedOrientation_;
        wearBarsChecked = rememberedWearBars_;
    }
    if (!IsRagsdale(type)) {
        edited.CompensationFactor = 1.0f;
        // The shown text must follow the field. Control 1119 is the third row, so the pointer
        // difference is 2.
        boxTexts_[static_cast<std::size_t>(FindSetupBox(1119) - SetupBoxes().data())] =
            SetupBoxText(edited, *FindSetupBox(1119));
    }
}

void SetupScreen::ChooseOrientation(int orientation) {
    if (!PicturesEnabled()) return;
    // `edited` keeps its old orientation for now; Result puts the checked one in.
    orientationChecked = orientation;
    changed = true;
}

void SetupScreen::ChooseWearBars(int position) {
    if (!PicturesEnabled()) return;
    wearBarsChecked = position;
    changed = true;
}

void SetupScreen::ChooseAutoTrigger(bool autoTrigger) {
    // When on, Enabling turns off the window boxes of both positions, and TakeValues then leaves
    // their stored values alone.
    edited.AutoTrigger = autoTrigger ? 1 : 0;
    changed = true;
}

void SetupScreen::SetMakingCans(bool on) {
    edited.MakingCans = on ? 1 : 0;
    changed = true;
}

void SetupScreen::SetDomeMeasurementDisabled(bool on) {
    edited.DomeMeasurementDisabled = on ? 1 : 0;
    changed = true;
}

void SetupScreen::SetPositionEnabled(int position, bool on) {
    edited.Positions[static_cast<std::size_t>(position)].Enabled = on ? 1 : 0;
    changed = true;
}

void SetupScreen::SetDomingEnabled(int position, bool on) {
    edited.Positions[static_cast<std::size_t>(position)].DomingEnabled = on ? 1 : 0;
    changed = true;
}

void SetupScreen::TypeBox(int control, const std::string& text) {
    const SetupBox* box = FindSetupBox(control);
    if (!box) return;
    // Kept as typed, valid or not; a half-typed number is judged only by TakeValues.
    boxTexts_[static_cast<std::size_t>(box - SetupBoxes().data())] = text;
    if (box->key == "ZoneOffset") {
        GaugePosition& p = edited.Positions[static_cast<std::size_t>(box->position)];
        // Derives the zone on a copy so that the zone text follows each keystroke while ZoneOffset
        // keeps its stored value until TakeValues. A lone "-" counts as 0 here.
        GaugePosition shown = p;
        shown.ZoneOffset = static_cast<std::int16_t>(ZoneOffsetOfText(text));
        DeriveZones(shown);
        p.ZoneFrom = shown.ZoneFrom;
        p.ZoneTo = shown.ZoneTo;
    }
    changed = true;
}

void SetupScreen::Reset(int position) {
    // Taking the values first lets the reset work on what the boxes show; a refused box stops it.
    if (!TakeValues() || !services_.resetZone) return;
    if (services_.resetZone(position, edited)) changed = true;
}

void SetupScreen::EditMarkers() {
    // The qualification is needed, since the plain name would find this member function.
    const MarkerEditResult result = qv::EditMarkers(services_.ui, MarkersOf(edited));
    // Confirming an unchanged list does not mark the set-up as changed.
    if (!result.ok || !result.changed) return;
    StoreMarkers(edited, result.list);
    changed = true;
}

void SetupScreen::Advanced() {
    FormScreen form(kAdvancedDialogId, "Advanced Data Capture Settings", FormLayout::Boxes);
    const int special = form.AddCheck("Special Data Capture", edited.SpecialDataCapture != 0);
    const int doming =
        form.AddCheck("Doming Override", edited.DomingOverride != 0, edited.AutoTrigger != 0);
    form.AddOkCancel();
    if (form.Run(services_.ui) != kIdOk) return;
    const std::uint8_t newSpecial = form.items[special].checked ? 1 : 0;
    const std::uint8_t newOverride = form.items[doming].checked ? 1 : 0;
    // Compared before the assignments below overwrite the old values, so OK with the same ticks
    // leaves `changed` as it was.
    if (newSpecial != edited.SpecialDataCapture || newOverride != edited.DomingOverride)
        changed = true;
    edited.SpecialDataCapture = newSpecial;
    edited.DomingOverride = newOverride;
}

// ---- What the controls show. ----

SetupScreen::PositionEnabling SetupScreen::Enabling(int position) const {
    const GaugePosition& p = edited.Positions[static_cast<std::size_t>(position)];
    PositionEnabling e;
    // Each flag needs the one before it: an enabled position under AutoTrigger has its name and
    // offset boxes open, but no window boxes.
    e.controls = p.Enabled != 0;
    e.windows = e.controls && edited.AutoTrigger == 0;
    e.doming = e.windows && p.DomingEnabled != 0;
    return e;
}

bool SetupScreen::CompensationEnabled() const {
    return IsRagsdale(edited.BodymakerType);
}

std::string SetupScreen::ZoneText(int position) const {
    const GaugePosition& p = edited.Positions[static_cast<std::size_t>(position)];
    return ZoneFieldText(p.ZoneFrom, p.ZoneTo);
}

const std::string& SetupScreen::BoxText(int control) const {
    // Static because the function returns a reference, which a local string would leave dangling.
    static const std::string none;
    const SetupBox* box = FindSetupBox(control);
    return box ? boxTexts_[static_cast<std::size_t>(box - SetupBoxes().data())] : none;
}

// Goes through the rows in table order and stops at the first refused one. The rows before it are
// stored by then, so a false return can leave `edited` partly updated; the texts themselves are
// kept for correction.
bool SetupScreen::TakeValues() {
    // 0 means no box was refused, as no row has that control number.
    refusedControl = 0;
    const auto rows = SetupBoxes();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SetupBox& box = rows[i];
        // A disabled box cannot be corrected by the user: it keeps its value.
        bool enabled = true;
        if (box.position >= 0) {
            const PositionEnabling e = Enabling(box.position);
            const bool doming = box.key == "DomingStart" || box.key == "DomingEnd";
            const bool window = box.key != "Name" && box.key != "ZoneOffset";
            // The doming boxes count as windows as well, so they are tested first; name and offset
            // need only the position itself.
            enabled = doming ? e.doming : window ? e.windows : e.controls;
        } else if (box.key == "CompensationFactor") {
            enabled = CompensationEnabled();
        }
        if (!enabled) continue;
        if (const auto refused = CheckSetupBox(box, boxTexts_[i])) {
            refusedControl = box.control;
            TellRefusedValue(services_.ui, *refused);
            return false;
        }
        StoreSetupBox(edited, box, boxTexts_[i]);
    }
    return true;
}

// Works on a copy, so it can be called again, as OnOK and EditSetup both do, without disturbing
// what the screen shows.
SetupFile SetupScreen::Result() const {
    SetupFile result = edited;
    if (result.BodymakerType == kVerticalBodymaker) {
        result.GaugeOrientation = 1;
        result.WearBarPosition = 0;
    } else {
        // With nothing checked (−1) the set-up's own value stays.
        if (orientationChecked >= 0)
            result.GaugeOrientation = static_cast<std::int16_t>(orientationChecked);
        if (wearBarsChecked >= 0)
            result.WearBarPosition = static_cast<std::int16_t>(wearBarsChecked);
    }
    for (GaugePosition& p : result.Positions) {
        // The width follows from the ends: −5 to 12 gives 17.
        p.ZoneWidth = static_cast<std::int16_t>(p.ZoneTo - p.ZoneFrom);
        p.Enabled = p.Enabled ? 1 : 0;
    }
    result.SpecialDataCapture = result.SpecialDataCapture ? 1 : 0;
    result.DomingOverride = result.DomingOverride ? 1 : 0;
    return result;
}

std::string SetupScreen::SetupName() const {
    return StripSetupExtension(fileName);
}

// ---- OK. ----

// Every gain calibration the set-up names must be found, in the gauge ring's
// folder or in the calibration root, before the screen may close.
bool SetupScreen::CalibrationsPresent() {
    const auto missing = MissingGainCalibrations(services_.paths, edited);
    if (missing) services_.ui.Tell("Set-Up", *missing, DialogIcon::Error);
    return !missing;
}

// Dialog 147 and, for a name that exists, dialog 142: false when cancelled.
bool SetupScreen::AskSetupName() {
    FormScreen form(kSaveSetupDialogId, "Save Set-Up File", FormLayout::Boxes);
    const int nameField =
        form.AddTextField("Set-up Name", SetupName(), static_cast<int>(kSetupNameChars));
    form.AddOkCancel();
    for (;;) {
        // Only Cancel or an accepted name leaves the loop; a refused name, or a No to replacing a
        // file, brings the form back.
        if (form.Run(services_.ui) != kIdOk) return false;
        const std::string& name = form.items[nameField].value;
        if (const auto refused = CheckTypedName(name)) {
            services_.ui.Tell("Save Set-Up File", *refused, DialogIcon::Warning);
            continue;
        }
        const auto path = SetupFilePath(services_.paths, name);
        std::error_code ec;
        // Ask gives the index of the button, and 0 is Yes in SetupExistsDialog.
        if (path && fs::exists(*path, ec) && services_.ui.Ask(SetupExistsDialog()) != 0) continue;
        fileName = name + ".stp";
        return true;
    }
}

bool SetupScreen::OnOK() {
    // EditSetup calls OnOK once more after the window has closed; an accepted screen must not ask
    // or write a second time.
    if (accepted) return true;
    if (!TakeValues() || !CalibrationsPresent()) return false;
    // Without a change there is nothing to write, and the set-up keeps its file name.
    if (!changed) return accepted = true;
    // AskSetupName puts the new name into fileName and SetupName reads it from there, so a failed
    // write has to restore the old one.
    const std::string before = fileName;
    if (!AskSetupName()) return false;
    if (const FileResult written = WriteSetup(services_.paths, Result(), SetupName()); !written) {
        services_.ui.Tell(
            "Save Set-Up File",
            "The set-up file could not be written; the one on disk is kept.\n\n" + written.error,
            DialogIcon::Error);
        fileName = before;
        return false;
    }
    return accepted = true;
}

bool EditSetup(SetupTarget target, SetupScreenServices services) {
    // Both are taken before `services` is moved into the screen, because they are still needed
    // afterwards.
    Ui& ui = services.ui;
    const Paths& paths = services.paths;
    SetupScreen screen(target.setup, target.settings.SetupName, std::move(services));
    // The window closes with OK only once OnOK agreed; a screen that comes
    // back without that is taken through OnOK here, and refused like Cancel.
    if (ui.RunModal(screen) != kIdOk || !screen.OnOK()) return false;
    const SetupFile result = screen.Result();
    // From here on the edit stands: a failed reload or a name that cannot be saved is reported,
    // but the new set-up stays in the target and the result is true.
    target.settings.SetupName = screen.SetupName();
    // The reload receives target.setup to work on, so the new set-up must be in place first; the
    // three names come from the separate constant copy.
    target.setup = result;
    if (const FileResult loaded =
            ReloadAfterSetUp(paths,
                             {TextOf(result.GaugeRingName), TextOf(result.RamCalibrationName),
                              TextOf(result.PunchCalibrationName)},
                             target.setup, target.calibration);
        !loaded)
        ui.Tell("Set-Up", loaded.error, DialogIcon::Error);
    if (const FileResult saved = SaveSetupName(paths, target.settings.SetupName); !saved)
        ui.Tell("Set-Up", "\"setupname.ini\" could not be written.\n\n" + saved.error,
                DialogIcon::Error);
    return true;
}

}  // namespace qv
