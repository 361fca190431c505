#pragma once
// Writing a finished measurement into the primary record of the document.

#include "app/setup_file.h"
#include "dynamic/capture_state.h"
#include "dynamic/stroke_store.h"
#include "platform/clock.h"
#include "record/quorv_doc.h"

namespace qv {

// Moves the previous record 0 to side 1 and fills record 0 from the kept
// strokes, the run's figures and the set-up, then computes the summary
// statistics and the dome-station misalignment. Does nothing when
// `strokeCount` is not positive. Either way the document returns to the
// Primary Display.
void FillRecord(CQuorvDoc& doc, StrokeStore& store, const CaptureState& capture,
                const SetupFile& setup, int strokeCount, Clock& clock);

}  // namespace qv
