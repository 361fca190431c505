#pragma once
// Checks that compare the two gauge positions of a two-position report.

#include "record/measurement_record.h"

namespace qv {

// The redraw-end record: the one the punch reaches first (the smaller
// ForwardWindowStart); record 1 when both start together.
int RedrawEndRecord(const MeasurementRecord& record0, const MeasurementRecord& record1);

// The forward stroke at the die-end position and the doming part at the
// redraw-end position cover the same crank angles; when both show the same
// movement, or both vibrate, the disturbance is real.
bool PositionsAgree(const MeasurementRecord& redrawEnd, const MeasurementRecord& dieEnd);

// True unless both records' dome-station misalignment points the same way.
bool OrientationDoubt(const MeasurementRecord& redrawEnd, const MeasurementRecord& dieEnd);

}  // namespace qv
