#include "app/markers_screen.h"

#include <cstdint>

#include "platform/typed_values.h"

namespace qv {

namespace {

enum { kAngleField = 0, kTextField = 1 };

Marker MarkerFromForm(const EntryForm& form) {
    return {static_cast<int>(ParseTypedInteger(form.fields[kAngleField].text).value_or(0)),
            form.fields[kTextField].text};
}

}  // namespace

EntryForm MarkerForm(int dialogId, const Marker& shown) {
    const bool adding = dialogId == kAddMarkerDialogId;
    EntryForm form(dialogId, adding ? "Add a 'Marker'" : "Edit a 'Marker'");
    form.group = adding ? "New Marker" : "Marker";
    FormField angle{FormField::Kind::Integer, "Crank Angle\n(degrees)",
                    std::to_string(shown.angle)};
    // Adding checks the crank angle; editing takes any angle the set-up field holds.
    if (adding) {
        angle.min = 0, angle.max = 360;
    } else {
        angle.min = INT16_MIN, angle.max = INT16_MAX;
    }
    form.Add(angle);
    form.Add({FormField::Kind::Text, "Event Description", shown.text, kMarkerTextChars});
    return form;
}

bool MarkersScreen::HasSelection() const {
    return selected >= 0 && static_cast<std::size_t>(selected) < list.size();
}

void MarkersScreen::Add() {
    if (list.size() >= kMaxMarkers) return;
    EntryForm form = MarkerForm(kAddMarkerDialogId, {});
    form.fields[kAngleField].text.clear();
    if (RunEntryForm(ui_, form) != kIdOk) return;
    InsertMarker(list, MarkerFromForm(form));
    changed = true;
}

void MarkersScreen::Edit() {
    if (!HasSelection()) return;
    const auto index = static_cast<std::size_t>(selected);
    EntryForm form = MarkerForm(kEditMarkerDialogId, list[index]);
    if (RunEntryForm(ui_, form) != kIdOk) return;
    EditMarker(list, index, MarkerFromForm(form));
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
