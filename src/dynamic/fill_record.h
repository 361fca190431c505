#pragma once
// Writing a finished measurement into the primary record of the document.

#include "dynamic/capture_state.h"
#include "dynamic/stroke_store.h"
#include "model/main_menu.h"
#include "model/setup_file.h"
#include "platform/clock.h"
#include "record/quorv_doc.h"

namespace qv {

// Moves the previous record 0 to side 1 and fills record 0 from the kept
// strokes, the run's figures and the set-up, then computes the summary
// statistics and the dome-station misalignment; the records are left alone
// when `strokeCount` is not positive. Either way the document returns to the
// Primary Display, menus included, and the views are redrawn. A run the
// hardware stopped delivering (`stalled`) lasted until its last stroke, not
// through the wait that found the stall and the box that reported it.
void FillRecord(CQuorvDoc& doc, MenuBar& menu, StrokeStore& store, const CaptureState& capture,
                const SetupFile& setup, int strokeCount, Clock& clock, bool stalled);

}  // namespace qv
