/*
 * Explains the dome station recalculation to the user and carries it out on the active record once
 * confirmed. The command relies on the order of the buttons in the box, because Ask's result is
 * compared with an index.
 */
#include "dynamic/recalc_dome_dlg.h"

#include "dynamic/dome_station.h"

namespace qv {

FixedDialog RecalcDomeDialog() {
    FixedDialog d;
    d.id = kRecalcDomeDialogId;
    d.caption = "Recalculate Dome Station Misalignment";
    d.texts = {
        "Recalculate the Dome Station Misalignment using the 3 set-up parameters in the currently "
        "loaded Set-up File, i.e. the crank angle of the 'JUST BEFORE DOMER' and 'IN DOMER' "
        "positions, and the 'Compensation factor for Ragsdale bodymakers'.",
        "The 'JUST BEFORE DOMER' position should be set so that it is before the characteristic "
        "sudden change in alignment reading that occurs as the punch strikes the dome station. ",
        "The 'IN DOMER' position should be centralised over the relatively stable region where the "
        "punch is held in the dome station.",
        "For Ragsdale bodymakers, the 'Compensation factor' can be set between 1.0 and 2.0. This "
        "can "
        "be used to increase the sensitivity of the measurement if it consistently under measures "
        "the dome station misalignment.",
        "Note, to keep the recalculated values, the data file will need to be saved.",
    };
    // "Recalculate" must stay at index 0, the answer RecalculateDomeStation tests for. Closing the
    // box counts as index 1, Cancel.
    d.buttons = {"Recalculate", "Cancel"};
    d.defaultButton = 0;
    d.closeButton = 1;
    d.icon = DialogIcon::None;
    return d;
}

bool RecalculateDomeStation(CQuorvDoc& doc, const SetupFile& setup, Ui& ui) {
    // Tested before asking, so the box does not appear when there is nothing to recalculate.
    if (doc.state.SplitScreen != 0 || doc.ActiveRecord().IsEmpty()) return false;
    if (ui.Ask(RecalcDomeDialog()) != 0) return false;
    ComputeDomeStation(doc.ActiveRecord(), setup, true);
    // The flag is set before the views are updated, so a view that reads it while redrawing
    // already finds the data unsaved.
    doc.state.DataNotSaved = true;
    if (doc.hooks.updateAllViews) doc.hooks.updateAllViews();
    return true;
}

}  // namespace qv
