#pragma once
// The capture date and time of a record, rebuilt from its date and time
// texts ("05-03-24" or "05/03/24", "14:07"), as the file time of a saved
// measurement.

#include <cstdint>
#include <optional>

#include "platform/clock.h"
#include "record/measurement_record.h"

namespace qv {

// Year 2000 + the two-digit year, month, day, hour, minute, second 0;
// nothing when the texts hold no such date.
std::optional<LocalDateTime> CaptureTimeOf(const MeasurementRecord& record);

}  // namespace qv
