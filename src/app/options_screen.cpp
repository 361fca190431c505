/*
 * Edits a working copy of the settings and gives back a checked result. EditOptions runs the
 * screen, then Accept parses the typed texts into new settings, and only these replace the
 * caller's and go to the file. Alarm limits are kept in thou and converted for display, and
 * picking a folder changes just the folder text until Accept.
 */
#include "app/options_screen.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/units_file.h"
#include "platform/form_screen.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

// The two factors are reciprocal: 5 thou shows as 125, and 125 is stored as 5.
constexpr float kMetricPerThou = 25.0f;
constexpr double kThouPerMicron = 0.04;

// Returns a reference so that one mapping serves both reading in ShowAlarms and writing in Accept;
// a box outside the first three means the tool-pack limit.
float& AlarmOf(Settings& s, int box) {
    switch (box) {
        case kAlarmForward:
            return s.AlarmForwardStroke;
        case kAlarmDome:
            return s.AlarmDomeStation;
        case kAlarmReturn:
            return s.AlarmReturnStroke;
        default:
            return s.AlarmStaticToolpack;
    }
}

}  // namespace

float AlarmShown(float thou, int units) {
    return units == 0 ? thou * kMetricPerThou : thou;
}

float AlarmStored(double shown, int units) {
    return static_cast<float>(units == 0 ? shown * kThouPerMicron : shown);
}

UnitTexts UnitTextsFor(int units) {
    if (units == 0)
        return {"µm", "Recommended values are 50, 125 and 100 respectively",
                "Recommended value is 25µm"};
    return {"thou", "Recommended values are 2, 5 and 4 thou respectively",
            "Recommended value is 1 thou"};
}

OptionsScreen::OptionsScreen(const Settings& settings, const Paths& paths, FolderTree tree, Ui& ui)
    : values(settings), tree(std::move(tree)), stored_(settings), paths_(paths), ui_(ui) {
    ShowAlarms();
    boardText = std::to_string(settings.BoardNumber);
    durationText = std::to_string(settings.AutoStopSeconds);
    // Kept so that Accept can tell whether the folder text was changed.
    shownDataFolder_ = paths.FromStored(settings.DataFolder).string();
    dataFolderText = shownDataFolder_;
}

void OptionsScreen::ShowAlarms() {
    // Converts from the limits as they were on opening, not from the texts, so switching units
    // back and forth gathers no rounding error.
    for (int box = 0; box < 4; ++box)
        alarmTexts[static_cast<std::size_t>(box)] =
            FloatBoxText(AlarmShown(AlarmOf(stored_, box), values.Units));
}

void OptionsScreen::ChooseUnits(int units) {
    values.Units = units;
    ShowAlarms();
}

void OptionsScreen::UseSelectedFolder() {
    if (const fs::path folder = tree.PathOf(selectedFolder); !folder.empty())
        dataFolderText = folder.string();
}

void OptionsScreen::NewFolder() {
    const fs::path parent = tree.PathOf(selectedFolder);
    if (parent.empty()) return;
    FormScreen form(kNewFolderDialogId, "New Folder", FormLayout::Boxes);
    form.AddField("Create new folder in", parent.string(), {}, 0, true);
    const int nameField = form.AddTextField("Name", "", 0);
    form.AddOkCancel();
    // A refused name runs the same form again; leaving it without OK, or with an empty name,
    // creates nothing.
    for (;;) {
        if (form.Run(ui_) != kIdOk) return;
        const std::string& name = form.items[nameField].value;
        if (name.empty()) return;
        const auto refused = CheckTypedName(name);
        if (!refused) break;
        ui_.Tell("New Folder", *refused, DialogIcon::Warning);
    }
    const fs::path folder = parent / form.items[nameField].value;
    std::error_code ec;
    // create_directory also returns false, without an error, when the directory exists, so ec
    // decides which message is shown.
    if (!fs::create_directory(folder, ec)) {
        ui_.Tell("New Folder",
                 "The folder \"" + folder.string() + "\" could not be created" +
                     (ec ? ": " + ec.message() + "." : ": it exists already."),
                 DialogIcon::Error);
        return;
    }
    dataFolderText = folder.string();
    tree.Refill();
    // Refill rebuilds the top items, so the old index path may no longer name the same folder.
    selectedFolder.clear();
}

std::optional<Settings> OptionsScreen::Accept() {
    Settings result = values;
    refusedBox = -1;
    for (int box = 0; box < 4; ++box) {
        const auto shown = ParseTypedNumber(alarmTexts[static_cast<std::size_t>(box)]);
        if (!shown) {
            refusedBox = box;
            TellRefusedValue(ui_, "Please enter a number.");
            return std::nullopt;
        }
        // The unit chosen now applies, not the one the screen opened with.
        AlarmOf(result, box) = AlarmStored(*shown, values.Units);
    }
    if (const auto refused = CheckTypedInteger(boardText, 0, 99)) {
        refusedBox = kRefusedBoard;
        TellRefusedValue(ui_, *refused);
        return std::nullopt;
    }
    result.BoardNumber = static_cast<std::int32_t>(*ParseTypedInteger(boardText));
    // A disabled box is taken too, as the board number is.
    if (const auto refused = CheckTypedInteger(durationText, 1, 600)) {
        refusedBox = kRefusedDuration;
        TellRefusedValue(ui_, *refused);
        return std::nullopt;
    }
    result.AutoStopSeconds = static_cast<std::int32_t>(*ParseTypedInteger(durationText));
    // An untouched text keeps the stored folder exactly, sparing it a round trip that might change
    // its form.
    if (dataFolderText != shownDataFolder_)
        result.DataFolder = paths_.ToStored(paths_.FromStored(dataFolderText));
    return result;
}

bool EditOptions(Settings& settings, const Paths& paths, FolderTree tree, Ui& ui) {
    OptionsScreen screen(settings, paths, std::move(tree), ui);
    // The window stays open while a value is refused; one that still comes
    // back with such a value gets the message and changes nothing.
    if (ui.RunModal(screen) != kIdOk) return false;
    const auto accepted = screen.Accept();
    if (!accepted) return false;
    // The new settings take effect before the write, so they stay in force even when saving fails,
    // and the result is still true.
    settings = *accepted;
    if (const FileResult saved = SaveUnits(paths, settings); !saved)
        ui.Tell("Options", "The options could not be saved.\n\n" + saved.error, DialogIcon::Error);
    return true;
}

FolderTree UserFolderTree() {
    std::ifstream mounts("/proc/self/mounts");
    std::stringstream table;
    table << mounts.rdbuf();
    const char* home = std::getenv("HOME");
    // getenv gives null when HOME is unset, and a path cannot be built from null, so the root
    // stands in.
    return FolderTree(UserMountPoints(table.str()), DocumentsFolder(home ? home : "/"));
}

}  // namespace qv
