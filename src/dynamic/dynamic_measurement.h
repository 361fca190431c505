#pragma once
// The main view's "Dynamic Measurement" command: the checks that a
// measurement can be made, the dynamic measurement screen, and the record
// filled from what it kept.

#include "dynamic/measurement_parts.h"

namespace qv {

void OnDynamicMeasurement(MeasurementParts app);

}  // namespace qv
