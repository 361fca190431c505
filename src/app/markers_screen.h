#pragma once
// The markers screen (dialog 162, "Markers"): a copy of a marker list shown
// in a table, with "Add" (dialog 163) and "Edit" (dialog 164) boxes and
// "Delete". The Qt dialog shows this state and calls its operations.

#include <string>
#include <vector>

#include "app/marker_list.h"
#include "platform/form_screen.h"
#include "platform/ui.h"

namespace qv {

inline constexpr int kAddMarkerDialogId = 163;
inline constexpr int kEditMarkerDialogId = 164;

inline constexpr const char* kMarkersExplanation =
    "'Markers' indicate particular points in the stroke.\nThey are displayed as black dashed "
    "lines on the graphs.\n(Note, they will not be shown if 'Hide Markers' is selected in "
    "Options).";
inline constexpr const char* kMarkersTableNote =
    "The table below shows the Markers that are currently defined.";

class MarkersScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 162;

    MarkersScreen(MarkerList list, Ui& ui) : list(std::move(list)), ui_(ui) {}
    int DialogId() const override { return kDialogId; }

    // Nothing when the list is full; otherwise dialog 163 and, on OK, the
    // ordered insert.
    void Add();
    // Dialog 164 over the selected marker; nothing without a selection.
    void Edit();
    // Removes the selected marker; nothing without a selection.
    void Delete();

    // The table's rows: the angle as "%d" and the event description.
    std::vector<std::vector<std::string>> Rows() const;

    MarkerList list;
    int selected = -1;  // row of the table, −1 for none
    bool changed = false;

  private:
    bool HasSelection() const;
    Ui& ui_;
};

// The two marker boxes: 163 ("Add a 'Marker'", angle 0 to 360) or 164 ("Edit
// a 'Marker'", the angle as the set-up field holds it), text at most 31
// characters.
FormScreen MarkerForm(int dialogId, const Marker& shown);

struct MarkerEditResult {
    bool ok = false;       // the screen was closed with OK
    bool changed = false;  // and the list was changed in it
    MarkerList list;
};

// Runs the markers screen on a copy of `list`.
MarkerEditResult EditMarkers(Ui& ui, const MarkerList& list);

}  // namespace qv
