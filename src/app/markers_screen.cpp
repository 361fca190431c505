/*
 * Lets the user edit a private copy of a marker list: an operation runs a form where it needs one,
 * passes the result to the ordered list functions and sets the changed flag. EditMarkers hands the
 * copy back whether or not the screen was closed with OK, so a caller must check ok before using
 * the list.
 */
#include "app/markers_screen.h"

#include <cstdint>

#include "platform/typed_values.h"

namespace qv {

namespace {

// These indices must follow the order in which MarkerForm adds its fields.
enum { kAngleField = 0, kTextField = 1 };

Marker MarkerFromForm(const FormScreen& form) {
    // A value that does not parse as an integer becomes angle 0.
    return {static_cast<int>(ParseTypedInteger(form.items[kAngleField].value).value_or(0)),
            form.items[kTextField].value};
}

}  // namespace

FormScreen MarkerForm(int dialogId, const Marker& shown) {
    const bool adding = dialogId == kAddMarkerDialogId;
    FormScreen form(dialogId, adding ? "Add a 'Marker'" : "Edit a 'Marker'", FormLayout::Boxes);
    form.group = adding ? "New Marker" : "Marker";
    // Adding checks the crank angle; editing takes any angle the set-up field holds.
    form.AddIntegerField("Crank Angle\n(degrees)", std::to_string(shown.angle),
                         adding ? 0 : INT16_MIN, adding ? 360 : INT16_MAX);
    form.AddTextField("Event Description", shown.text, static_cast<int>(kMarkerTextChars));
    form.AddOkCancel();
    return form;
}

bool MarkersScreen::HasSelection() const {
    // The sign is tested first, as −1 would turn into a huge index when cast.
    return selected >= 0 && static_cast<std::size_t>(selected) < list.size();
}

void MarkersScreen::Add() {
    if (list.size() >= kMaxMarkers) return;
    FormScreen form = MarkerForm(kAddMarkerDialogId, {});
    // Starts the angle box blank; the default marker would show 0.
    form.items[kAngleField].value.clear();
    if (form.Run(ui_) != kIdOk) return;
    InsertMarker(list, MarkerFromForm(form));
    changed = true;
}

void MarkersScreen::Edit() {
    if (!HasSelection()) return;
    const auto index = static_cast<std::size_t>(selected);
    FormScreen form = MarkerForm(kEditMarkerDialogId, list[index]);
    if (form.Run(ui_) != kIdOk) return;
    EditMarker(list, index, MarkerFromForm(form));
    // The edited marker may have moved or merged with another, so the old row number no longer
    // identifies it.
    selected = -1;
    changed = true;
}

void MarkersScreen::Delete() {
    if (!HasSelection()) return;
    DeleteMarker(list, static_cast<std::size_t>(selected));
    selected = -1;
    changed = true;
}

std::vector<std::vector<std::string>> MarkersScreen::Rows() const {
    std::vector<std::vector<std::string>> rows;
    for (const Marker& m : list) rows.push_back({std::to_string(m.angle), m.text});
    return rows;
}

MarkerEditResult EditMarkers(Ui& ui, const MarkerList& list) {
    MarkersScreen screen(list, ui);
    MarkerEditResult result;
    result.ok = ui.RunModal(screen) == kIdOk;
    result.changed = screen.changed;
    result.list = std::move(screen.list);
    return result;
}

}  // namespace qv
