#pragma once
// Whether a record's numbers can be readings of a gauge ring at all. A file of
// the right length can hold anything; values that are not finite or lie
// beyond any physical reading make it a damaged file, not a measurement.

#include "record/measurement_record.h"

namespace qv {

// No gauge ring reads further from its centre than this, in thou.
inline constexpr float kMaxPhysicalThou = 1000.0f;
// Crank angles of a window lie within this range, in degrees.
inline constexpr float kMinPhysicalAngle = -360.0f;
inline constexpr float kMaxPhysicalAngle = 720.0f;

// True for an empty record, and for one whose window angles and the points,
// figures and dome-station results it uses (the strokes it counts, the doming
// only when measured) are finite and within those limits. Values the record
// does not use (strokes beyond StrokeCount, the dome results of a record
// without doming) are not looked at: files leave them as they happened to be.
bool HoldsPhysicalReadings(const MeasurementRecord& record);

}  // namespace qv
